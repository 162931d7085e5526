// The controls inside a pitch step: the octave selector, the LED strip of a page, the relative
// knob's bar form and the state drag between steps.
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"

#include "core/Marlov3GlobalData.h"
#include "gui/pitch/CenterOctButton.h"
#include "gui/pitch/CenterPitchSeq_StepLed.h"

namespace
{
// The selector is attached through the string form of this key, and the write counter watches the
// same one, so both see the same property.
const juce::Identifier octaveKey ("p1m11_oct1");

// An octave selector bound to a bare tree, without an editor around it. The tree is declared
// before the selector, so it is destroyed after it and the attachment never outlives its state.
struct BoundOctaveSelector
{
    explicit BoundOctaveSelector (juce::var stored = {})
    {
        // A void value leaves the property absent instead of storing void, which is how the {}
        // case below tests a selector attached to a tree without the key.
        if (! stored.isVoid())
            tree.setProperty (octaveKey, stored, nullptr);

        selector.setSize (60, 12);
        selector.attachToState (tree, octaveKey.toString());
    }

    int litButton() const
    {
        int lit = -1, count = 0;

        for (int i = 0; i < CenterOctButton::numButtons; ++i)
            if (selector.buttons[(size_t) i].getToggleState())
                lit = i, ++count;

        // No lit button and several lit buttons both give -2, so comparing the result with an
        // index also proves that the other buttons are off.
        return count == 1 ? lit : -2;
    }

    juce::ValueTree tree { "ptchsq1" };
    CenterOctButton selector;
};

TEST (OctaveSelector, StoredValueLightsItsButton)
{
    struct Case
    {
        juce::var stored;
        int lit;
        const char* caption;
    };

    // The stored value is the button index, not the octave: 4 is "+2". A missing value lights the
    // middle button, 9 is limited to 4 and -3 to 0. Text such as "abc" converts to the number 0,
    // so it lights "-2" and not the middle default.
    for (const auto& c : { Case { 0, 0, "-2" }, Case { 4, 4, "+2" }, Case { {}, 2, "0" }, Case { 9, 4, "+2" },
                           Case { -3, 0, "-2" }, Case { "abc", 0, "-2" } })
    {
        BoundOctaveSelector bound (c.stored);
        EXPECT_EQ (bound.litButton(), c.lit) << c.stored.toString();
        EXPECT_EQ (bound.selector.buttons[(size_t) c.lit].getButtonText(), c.caption);
    }
}

TEST (OctaveSelector, ClickWritesAtOnceOutsideChangeLightsWithinAReselectWithoutWritingBack)
{
    BoundOctaveSelector bound (2);
    // Created after the constructor stored 2, so that first write is not in the count.
    PropertyWriteCounter writes (bound.tree, octaveKey);

    clickAndWait (bound.selector.buttons[3]);  // "+1"
    EXPECT_EVENTUALLY ((double) bound.tree[octaveKey] == 3.0);
    EXPECT_EQ (bound.litButton(), 3);
    EXPECT_EQ (writes.writes, 1);

    state::setTreeProperty (bound.tree, octaveKey, 1);
    EXPECT_EQ (bound.litButton(), 3);  // re-selected by the timer, not at once
    EXPECT_EVENTUALLY (bound.litButton() == 1);  // "-1"
    EXPECT_EQ (writes.writes, 2);      // only the outside write
    EXPECT_EQ ((int) bound.tree[octaveKey], 1);

    // The property already holds 1, so neither the click nor the delayed re-selection may raise
    // the count above 2.
    clickAndWait (bound.selector.buttons[1]);  // the lit one
    pumpMessages (CenterOctButton::reselectDelayMs + 40); // past the re-selection: it must write nothing
    EXPECT_EQ (bound.litButton(), 1);
    EXPECT_EQ (writes.writes, 2);
}

// A strip inside a parent that stands for the page, fed from its own global data. The strip is
// given a pointer to global, so global must stay declared before leds to outlive it.
struct LedStrip
{
    explicit LedStrip (int unitIndex = 0) : leds (unitIndex, &global)
    {
        window.setVisible (true);
        window.setSize (400, 20);
        window.addAndMakeVisible (leds);
        leds.setBounds (0, 0, 320, 8);
    }

    // Fills all slots, so a test need not know which one the strip's unit index selects.
    void engineAt (int step)
    {
        for (auto& slot : global.currentStep)
            slot = step;
    }

    // Runs the poll by hand, so a test gets its result at once instead of waiting for the timer.
    void tick() { leds.timerCallback (0); }

    // The LED lit, -1 for none, -2 for a shape that is no LED.
    int litLed() const
    {
        const auto lit = leds.litLayer.getPath();

        if (lit.isEmpty())
            return -1;

        // The lit shape is matched by its bounds against the current layout, so a path left over
        // from an earlier layout gives -2.
        for (int i = 0; i < CenterPitchSeq_StepLed::numLeds; ++i)
            if (lit.getBounds() == leds.getLedShape (i).getBounds())
                return i;

        return -2;
    }

    Marlov3GlobalData global;
    juce::Component window;
    CenterPitchSeq_StepLed leds;
};

TEST (StepLeds, LightTheEngineStepOfTheirPageOnly)
{
    struct Case
    {
        int page, engineStep, lit;
    };

    // The expected LED is the engine step minus the first step of the page: on page 1, which
    // starts at 16, step 17 lights 1 and 31 lights 15. Step 17 is off page 0, 40 is past both
    // pages, and -1 is no step at all.
    const Case cases[] = { { 1, 17, 1 }, { 0, 17, -1 }, { 0, 3, 3 },   { 1, 3, -1 },  { 0, -1, -1 },
                           { 1, -1, -1 }, { 1, 31, 15 }, { 1, 16, 0 }, { 0, 15, 15 }, { 1, 40, -1 } };

    for (const auto& c : cases)
    {
        // A new strip per case, because a strip redraws only when the step changes and would
        // otherwise carry state from the case before.
        LedStrip strip;
        ASSERT_EQ (strip.leds.getLedRectangles().size(), 16u);
        strip.leds.setStepRange (c.page * 16, c.page * 16 + 16);
        strip.engineAt (c.engineStep);
        strip.tick();
        EXPECT_EQ (strip.litLed(), c.lit) << "page " << c.page << " engine step " << c.engineStep;
    }
}

TEST (StepLeds, PollEveryFiftyMillisecondsAndRedrawOnlyOnAChange)
{
    LedStrip strip;
    strip.engineAt (5);
    // No tick here: the strip's own timer has to pick the step up while messages run.
    EXPECT_EVENTUALLY (strip.litLed() == 5);

    // The same step again: the lit layer is left alone (cleared by hand here, it stays cleared).
    strip.leds.litLayer.setPath (juce::Path());
    strip.tick();
    EXPECT_EQ (strip.litLed(), -1);

    strip.engineAt (6);
    strip.tick();
    EXPECT_EQ (strip.litLed(), 6);
}

TEST (StepLeds, DarkWhileTheUnitIsOffUntilTheEngineMovesOn)
{
    LedStrip strip;
    strip.engineAt (2);
    strip.tick();
    ASSERT_EQ (strip.litLed(), 2);

    // The parent is disabled, not the strip. JUCE's isEnabled also asks the parents, so the strip
    // can tell from there.
    strip.window.setEnabled (false);
    strip.tick();
    EXPECT_EQ (strip.litLed(), -1);

    // Enabling alone does not relight the LED: the engine is still at 2, and a new step is needed
    // before anything is drawn.
    strip.window.setEnabled (true);
    strip.tick();
    EXPECT_EQ (strip.litLed(), -1);

    strip.engineAt (3);
    strip.tick();
    EXPECT_EQ (strip.litLed(), 3);
}

TEST (StepLeds, TheLitLedMovesWithAResizeNoLongerStayingWhereTheOldLayoutPutIt)
{
    LedStrip strip;
    strip.engineAt (5);
    strip.tick();
    // No tick follows, so the resize itself has to rebuild the lit path. At the old size it would
    // match no LED and litLed would give -2.
    strip.leds.setBounds (0, 0, 640, 16);
    EXPECT_EQ (strip.litLed(), 5);
    EXPECT_EQ (strip.leds.litLayer.getPath().getBounds(), strip.leds.getLedShape (5).getBounds());
}

TEST (StepLeds, UnitIndexOutsideTheStepTableLightsNothing)
{
    // All slots hold step 4, so a strip that fell back to some valid slot would light LED 4 and
    // fail.
    for (const int unitIndex : { -1, 13, 1000 })
    {
        LedStrip strip (unitIndex);
        strip.engineAt (4);
        strip.tick();
        EXPECT_EQ (strip.litLed(), -1) << unitIndex;
    }
}

TEST (StepLeds, HiddenPageDoesNotPoll)
{
    LedStrip strip;
    strip.window.setVisible (false);
    strip.engineAt (7);
    // The callback is called directly, so the visibility check must sit in it; a stopped timer
    // would not be enough to keep the step at -1.
    strip.tick();
    EXPECT_EQ (strip.leds.getShownStep(), -1);
}

TEST (ModulatableKnobBarStyle, CentredBarOrBarWithLockButton)
{
    // A shared resource pointer yields one instance per type, so the knob's look and feel can be
    // compared by address. Holding it here also keeps that instance alive for the whole test.
    const juce::SharedResourcePointer<NqCLAF_RelSlider> relSlider;
    const juce::SharedResourcePointer<NqCLAF_CenterRelSlider> centredSlider;

    NqModulatableKnob centred;
    centred.setBarStyle (true);
    EXPECT_TRUE (centred.linearMode);
    EXPECT_EQ (&centred.valueSlider.getLookAndFeel(), &centredSlider.get());
    EXPECT_EQ (centred.valueSlider.getSliderStyle(), juce::Slider::LinearVertical);
    EXPECT_EQ (centred.valueButton.getParentComponent(), nullptr);

    NqModulatableKnob withLock;
    withLock.setBarStyle (false);
    EXPECT_EQ (&withLock.valueSlider.getLookAndFeel(), &relSlider.get());
    EXPECT_EQ (withLock.valueButton.getParentComponent(), &withLock);
    EXPECT_TRUE (withLock.valueButton.isVisible());
    EXPECT_EQ (withLock.valueButton.getButtonText(), "lock");
    EXPECT_TRUE (withLock.valueButton.getClickingTogglesState());
    EXPECT_EQ (withLock.valueButton.getProperties()["outlinecolor"].toString(), "ff484848");
    EXPECT_EQ (withLock.valueButton.findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xff25b7c0));
    EXPECT_EQ (withLock.valueButton.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff757575));
    EXPECT_DOUBLE_EQ ((double) withLock.valueButton.getProperties()["reducefactor"], 0.1);

    // The lock button sits between the two slots of the bar layout.
    withLock.setSize (42, 62);
    EXPECT_GT (withLock.valueButton.getX(), withLock.slots[0].getRight());
    EXPECT_LT (withLock.valueButton.getRight(), withLock.slots[1].getX());
}

TEST (PitchStep, RelativeKnobIsTheCentredBar)
{
    const nqrender::ScopedBaseStyle style;
    const juce::SharedResourcePointer<NqCLAF_CenterRelSlider> centredSlider;
    CenterPitchSeq_StepUnit step;

    EXPECT_EQ (&step.relativeKnob.valueSlider.getLookAndFeel(), &centredSlider.get());
    // A knob given setBarStyle (true) alone ends as LinearVertical; the step's knob ends as
    // LinearBarVertical with "iscenter" set.
    EXPECT_EQ (step.relativeKnob.valueSlider.getSliderStyle(), juce::Slider::LinearBarVertical);
    EXPECT_TRUE ((bool) step.relativeKnob.valueSlider.getProperties()["iscenter"]);
    EXPECT_EQ (step.relativeKnob.valueButton.getParentComponent(), nullptr);
}

TEST (PitchStep, OnOffStateDraggedOntoAnotherStepWritesThatStep)
{
    OpenEditor open;
    // Steps are counted from 0 in the panel but from 1 in the parameter names, so getStep (2) goes
    // with slr3 and spwr3.
    auto& panel = open.panel();
    auto& from = panel.getStep (0).onOffButton;
    auto& to = panel.getStep (2).slurButton;

    open.setUnitValue ("p1m11_spwr1", 0);
    ASSERT_EVENTUALLY (! from.getToggleState());

    // What the Alt-drag from step 1's on/off button carries.
    from.getProperties().set ("state", from.getToggleState());
    // The description is empty, so the dragged state travels solely in the source button's "state"
    // property.
    const juce::DragAndDropTarget::SourceDetails drag (juce::String(), &from, {});
    ASSERT_TRUE (to.isInterestedInDragSource (drag));

    // The stored value reaches the button in more than one message; a drag while one is still on
    // its way is overwritten by it, so the rest of them run first.
    open.setUnitValue ("p1m11_slr3", 1);
    // The slur has to be on first, or the 0 expected after the drop would prove nothing.
    ASSERT_EVENTUALLY (to.getToggleState());
    pumpMessages (30);
    to.itemDragEnter (drag);
    to.itemDropped (drag);
    EXPECT_EVENTUALLY ((int) open.unitTree()["p1m11_slr3"] == 0);

    auto& onOff3 = panel.getStep (2).onOffButton;
    // No drop is sent this time: entering the button is enough to write the dragged state.
    onOff3.itemDragEnter (drag);
    EXPECT_EVENTUALLY ((int) open.unitTree()["p1m11_spwr3"] == 0);
}
} // namespace

// The unit-panel widgets that the product never builds: they construct, lay out, select and draw.
#include "support/GuiTestSupport.h"

#include "core/NqMarlov3AudioProcessor.h"

#include "gui/unbuilt/ControlModeButton.h"
#include "gui/unbuilt/NqMidiFxKnob.h"
#include "gui/unbuilt/OscOctButton.h"
#include "gui/unbuilt/OtherKindStepUnits.h"
#include "RenderHarness.h"

namespace
{
// Runs the message loop for the given time so that timers and queued updates get delivered;
// without it delayed changes would never arrive.
void pump (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

// Joins the bounds of a row's buttons as "x y width height", so one string comparison covers the
// whole layout.
juce::String rowBounds (RadioButtonRow& row)
{
    juce::StringArray parts;

    for (int i = 0; i < row.size(); ++i)
        parts.add (row.button (i).getBounds().toString());

    return parts.joinIntoString (" | ");
}
} // namespace

TEST (UnbuiltSelectors, RowsShareTheWidthInsideTheirMargin)
{
    OscOctButton five;
    five.setSize (100, 20);  // inner 94 x 14: five of 18, centred
    // 94 / 5 rounds down to 18, which leaves 4 pixels over; half of them go in front, so the first
    // button starts at 3 + 2 = 5.
    EXPECT_EQ (rowBounds (five.row), "5 3 18 14 | 23 3 18 14 | 41 3 18 14 | 59 3 18 14 | 77 3 18 14");

    OscOctButton2 three;
    three.setSize (50, 10);  // inner 48 x 8: three of 16
    EXPECT_EQ (rowBounds (three.row), "1 1 16 8 | 17 1 16 8 | 33 1 16 8");

    ControlModeButton two;
    two.setSize (3, 3);
    // The inner width is 1, and 1 / 2 rounds down to 0: both buttons end up with no width but
    // valid positions.
    EXPECT_EQ (rowBounds (two.row), "1 1 0 1 | 1 1 0 1");
}

TEST (UnbuiltSelectors, ClickWritesAtOnceAndAStoredChangeLightsItsButtonLater)
{
    OscOctButton selector;
    selector.row.button (3).setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ (selector.row.valueSlider.getValue(), 3.0);
    EXPECT_EQ (selector.row.getSelected(), 3);

    selector.row.valueSlider.setValue (1.0, juce::sendNotificationSync);
    // The stored value has changed, but the button must not light yet; the row reselects after its
    // delay.
    EXPECT_FALSE (selector.row.button (1).getToggleState());
    // The extra 80 ms give the delayed reselect time to run on a busy machine.
    pump (RadioButtonRow::reselectDelayMs + 80);
    EXPECT_TRUE (selector.row.button (1).getToggleState());
    EXPECT_FALSE (selector.row.button (3).getToggleState());
}

TEST (UnbuiltParameterKnob, LayoutModes)
{
    struct Case
    {
        int mode;
        bool square;
        juce::Slider::SliderStyle style;
        juce::Rectangle<int> knob;
    };

    for (const auto& c : { Case { -1, false, juce::Slider::RotaryHorizontalVerticalDrag, { 0, 0, 100, 200 } },
                           Case { -1, true, juce::Slider::RotaryHorizontalVerticalDrag, { 0, 0, 100, 100 } },
                           Case { -1, true, juce::Slider::LinearBarVertical, { 0, 0, 100, 156 } },
                           Case { 0, false, juce::Slider::RotaryHorizontalVerticalDrag, { 0, 0, 100, 126 } },
                           Case { 1, false, juce::Slider::RotaryHorizontalVerticalDrag, { 5, 0, 90, 120 } } })
    {
        NqMidiFxKnob knob ("Depth", c.mode, c.square);
        // The style is set before the size because the layout depends on it: the same mode and
        // square flag give a height of 100 for the rotary knob but 156 for the bar.
        knob.knob.setSliderStyle (c.style);
        knob.setSize (100, 200);
        EXPECT_EQ (knob.knob.getBounds(), c.knob) << c.mode << " " << (int) c.square;
    }

    NqMidiFxKnob knob ("Depth", 0, false);
    EXPECT_DOUBLE_EQ ((double) knob.knob.getProperties()["popupfontsize"], 0.3);
    EXPECT_EQ (knob.knob.getTextBoxPosition(), juce::Slider::NoTextBox);
}

TEST (UnbuiltParameterKnob, NumberBoxHeights)
{
    struct Case
    {
        bool shortBox;
        int height;
        juce::Rectangle<int> box;
    };

    // The box is inset by one pixel, so 80 wide becomes 78. The short form is one pixel lower, 95
    // against 96, and at a height of 2 both stop at 0 instead of going negative.
    for (const auto& c : { Case { true, 100, { 1, 1, 78, 95 } }, Case { false, 100, { 1, 1, 78, 96 } },
                           Case { true, 2, { 1, 1, 78, 0 } }, Case { false, 2, { 1, 1, 78, 0 } } })
    {
        NqMidiFxNumbBox box ("Rate", c.shortBox);
        box.setSize (80, c.height);
        EXPECT_EQ (box.box.getBounds(), c.box) << (int) c.shortBox << " " << c.height;
    }
}

TEST (UnbuiltParameterKnob, AttachesOnlyToAnExistingParameter)
{
    // Declared first so that it outlives the knob and the box, whose attachments refer to its
    // parameters.
    NqMarlov3AudioProcessor processor;
    NqMidiFxKnob knob ("Swing", 0, false);
    NqMidiFxNumbBox box ("CH", false);
    // An unknown id must leave the knob working on its own, and the same knob can still be
    // attached to a real parameter afterwards.
    knob.attachToParameter (processor.valueTreeState, "no_such_id");
    knob.knob.setValue (0.25);
    EXPECT_EQ (knob.knob.getValue(), 0.25);

    knob.attachToParameter (processor.valueTreeState, "p0_swing");
    box.attachToParameter (processor.valueTreeState, "p1m11_ch");
    auto* swing = processor.valueTreeState.getParameter ("p0_swing");
    // setValueNotifyingHost expects a value from 0 to 1, so the real value is converted first; the
    // widgets must then show the real value again.
    swing->setValueNotifyingHost (swing->convertTo0to1 (0.5f));
    auto* channel = processor.valueTreeState.getParameter ("p1m11_ch");
    channel->setValueNotifyingHost (channel->convertTo0to1 (9.0f));
    pump (50);
    EXPECT_NEAR (knob.knob.getValue(), 0.5, 1e-6);
    EXPECT_EQ (box.box.getValue(), 9.0);
}

TEST (UnbuiltStepUnits, KindLooksAndTheParameterTargetMenu)
{
    const juce::SharedResourcePointer<GuiPalette> palette;
    CenterParamSeq_StepUnit parameter;
    CenterCcSeq_StepUnit cc;
    CenterOctTpSeq_StepUnit octTp;

    struct Case
    {
        // Held by reference to the shared base, so one loop can check three different unit types
        // without copying a component.
        OtherKindStepUnit& unit;
        const char* knobName;
        const char* tooltip;
        double probabilityFontSize;
        int colourRole;
    };

    for (const auto& c : { Case { parameter, "Pitch", "Sets the step value", 0.79, 37 },
                           Case { cc, "Val", "Sets the step value", 0.86, 38 },
                           Case { octTp, "Val", "Sets the step transpose +/-12st", 0.86, 40 } })
    {
        EXPECT_EQ (c.unit.valueKnob.valueSlider.getName(), c.knobName);
        EXPECT_EQ (c.unit.valueKnob.valueSlider.getTooltip(), c.tooltip);
        EXPECT_DOUBLE_EQ ((double) c.unit.probabilityBox.getProperties()["fontsize"], c.probabilityFontSize);
        EXPECT_EQ (c.unit.onOffButton.findColour (juce::TextButton::buttonOnColourId), palette->role (c.colourRole, 0));
        // The track uses the button's colour at alpha 0x33, which is 51 of 255 or one fifth.
        EXPECT_EQ (c.unit.probabilityBox.findColour (juce::Slider::trackColourId),
                   palette->role (c.colourRole, 0).withAlpha ((juce::uint8) 0x33));
        EXPECT_EQ (c.unit.onOffButton.getTooltip(), "Toggles the step on/off");
        EXPECT_EQ (c.unit.probabilityBox.getTooltip(), "Sets the step trigger probability");

        c.unit.setSize (48, 160);
        // This step shows that the unit can be laid out and painted at a typical size; the pixels
        // themselves are not compared.
        const auto image = nqrender::renderComponent (c.unit, 48, 160, 1.0f);
        EXPECT_TRUE (image.isValid());
    }

    EXPECT_EQ (parameter.targetMenu.getNumItems(), 24);
    EXPECT_EQ (parameter.targetMenu.getItemText (13), "ReStrt");
    // Item indices count from 0, so 23 is the last of the 24 entries.
    EXPECT_EQ (parameter.targetMenu.getItemText (23), "--------");
    // Nothing is selected at first, so the text is empty and "None" is just the placeholder.
    EXPECT_EQ (parameter.targetMenu.getText(), "");
    EXPECT_EQ (parameter.targetMenu.getTextWhenNothingSelected(), "None");
    EXPECT_EQ (parameter.targetMenu.getTooltip(), "Sets the target parameter of this step");
}

TEST (UnbuiltStepUnits, BarStyleWithLockGivesTheSlotRowAFifthOfTheHeight)
{
    NqModulatableKnob knob;
    knob.setBarStyle (false);
    // The size comes after the bar style, so the layout it triggers already uses that style. The
    // slot row is 60 / 5 = 12 high and starts at 1 + 60 - 12 = 49; the slider ends at 47, two
    // pixels above it.
    knob.setSize (42, 62);  // 40 x 60 inside: slot row 12 high at y 49

    EXPECT_EQ (knob.valueSlider.getBounds(), juce::Rectangle<int> (1, 1, 40, 46));
    EXPECT_EQ (knob.slots[0].getBounds(), juce::Rectangle<int> (2, 49, 12, 12));
    EXPECT_EQ (knob.valueButton.getBounds(), juce::Rectangle<int> (16, 50, 10, 10));
    EXPECT_EQ (knob.slots[1].getBounds(), juce::Rectangle<int> (28, 49, 12, 12));
}

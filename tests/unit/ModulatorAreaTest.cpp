// The modulator area of the pitch unit: the layouts, the stored tab, each modulator's header
// (power, engine mode, drag item) on the processor's own modulator trees, and assigning a
// modulator by dropping its drag item onto a step's modulation slot.
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"
#include "support/MouseTestSupport.h"

#include "core/CtrPtchSqData.h"
#include "gui/modulation/SeqUnitModPanelMain.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
using Rect = juce::Rectangle<int>;

// Looks the unit up by name under modmain. A missing name gives an invalid tree rather than an
// error, so tests that depend on a child being there or not ask isValid or read its properties.
juce::ValueTree modulatorTreeOf (NqMarlov3AudioProcessor& processor, const char* unit = "ptchsq1mod")
{
    return processor.paramTree.getChildWithName ("modmain").getChildWithName (unit);
}

// An area on its own, as the pitch panel builds it, on a fresh processor's trees.
struct AreaOnItsOwn : GuiTest
{
    // Has to be declared before modulators, whose initialiser reads the processor's tree.
    NqMarlov3AudioProcessor processor;
    juce::ValueTree modulators = modulatorTreeOf (processor);

    // The tree can be that of another unit, but the modulator data is always this processor's and
    // the unit index stays 0. Messages are pumped before returning so that updates queued during
    // construction have been delivered.
    std::unique_ptr<SeqUnitModPanelMain> makeArea (juce::ValueTree tree)
    {
        auto area = std::make_unique<SeqUnitModPanelMain> (tree, &processor.lfoData, 0);
        area->setSize (600, 150);
        pumpMessages (20);
        return area;
    }

    std::unique_ptr<SeqUnitModPanelMain> makeArea() { return makeArea (modulators); }
};

TEST_F (AreaOnItsOwn, LayoutsOfAreaTabContentHeaderAndDragItem)
{
    auto area = makeArea();
    area->setSize (200, 100);
    // The tabs start at x 32 and end 2 pixels short of the right edge: 200 - 32 - 2 = 166. The
    // height loses 2 pixels at the top and the bottom.
    EXPECT_EQ (area->tabs.getBounds(), Rect (32, 2, 166, 96));
    EXPECT_EQ (area->tabSelector.getBounds(), Rect()) << "the selector column is never laid out";

    auto& content = *area->getContent (0);
    content.setSize (402, 202);
    // Both panels keep 3 pixels to the outer edges and 20 between them: the first ends at 3 + 188
    // = 191, the second starts at 211 and ends at 399 of 402.
    EXPECT_EQ (content.getPanel (0).getBounds(), Rect (3, 3, 188, 196));
    EXPECT_EQ (content.getPanel (1).getBounds(), Rect (211, 3, 188, 196));

    auto& header = content.getPanel (0).header;
    header.setSize (40, 300);
    // Holds references to the live parts, so the bounds compared below are those from the setSize
    // just above.
    const struct
    {
        const juce::Component& part;
        Rect expected;
    } parts[] = { { header.numberLabel, { 1, 1, 12, 19 } },
                  { header.powerButton, { 15, 1, 22, 19 } },
                  { header.dragItem, { 8, 280, 24, 19 } },
                  { header.modeSelector, { 1, 59, 38, 182 } } };

    for (const auto& part : parts)
        EXPECT_EQ (part.part.getBounds(), part.expected) << part.part.getName();

    // The drag image is twice the item's size, and a display scale of 2 doubles it again to 80 x
    // 80.
    header.dragItem.setSize (20, 20);
    EXPECT_EQ (header.dragItem.getDragImage().getBounds(), Rect (0, 0, 40, 40));
    EXPECT_EQ (DraggableItemBase2::renderedImageArea (20, 20, 1.0f), Rect (0, 0, 40, 40));
    EXPECT_EQ (DraggableItemBase2::renderedImageArea (20, 20, 2.0f), Rect (0, 0, 80, 80));
    EXPECT_EQ (DraggableItemBase2::storedImageArea (20, 20), Rect (0, 0, 40, 40));
    // Plain doubling would turn 3 x 4 into 6 x 8. The expected 10 x 10 shows that very small items
    // do not simply scale.
    EXPECT_EQ (DraggableItemBase2::storedImageArea (3, 4), Rect (0, 0, 10, 10));
}

TEST_F (AreaOnItsOwn, ShapesFillTheirDesignBoxWithTheCrosshairCentreAndRingHole)
{
    EXPECT_EQ (DraggableItemBase2::makeArrowIcon().getBounds(), juce::Rectangle<float> (0, 0, 512, 512));
    const auto crosshair = DraggableItemBase2::makeCrosshair();
    EXPECT_EQ (crosshair.getBounds(), juce::Rectangle<float> (0, 0, 512, 512));
    EXPECT_TRUE (crosshair.contains (256, 256)) << "centre dot";
    // Distances from the centre (256, 256) tell the parts apart: this point lies about 79 units
    // out, in the gap, the ring point about 185, the tick point 126, and the corner point beyond
    // the ring about 334.
    EXPECT_FALSE (crosshair.contains (200, 200)) << "inside the ring";
    EXPECT_TRUE (crosshair.contains (80, 200)) << "the ring";
    EXPECT_TRUE (crosshair.contains (256, 130)) << "a tick inside the ring";
    EXPECT_FALSE (crosshair.contains (20, 20)) << "outside the ring";

    const auto image = DraggableItemBase2::renderCrosshair (juce::Colours::white, { 0, 0, 40, 40 });
    // Pixel (20, 20) of a 40 x 40 image falls on the centre dot, while (1, 1) is in the corner
    // outside the ring and has to stay fully transparent.
    EXPECT_GT (image.getPixelAt (20, 20).getAlpha(), 200);
    EXPECT_EQ (image.getPixelAt (1, 1).getAlpha(), 0);
}

// Every part of the area inside its parent at the sizes the pitch panel gives it at 50, 100 and
// 200 % (a lower pane of about 850 x 190 at 100 %).
TEST_F (AreaOnItsOwn, EveryPartStaysInsideItsParentAtEveryZoom)
{
    // One area is resized through all three zooms, so a layout that kept something from the
    // previous size would fail as well.
    auto area = makeArea();

    for (const float zoom : { 0.5f, 1.0f, 2.0f })
    {
        area->setSize ((int) (848 * zoom), (int) (186 * zoom));
        auto& content = *area->getContent (0);
        const auto context = "zoom " + juce::String (zoom);

        // A std::function because the lambda calls itself for each child. Hidden children are
        // skipped together with everything inside them.
        std::function<void (const juce::Component&)> expectInside = [&] (const juce::Component& c)
        {
            for (auto* child : c.getChildren())
            {
                if (! child->isVisible())
                    continue;

                EXPECT_TRUE (c.getLocalBounds().contains (child->getBounds()))
                    << context << ": " << child->getName() << " " << child->getBounds().toString() << " in "
                    << c.getLocalBounds().toString();
                expectInside (*child);
            }
        };

        EXPECT_TRUE (area->getLocalBounds().contains (area->tabs.getBounds())) << context;
        EXPECT_FALSE (content.getBounds().isEmpty()) << context;
        // The walk starts at the content and not at the area, whose selector column has no bounds
        // of its own; the tabs were compared with the area separately.
        expectInside (content);

        EXPECT_LE (content.getPanel (0).getRight(), content.getPanel (1).getX()) << context;
    }
}

TEST_F (AreaOnItsOwn, NewAreaShowsModulatorsOneAndTwoAndBuildsOtherTabsOnceWhenShown)
{
    auto area = makeArea();
    ASSERT_NE (area->getContent (0), nullptr);
    EXPECT_EQ (area->getShownTab(), 0);

    // Only the tab on show has content. The others stay null until they are first selected.
    for (int t = 1; t < 4; ++t)
        EXPECT_EQ (area->getContent (t), nullptr) << t;

    auto& first = *area->getContent (0);
    // Tab t shows modulators 2t + 1 and 2t + 2: tab 0 gives p6m111_ and p6m112_, tab 3 ends with
    // p6m118_.
    EXPECT_EQ (first.getPanel (0).body.getPrefix(), "p6m111_");
    EXPECT_EQ (first.getPanel (1).body.getPrefix(), "p6m112_");
    EXPECT_EQ (first.getPanel (0).header.dragItem.name, "m11MOD1");
    EXPECT_EQ (first.getPanel (1).header.numberLabel.getText(), "2");
    EXPECT_TRUE (modulators.getChildWithName ("mod1").hasProperty ("p6m111_pwr"));
    EXPECT_TRUE (modulators.getChildWithName ("mod2").hasProperty ("p6m112_engn"));
    EXPECT_EQ (first.getPanel (0).header.dragItem.backgroundColour, juce::Colour (0xff38bdc5)) << "pitch colour";

    // The slider reports at once, but the area may follow only when messages are handled, hence
    // the wait before its content is read.
    area->tabSelector.tabSlider.setValue (3, juce::sendNotificationSync);
    ASSERT_EVENTUALLY (area->getShownTab() == 3);
    auto* fourth = area->getContent (3);
    ASSERT_NE (fourth, nullptr);
    EXPECT_TRUE (area->tabSelector.buttons[3].getToggleState());
    EXPECT_EQ (area->tabSelector.buttons[3].getButtonText(), "Mod7 / Mod8");
    EXPECT_EQ (fourth->getPanel (1).body.getPrefix(), "p6m118_");
    EXPECT_EQ ((int) modulators["p6m110_tab"], 3);

    area->tabSelector.tabSlider.setValue (0, juce::sendNotificationSync);
    ASSERT_EVENTUALLY (area->getShownTab() == 0);
    // Compares addresses: going back to a tab has to show the same component, which also keeps
    // references such as first valid.
    EXPECT_EQ (area->getContent (0), &first) << "shown again, not rebuilt";
    EXPECT_EQ (area->getContent (3), fourth);
    // Tab 1 lay between the two tabs selected but was never shown, so it still has not been built.
    EXPECT_EQ (area->getContent (1), nullptr);
    EXPECT_TRUE (first.getPanel (0).body.isTimerRunning (LfoPanel::displayCheckTimer));
}

TEST_F (AreaOnItsOwn, StoredTabDecidesWhatShowsOutOfRangeAndNonNumericValuesHeldToTheTabs)
{
    const struct
    {
        juce::var stored;
        // A fraction is rounded and not cut off, so 2.7 shows tab 3. Text counts as 0, and numbers
        // outside the range go to the nearest tab: -1 to 0 and 9 to 3.
        int shown;
    } cases[] = { { 2, 2 }, { -1, 0 }, { 9, 3 }, { "abc", 0 }, { 2.7, 3 } };

    for (const auto& c : cases)
    {
        // Stored before the area exists, so this covers the value read when the area is built, not
        // a later change.
        state::setTreeProperty (modulators, "p6m110_tab", c.stored);
        auto area = makeArea();
        const auto context = c.stored.toString();

        ASSERT_EVENTUALLY (area->getShownTab() == c.shown) << context;
        EXPECT_NE (area->getContent (c.shown), nullptr) << context;

        for (int t = 0; t < 4; ++t)
        {
            EXPECT_EQ (area->tabSelector.buttons[(size_t) t].getToggleState(), t == c.shown) << context;

            if (t != c.shown)
            {
                // This includes tab 0: a stored tab 2 must not first build the default tab and
                // then switch.
                EXPECT_EQ (area->getContent (t), nullptr) << context << " tab " << t << " built needlessly";
            }
        }

        // The tab on show is held within range, but the stored value has to stay untouched. It is
        // compared as text, since reading it as a number would lose the difference between "abc"
        // and 0.
        EXPECT_EQ (modulators["p6m110_tab"].toString(), c.stored.toString()) << "kept: " << context;
    }

    state::setTreeProperty (modulators, "p6m110_tab", 2);
    auto area = makeArea();
    // By the same numbering, tab 2 holds modulators 5 and 6.
    EXPECT_EQ (area->getContent (2)->getPanel (0).body.getPrefix(), "p6m115_");
    EXPECT_EQ (area->getContent (2)->getPanel (1).body.getPrefix(), "p6m116_");
}

TEST_F (AreaOnItsOwn, PowerSwitchesSelectorDragItemAndBody)
{
    auto area = makeArea();
    auto& panel = area->getContent (0)->getPanel (0);
    auto& header = panel.header;
    // A ValueTree is a handle to shared data, so this one sees every later write by the header and
    // its own writes reach the header.
    auto mod1 = modulators.getChildWithName ("mod1");

    EXPECT_FALSE (header.powerButton.getToggleState()) << "off by default";

    // Off by default, then on, off and on again, so that a switch which works only the first time
    // is caught.
    for (const bool on : { true, false, true })
    {
        header.powerButton.setToggleState (on, juce::sendNotificationSync);
        // The write happens within the click itself and is checked without waiting. The parts
        // react through the message loop, so the first of them is waited for.
        EXPECT_EQ ((int) mod1["p6m111_pwr"], on ? 1 : 0);
        ASSERT_EVENTUALLY (header.dragItem.isVisible() == on);
        EXPECT_EQ (header.modeSelector.isEnabled(), on);
        EXPECT_EQ (header.dragItem.isVisible(), on);
        EXPECT_EQ (panel.body.areControlsEnabled(), on);
    }

    // Power stored from elsewhere (a snapshot recall) reaches the header the same way.
    state::setTreeProperty (mod1, "p6m111_pwr", 0);
    ASSERT_EVENTUALLY (! header.dragItem.isVisible());
    EXPECT_FALSE (panel.body.areControlsEnabled());

    // A disabled area (the unit switched off) hides the drag item of a powered modulator.
    state::setTreeProperty (mod1, "p6m111_pwr", 1);
    ASSERT_EVENTUALLY (header.dragItem.isVisible());
    // Visibility needs both the power and an enabled area. The stored power is not written here,
    // so enabling the area has to bring the item back by itself, and both changes take effect at
    // once.
    area->setEnabled (false);
    EXPECT_FALSE (header.dragItem.isVisible());
    area->setEnabled (true);
    EXPECT_TRUE (header.dragItem.isVisible());
}

TEST_F (AreaOnItsOwn, EngineModeStoredElsewhereLightsItsButtonAndReachesTheBody)
{
    auto area = makeArea();
    auto& panel = area->getContent (0)->getPanel (0);
    auto& selector = panel.header.modeSelector;
    auto mod1 = modulators.getChildWithName ("mod1");

    EXPECT_EQ (selector.buttons[0].getButtonText(), "LFO");
    EXPECT_EQ (selector.buttons[2].getTooltip(), "Probability LFO engine");
    EXPECT_TRUE (selector.buttons[0].getToggleState());

    state::setTreeProperty (mod1, "p6m111_engn", 2);
    ASSERT_EVENTUALLY (selector.buttons[2].getToggleState());
    EXPECT_EQ (panel.body.getShownEngineMode(), 2);

    // Values a foreign state may hold: shown held within the modes, never written back.
    const struct
    {
        juce::var stored;
        // The order matters: the last case leaves mode 1 on show, and the click after the loop
        // relies on button 1 being the lit one.
        int shown;
    } cases[] = { { 7, 2 }, { -3, 0 }, { "abc", 0 }, { 1, 1 } };

    for (const auto& c : cases)
    {
        state::setTreeProperty (mod1, "p6m111_engn", c.stored);
        ASSERT_EVENTUALLY (panel.body.getShownEngineMode() == c.shown) << c.stored.toString();
        EXPECT_TRUE (selector.buttons[(size_t) c.shown].getToggleState()) << c.stored.toString();
        EXPECT_EQ (mod1["p6m111_engn"].toString(), c.stored.toString());
    }

    // Clicking the lit button writes nothing; another one writes its mode (when powered).
    state::setTreeProperty (mod1, "p6m111_pwr", 1);
    // The selector is disabled without power, and a disabled button would ignore the clicks that
    // follow.
    ASSERT_EVENTUALLY (selector.isEnabled());
    // Created after the loop, so the values stored there are not counted.
    PropertyWriteCounter writes (mod1, "p6m111_engn");
    clickAndWait (selector.buttons[1]);
    pumpMessages (150); // time for a write that must not come
    EXPECT_EQ (writes.writes, 0);
    EXPECT_TRUE (selector.buttons[1].getToggleState());

    // triggerClick only posts the click, so the new mode is waited for. The count of 1 then shows
    // that it was written exactly once.
    selector.buttons[0].triggerClick();
    EXPECT_EVENTUALLY ((int) mod1["p6m111_engn"] == 0);
    EXPECT_EQ (writes.writes, 1);
}

TEST_F (AreaOnItsOwn, MissingModulatorChildLeavesOnlyThatPanelInert)
{
    // Removed before the area is built, so the second panel finds no tree to attach to.
    modulators.removeChild (modulators.getChildWithName ("mod2"), nullptr);
    auto area = makeArea();
    auto& content = *area->getContent (0);
    auto& inert = content.getPanel (1);

    EXPECT_FALSE (inert.header.dragItem.isVisible());
    EXPECT_FALSE (inert.header.modeSelector.isEnabled());
    inert.header.powerButton.setToggleState (true, juce::sendNotificationSync);
    // Switching the inert panel on must not create the missing child.
    EXPECT_FALSE (modulators.getChildWithName ("mod2").isValid());

    // The neighbour in the same tab still writes to its own tree.
    content.getPanel (0).header.powerButton.setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ ((int) modulators.getChildWithName ("mod1")["p6m111_pwr"], 1);
}

TEST_F (AreaOnItsOwn, ModulatorTreeOfAnotherUnitIsLeftAlone)
{
    auto other = modulatorTreeOf (processor, "ptchsq2mod");
    // A deep copy. A plain assignment would share the data with other, and the comparison at the
    // end could then never fail.
    const auto before = other.createCopy();
    // The area is built for unit index 0 but given the tree of the second pitch unit, so a click
    // on its power button must not be written there.
    auto area = makeArea (other);

    area->getContent (0)->getPanel (0).header.powerButton.setToggleState (true, juce::sendNotificationSync);
    pumpMessages (50); // time for a write that must not come
    EXPECT_TRUE (other.isEquivalentTo (before));
}

// The drag items and slots in the open editor's pitch panel.
struct AssignmentInEditor : ::testing::Test
{
    OpenEditor open;
    // Looked up again on each call, so it follows whatever panel the editor has at that moment.
    SeqUnitModPanelMain& area() { return open.panel().modulatorArea; }
    // Reaches only the first tab, so m is 0 for MOD1 and 1 for MOD2.
    FloatUnitPanel& modulatorPanel (int m) { return area().getContent (0)->getPanel (m); }
    // Step and slot count from 0 here but from 1 in the keys: pitchSlot (0, 0) stores under
    // p1m11_pch1_ms1.
    FxModKnob& pitchSlot (int step, int slot) { return open.panel().getStep (step).pitchKnob.slots[(size_t) slot]; }

    static juce::DragAndDropTarget::SourceDetails dragOf (DraggableItemBase2& item)
    {
        // The item's name travels as the drag description, next to the component that is dragged.
        return { item.name, &item, {} };
    }

    void powerModulator (int m)
    {
        auto& header = modulatorPanel (m).header;
        header.powerButton.setToggleState (true, juce::sendNotificationSync);
        // A failed ASSERT returns only from this helper, which is why it has to be void. An
        // unpowered modulator has a hidden drag item, so tests power it first.
        ASSERT_EVENTUALLY (header.dragItem.isVisible());
    }
};

TEST_F (AssignmentInEditor, DroppingADragItemOntoAStepSlotStoresTheModulatorAndTheEngineGetsIt)
{
    powerModulator (0);
    auto& item = modulatorPanel (0).header.dragItem;
    auto& slot = pitchSlot (0, 0);
    ASSERT_EQ (item.name, "m11MOD1");

    // Follows the order of a real drag: the slot is asked for its interest, then entered, then
    // dropped on.
    ASSERT_TRUE (slot.isInterestedInDragSource (dragOf (item)));
    slot.itemDragEnter (dragOf (item));
    slot.itemDropped (dragOf (item));

    // The item m11MOD1 is stored as the plain number 1, and the depth knob carries the same number
    // as text in its modsrc property.
    EXPECT_EQ ((int) open.unitTree()["p1m11_pch1_ms1"], 1);
    EXPECT_EQ (slot.depthKnob.getProperties()["modsrc"].toString(), "1");

    // With source 1 and depth 0.5 both stored, the engine's own step has to show the source and
    // count as active, without any audio being processed.
    state::setTreeProperty (open.unitTree(), "p1m11_pch1_md1", 0.5);
    const auto& step = open.processor->pitchData.units[0].snapshots[0].steps[0].pch;
    EXPECT_EQ (step.source1.load(), 1);
    EXPECT_TRUE (step.active.load());
}

// A project saved with an assignment opens in a fresh instance showing it: the slot's source,
// the header's power and its engine mode.
TEST (AssignmentAfterRestore, FreshInstanceShowsTheStoredSlotPowerAndEngineMode)
{
    // Lives outside the block below, so the saving processor is gone before the restore and only
    // the chunk carries the state across.
    juce::MemoryBlock chunk;
    {
        NqMarlov3AudioProcessor saved;
        auto unit = saved.paramTree.getChildWithName ("seqmain").getChildWithName ("ptchsq1");
        auto mod1 = modulatorTreeOf (saved).getChildWithName ("mod1");
        state::setTreeProperty (unit, "p1m11_pch1_ms1", 1);
        state::setTreeProperty (mod1, "p6m111_pwr", 1);
        state::setTreeProperty (mod1, "p6m111_engn", 2);
        saved.getStateInformation (chunk);
    }

    const NoSettingsFile noSettings;
    EditorSession restored;
    // The session's editor is closed before the state is restored and opened afterwards, so it is
    // built on the restored values instead of being updated by them.
    restored.close();
    restored.processor->setStateInformation (chunk.getData(), (int) chunk.getSize());
    restored.open();
    restored.editor->setVisible (true);

    auto& panel = *restored.mainPanel().getCentreArea().getContent().getUnitPanel();
    auto& header = panel.modulatorArea.getContent (0)->getPanel (0).header;
    auto& slot = panel.getStep (0).pitchKnob.slots[0];

    ASSERT_EVENTUALLY (header.dragItem.isVisible());
    EXPECT_TRUE (header.powerButton.getToggleState());
    ASSERT_EVENTUALLY (header.modeSelector.buttons[2].getToggleState());
    EXPECT_EQ (slot.depthKnob.getProperties()["modsrc"].toString(), "1");
}

TEST_F (AssignmentInEditor, SlotsOfAnotherUnitAndDisabledSlotsRefuseTheItem)
{
    powerModulator (0);
    auto& item = modulatorPanel (0).header.dragItem;

    // A slot bound to the second pitch unit's key, placed in this unit's panel.
    NqModulatableKnob foreign;
    // Placed inside the panel so that the slot sits among the same parents as the real ones and
    // differs only in its key.
    open.panel().addAndMakeVisible (foreign);
    foreign.setBounds (0, 0, 40, 40);
    foreign.attachToState (open.unitTree(), "p1m12_pch1", 0.5f, { 0.0, 1.0 });
    auto& foreignSlot = foreign.slots[0];
    // Read before the drag enters, as the reference for a highlight that must not appear.
    const auto background = foreignSlot.depthKnob.findColour (juce::Slider::backgroundColourId);

    EXPECT_FALSE (foreignSlot.isInterestedInDragSource (dragOf (item)));
    foreignSlot.itemDragEnter (dragOf (item));
    EXPECT_EQ (foreignSlot.depthKnob.findColour (juce::Slider::backgroundColourId), background) << "no highlight";

    // The description alone is enough to refuse it: m12 names another unit than this slot's m11,
    // and no source component is given.
    EXPECT_FALSE (pitchSlot (0, 0).isInterestedInDragSource ({ "m12MOD1", nullptr, {} }));

    // Switching the unit off disables its slots and hides the drag item, although the modulator
    // itself was powered above.
    open.panel().powerButton.setToggleState (false, juce::sendNotificationSync);
    ASSERT_EVENTUALLY (! pitchSlot (0, 0).isEnabled());
    EXPECT_FALSE (pitchSlot (0, 0).isInterestedInDragSource (dragOf (item)));
    EXPECT_FALSE (item.isVisible()) << "the switched-off unit hides its drag items";
    // The knob is a local while the panel belongs to the fixture and outlives it, so it is taken
    // out again before the test ends.
    open.panel().removeChildComponent (&foreign);
}

// The value bubble of a modulator knob once sat on a window of its own, which an X server
// without a compositor shows as an opaque black rectangle over the controls around the bubble.
TEST_F (AssignmentInEditor, KnobValueBubbleIsDrawnInsideTheEditor)
{
    powerModulator (0);
    auto& body = modulatorPanel (0).body;

    for (auto* slider : { &body.knobs[LfoPanel::rateKnob].valueSlider, &body.syncedRateKnob.valueSlider })
    {
        ASSERT_TRUE (slider->isEnabled());
        {
            // The left button counts as held only while mouseDown runs. The bubble has to stay
            // until mouseUp, so it can be examined in between.
            const mousetest::ScopedModifiers held (mousetest::leftButton);
            slider->mouseDown (mousetest::mouseEvent (*slider, mousetest::leftButton));
        }

        auto* bubble = slider->getCurrentPopupDisplay();
        ASSERT_NE (bubble, nullptr) << slider->getName();
        EXPECT_FALSE (bubble->isOnDesktop()) << slider->getName();
        // Being off the desktop is not enough: the editor itself has to be the bubble's parent, so
        // that it is painted within the editor's window.
        EXPECT_EQ (bubble->getParentComponent(), open.editor.get()) << slider->getName();
        slider->mouseUp (mousetest::mouseEvent (*slider, mousetest::leftButton));
    }
}

TEST_F (AssignmentInEditor, RightButtonDragStartsNothing)
{
    powerModulator (0);
    auto& item = modulatorPanel (0).header.dragItem;
    const mousetest::ScopedModifiers held (mousetest::rightButton);
    // The two points are 4 pixels apart in each direction, so this is a movement and not a plain
    // click.
    item.mouseDrag (mousetest::mouseEvent (item, mousetest::rightButton, { 9, 9 }, { 5, 5 }));
    EXPECT_FALSE (open.panel().isDragAndDropActive());
}

TEST_F (AssignmentInEditor, HoveringAnItemBlinksTheSlotsUsingItAndLeavingOrPowerOffStopsIt)
{
    powerModulator (0);
    auto& item = modulatorPanel (0).header.dragItem;
    auto& slot = pitchSlot (0, 0);
    slot.setSource (1);
    // The slot connects to the editor only after a while. Hovering before that would go unnoticed
    // and no blinking would start.
    ASSERT_EVENTUALLY (slot.isHookedToEditor());

    const auto indicator = [&slot] { return (int) slot.depthKnob.getProperties()["indicator"]; };
    const auto iconFill = [&item] { return item.getIconDrawable().getFill().colour; };
    // Taken before the pointer enters, then used twice: the fill has to differ while hovering and
    // return to exactly this colour afterwards.
    const auto normalFill = iconFill();

    item.mouseEnter (mousetest::mouseEvent (item, {}));
    EXPECT_EQ (open.editor->hoveredModulator.toString(), "m11MOD1");
    EXPECT_NE (iconFill(), normalFill) << "lightened";
    // Seeing 1 and then 0 while the item is still hovered proves a blink, as a steady light would
    // never go back to 0.
    ASSERT_EVENTUALLY (indicator() == 1);
    ASSERT_EVENTUALLY (indicator() == 0) << "blinks";

    item.mouseExit (mousetest::mouseEvent (item, {}));
    EXPECT_EQ (open.editor->hoveredModulator.toString(), "off");
    EXPECT_EQ (iconFill(), normalFill);
    // The timer may stop in either half of a blink, so the indicator has to be 0 as well or the
    // slot would stay lit.
    EXPECT_EVENTUALLY (! slot.isTimerRunning (1) && indicator() == 0);

    // Power switched off under the pointer: the hidden item reports leaving.
    item.mouseEnter (mousetest::mouseEvent (item, {}));
    ASSERT_EQ (open.editor->hoveredModulator.toString(), "m11MOD1");
    modulatorPanel (0).header.powerButton.setToggleState (false, juce::sendNotificationSync);
    ASSERT_EVENTUALLY (! modulatorPanel (0).header.dragItem.isVisible());
    EXPECT_EQ (open.editor->hoveredModulator.toString(), "off");
    EXPECT_EVENTUALLY (! slot.isTimerRunning (1));
}

TEST (AssignmentInEditorRegression, ClosingTheEditorWhileAnItemIsHoveredLeavesNoModulatorHovered)
{
    OpenEditor open;
    auto& header = open.panel().modulatorArea.getContent (0)->getPanel (0).header;
    header.powerButton.setToggleState (true, juce::sendNotificationSync);
    ASSERT_EVENTUALLY (header.dragItem.isVisible());
    header.dragItem.mouseEnter (mousetest::mouseEvent (header.dragItem, {}));
    // The processor's value, which outlives the editor.
    juce::Value hovered (open.editor->hoveredModulator);
    ASSERT_EQ (hovered.toString(), "m11MOD1");

    // No mouseExit is sent, so closing has to reset the value itself. Otherwise the processor
    // would go on naming an item that no longer exists.
    open.close();
    EXPECT_EQ (hovered.toString(), "off");
}
} // namespace

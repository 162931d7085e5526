// The snapshot column of the pitch panel: selecting through the host parameter, copying a
// snapshot by dragging one button onto another, and the MIDI-learn menu.
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"
#include "support/SettingsFile.h"

#include "gui/pitch/NqConfirmWndw.h"
#include "state/StateTreePaths.h"

namespace
{
// Index of the parameter whose id is "p1m11_snp". Its value is the zero-based slot, 0 to 7.
constexpr int snapshotParameter = 2;

// `slot` is zero-based and not range-checked: 0 is "A", 7 is "H".
SnapButtonBase& snapshotButton (OpenEditor& open, int slot)
{
    return *open.panel().snapSelector.buttons[slot];
}

// Returns the lit slot if exactly one button is lit. None or several give -2, which equals no
// slot, so a comparison with the expected slot also proves that the other buttons are off.
int litSlot (SnapButton& column)
{
    int lit = -1, count = 0;

    for (int i = 0; i < SnapButton::numButtons; ++i)
        if (column.buttons[i]->getToggleState())
            lit = i, ++count;

    return count == 1 ? lit : -2;
}

// Follows the selection both ways: a click must reach the parameter and light its button, and a
// parameter change from the host must light the matching button.
TEST (SnapshotSelector, ClickSelectsThroughTheParameterAndAutomationLightsItsButton)
{
    OpenEditor open;
    auto& column = open.panel().snapSelector;
    EXPECT_EQ (snapshotButton (open, 2).getParameterId(), "p1m11_snp");
    EXPECT_EQ (snapshotButton (open, 2).getUnitNumber(), 1);

    clickAndWait (snapshotButton (open, 2));  // "C"
    EXPECT_EVENTUALLY ((int) open.processor->getParameterValue (snapshotParameter) == 2 && litSlot (column) == 2);

    // Clicking the lit button again must neither switch it off nor move the parameter.
    clickAndWait (snapshotButton (open, 2));
    pumpMessages (30); // time for a change that must not come
    EXPECT_EQ ((int) open.processor->getParameterValue (snapshotParameter), 2);
    EXPECT_EQ (litSlot (column), 2);

    open.setHostParameter ("p1m11_snp", 5.0f);
    EXPECT_EQ (litSlot (column), 2);  // re-selected by the timer, not at once
    EXPECT_EVENTUALLY (litSlot (column) == 5);  // "F"
    EXPECT_EQ (column.getCurrentIndex(), 5);
    EXPECT_EQ ((int) open.processor->getParameterValue (snapshotParameter), 5);

    // Out of range values end at the last slot, so 12 lights slot 7.
    open.setHostParameter ("p1m11_snp", 12.0f);  // beyond 0..7
    EXPECT_EVENTUALLY (litSlot (column) == 7);
}

// Searches the direct children of the editor, so the editor must be open. A hidden box counts as
// closed even if it is still a child.
juce::CallOutBox* openCallOut (OpenEditor& open)
{
    for (auto* child : open.editor->getChildren())
        if (auto* box = dynamic_cast<juce::CallOutBox*> (child); box != nullptr && box->isVisible())
            return box;

    return nullptr;
}

// The question is the first child of the call-out. Null means that no box is visible or that it
// holds something else.
NqConfirmWndw* openQuestion (OpenEditor& open)
{
    if (auto* box = openCallOut (open))
        return dynamic_cast<NqConfirmWndw*> (box->getChildComponent (0));

    return nullptr;
}

// A drop on `target` from a component carrying the snapshot drag properties.
void dropSnapshot (SnapButtonBase& target, juce::Component& source, juce::var slotNumber, juce::var unitNumber)
{
    // These are the properties a real drag leaves on its button. Both numbers count from 1, unlike
    // the slots of `snapshotButton`: slot number 1 is "A". They stay on `source` after the drop.
    // Taking them as `var` lets a test pass text as well.
    source.getProperties().set ("snapindex", slotNumber);
    source.getProperties().set ("seqidindex", unitNumber);
    target.itemDropped ({ "snapshot", &source, {} });
}

// Gives snapshot A a pitch of 7, so that copying it makes a visible difference, and keeps the tree
// as it was before the drop.
struct SnapshotCopy : ::testing::Test
{
    SnapshotCopy()
    {
        open.setUnitValue ("p1m11_pch1", 7);
        open.processor->storeUnitSnapshot (0, 0, 0);
        // A `ValueTree` is a shared reference; without a deep copy `before` would change along
        // with the processor's tree and every comparison would pass.
        before = open.processor->snapTree.createCopy();
    }

    // Takes the tree as an argument so that the same lookup serves `before` and the current state.
    // `slot` is zero-based.
    juce::ValueTree snapshot (const juce::ValueTree& snapTree, int slot)
    {
        return state::unitSnapshotContainer (snapTree, 0, 0).getChildWithName (state::snapshotName (slot));
    }

    OpenEditor open;
    juce::ValueTree before;
};

// Drops A on D and confirms. Besides the new value in D, it compares the other seven snapshots,
// the other three units and the live unit, so a copy that spills over is noticed.
TEST_F (SnapshotCopy, OkCopiesAIntoDOfTheUnitAndNothingElse)
{
    dropSnapshot (snapshotButton (open, 3), snapshotButton (open, 0), 1, 1);
    auto* question = openQuestion (open);
    ASSERT_NE (question, nullptr);
    EXPECT_EQ (question->getText(), "Copy Snapshot from A into D ?");

    // `triggerClick` posts the click as a message, so the result has to be waited for.
    question->okButton.triggerClick();
    EXPECT_EVENTUALLY (openCallOut (open) == nullptr);

    const auto& after = open.processor->snapTree;
    EXPECT_EQ ((int) snapshot (after, 3)["p1m11_pch1"], 7);

    for (const int slot : { 0, 1, 2, 4, 5, 6, 7 })
        EXPECT_TRUE (snapshot (after, slot).isEquivalentTo (snapshot (before, slot))) << slot;

    for (int unit = 1; unit < 4; ++unit)
        EXPECT_TRUE (state::unitSnapshotContainer (after, 0, unit).isEquivalentTo (state::unitSnapshotContainer (before, 0, unit)));

    EXPECT_EQ ((int) open.unitTree()["p1m11_pch1"], 7);
}

TEST_F (SnapshotCopy, CancelChangesNothing)
{
    dropSnapshot (snapshotButton (open, 3), snapshotButton (open, 0), 1, 1);
    auto* question = openQuestion (open);
    ASSERT_NE (question, nullptr);

    question->cancelButton.triggerClick();
    EXPECT_EVENTUALLY (openCallOut (open) == nullptr);
    EXPECT_TRUE (open.processor->snapTree.isEquivalentTo (before));
}

TEST_F (SnapshotCopy, DropsThatAreNoSnapshotOfThisKindOpenNothing)
{
    struct Case
    {
        const char* description;
        juce::var slotNumber, unitNumber;
    };

    // Each row spoils one half of the pair 1, 1, which the copy tests show to be accepted. For
    // "onto itself" that is slot number 4, because the target is slot 3 counted from 0.
    const Case cases[] = {
        { "onto itself", 4, 1 },          { "from a parameter unit", 1, 5 }, { "from a CC rack", 1, 14 },
        { "slot 0", 0, 1 },               { "slot 9", 9, 1 },                { "negative slot", -1, 1 },
        { "slot as text", "x", 1 },       { "unit 0", 1, 0 },                { "unit 16", 1, 16 },
        { "unit as text", 1, "ptchsq1" },
    };

    // Not a snapshot button: the drop is judged by the properties, as the accepted drop at the end
    // shows.
    juce::TextButton stranger;

    for (const auto& c : cases)
    {
        dropSnapshot (snapshotButton (open, 3), stranger, c.slotNumber, c.unitNumber);
        EXPECT_EQ (openCallOut (open), nullptr) << c.description;
    }

    // Interest depends on both the drag description and the unit number: 5 is refused, 2 is
    // accepted, and 2 with another description is refused.
    stranger.getProperties().set ("seqidindex", 5);
    EXPECT_FALSE (snapshotButton (open, 3).isInterestedInDragSource ({ "snapshot", &stranger, {} }));
    stranger.getProperties().set ("seqidindex", 2);
    EXPECT_TRUE (snapshotButton (open, 3).isInterestedInDragSource ({ "snapshot", &stranger, {} }));
    EXPECT_FALSE (snapshotButton (open, 3).isInterestedInDragSource ({ "something else", &stranger, {} }));

    // From another pitch unit (there is none on screen, but its number is of this kind).
    dropSnapshot (snapshotButton (open, 3), stranger, 2, 2);
    auto* question = openQuestion (open);
    ASSERT_NE (question, nullptr);
    EXPECT_EQ (question->getText(), "Copy Snapshot from B into D ?");
    question->cancelButton.triggerClick();
    EXPECT_EVENTUALLY (openCallOut (open) == nullptr);
}

TEST (SnapshotCopyRegression, OkAfterTheTargetButtonIsGoneCopiesNothing)
{
    OpenEditor open;
    const auto before = open.processor->snapTree.createCopy();
    // Held by a pointer so that it can be destroyed while the question that refers to it still
    // exists.
    auto target = std::make_unique<SnapButtonBase> (3);
    // Sits in the panel like a real button, so that its deletion, not a missing editor, is what
    // must stop the copy.
    open.panel().addChildComponent (*target);
    target->setUnit (1, "p1m11_snp");

    NqConfirmWndw question (1, 1, 0, 3, *target, "Copy Snapshot from A into D ?", juce::Colours::black,
                            juce::Colours::white, juce::Colours::black, juce::Colours::white, juce::Colours::white,
                            juce::Colours::black);
    // From here the question outlives its target; OK must notice this and leave the snapshots as
    // they are.
    target.reset();
    clickAndWait (question.okButton);
    EXPECT_TRUE (open.processor->snapTree.isEquivalentTo (before));
}

TEST_F (SnapshotCopy, OkAfterTheEditorClosedCopiesNothing)
{
    dropSnapshot (snapshotButton (open, 3), snapshotButton (open, 0), 1, 1);
    auto* question = openQuestion (open);
    ASSERT_NE (question, nullptr);

    open.close();
    // Calls the handler directly, where `triggerClick` would only post a message.
    question->okButton.onClick();
    pumpMessages (20); // time for a copy that must not come
    EXPECT_TRUE (open.processor->snapTree.isEquivalentTo (before));
}

// Builds a drag whose button went down `heldMs` before the event, so that a hold time can be
// tested without waiting for it.
juce::MouseEvent dragEventHeldFor (juce::Component& button, int heldMs)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(),
             { 10.0f, 10.0f },
             juce::ModifierKeys::leftButtonModifier,
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &button,
             &button,
             now,
             { 2.0f, 2.0f },
             now - juce::RelativeTime::milliseconds (heldMs),
             1,
             true };
}

TEST (SnapshotDrag, StartsOnlyAfterTheButtonIsHeldLongerThan200ms)
{
    OpenEditor open;
    auto& button = snapshotButton (open, 0);

    // The short hold has to come first, because the properties set by a started drag stay on the
    // button.
    button.mouseDrag (dragEventHeldFor (button, 150));
    EXPECT_FALSE (button.getProperties().contains ("snapindex"));

    button.mouseDrag (dragEventHeldFor (button, 300));
    // Slot 0 is carried as number 1, the counting that a drop expects.
    EXPECT_EQ ((int) button.getProperties()["snapindex"], 1);
    EXPECT_EQ ((int) button.getProperties()["seqidindex"], 1);
}

// Learning writes to the settings file, so it is removed around each test to keep one test's
// assignment out of the next.
struct SnapshotLearnMenu : ::testing::Test
{
    SnapshotLearnMenu() { settingsfile::remove(); }
    ~SnapshotLearnMenu() override { settingsfile::remove(); }

    // Writes the map directly, without learning or saving. The processor's lock guards the map.
    void assign (int controller, const juce::String& id)
    {
        const juce::ScopedLock sl (open.processor->processorLock);
        open.processor->midiMap[(size_t) controller] = id;
    }

    juce::String assignment (int controller)
    {
        const juce::ScopedLock sl (open.processor->processorLock);
        return open.processor->midiMap[(size_t) controller];
    }

    // Texts in menu order without separators: 0 is learn, 1 is unlearn, 2 is the assigned
    // controller. Disabled items are marked, so a test sees their state too.
    juce::StringArray menuTexts()
    {
        juce::StringArray texts;
        const auto menu = snapshotButton (open, 1).buildMidiLearnMenu (*open.processor);

        for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
            if (! items.getItem().isSeparator)
                texts.add (items.getItem().text + (items.getItem().isEnabled ? "" : " (disabled)"));

        return texts;
    }

    // Runs one block of 64 samples on the calling thread with the event at its start, so its
    // direct effects are there on return. Needs `prepareToPlay` first.
    void sendController (int number, int value)
    {
        juce::AudioBuffer<float> audio (2, 64);
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::controllerEvent (1, number, value), 0);
        open.processor->processBlock (audio, midi);
    }

    OpenEditor open;
};

TEST_F (SnapshotLearnMenu, ShowsTheLowestAssignedController)
{
    EXPECT_EQ (menuTexts(), juce::StringArray ({ "Midi Learn", "Midi UnLearn", "Assigned CC: -- (disabled)" }));

    // 33 is assigned before 20, so the order of assignment cannot decide. 5 is lower than both but
    // belongs to another parameter and must be passed over.
    assign (33, "p1m11_snp");
    assign (20, "p1m11_snp");
    assign (5, "p0_swing");
    EXPECT_EQ (menuTexts()[2], "Assigned CC: 20 (disabled)");
}

// Takes learning from the menu to the saved file: arm, receive a controller, store it, then let
// the same controller move the snapshot.
TEST_F (SnapshotLearnMenu, LearnThenAControllerDrivesTheSnapshotAndIsSaved)
{
    open.processor->prepareToPlay (48000.0, 64);
    handleMidiLearnMenuResult (snapshotButton (open, 1), SnapButtonBase::learnMenuLearn);
    EXPECT_TRUE (open.processor->midiLearnArmed.load());
    EXPECT_EVENTUALLY (open.processor->isTimerRunning (NqParamBase::midiLearnTimeoutTimer));
    EXPECT_EQ (open.processor->getTimerInterval (NqParamBase::midiLearnTimeoutTimer), 10000);

    // The first controller to arrive is assigned within its block, even with value 0, and ends the
    // learning.
    sendController (7, 0);
    EXPECT_EQ (assignment (7), "p1m11_snp");
    EXPECT_FALSE (open.processor->midiLearnArmed.load());

    // The file counts controllers from 1: controller 7 is stored under "midimap8".
    EXPECT_EVENTUALLY (settingsfile::read()["midimap8"] == "p1m11_snp");

    // The top controller value reaches the last slot, so 127 selects 7.
    sendController (7, 127);
    EXPECT_EVENTUALLY ((int) open.processor->getParameterValue (snapshotParameter) == 7);
}

TEST_F (SnapshotLearnMenu, UnlearnRemovesOnlyTheLowestControllerAndDismissingDoesNothing)
{
    assign (3, "p1m11_snp");
    assign (9, "p1m11_snp");

    // 0 is the result JUCE gives for a menu closed without a choice.
    handleMidiLearnMenuResult (snapshotButton (open, 0), 0);
    EXPECT_EQ (assignment (3), "p1m11_snp");
    EXPECT_FALSE (open.processor->midiLearnArmed.load());

    handleMidiLearnMenuResult (snapshotButton (open, 0), SnapButtonBase::learnMenuUnlearn);
    EXPECT_EQ (assignment (3), "");
    EXPECT_EQ (assignment (9), "p1m11_snp");
}

// A button without a parent has no editor through which to find a processor. There is no state to
// compare, so the test passes if both calls return.
TEST (SnapshotLearnMenuRegression, AButtonOutsideAnEditorLearnsNothing)
{
    SnapButtonBase loose (0);
    loose.setUnit (1, "p1m11_snp");
    handleMidiLearnMenuResult (loose, SnapButtonBase::learnMenuLearn);
    handleMidiLearnMenuResult (loose, SnapButtonBase::learnMenuUnlearn);
    SUCCEED();
}
} // namespace

// The chord panels' note box and its keyboard popup, which the product never builds: item 0 is
// "Clear" (no note) and note n is item n + 1; what differs from the live note picker is tested
// here (item numbering, opening states, the notes written, "Clear", placement and tint).
#include "support/EditorTestSupport.h"
#include "DialogTestSupport.h"

#include "gui/pitch/NoteOctaveNaming.h"
#include "gui/unbuilt/KeyboardMenu.h"
#include "gui/unbuilt/KeyboardMenu_PopupWndw.h"

#include <gtest/gtest.h>

namespace
{
struct FirstGenerationPicker : ::testing::Test
{
    FirstGenerationPicker() { box.addNoteItems(); }

    // A popup on the box as it would open with `index` selected.
    std::unique_ptr<KeyboardMenu_PopupWndw> openOn (int index)
    {
        box.setSelectedItemIndex (index, juce::dontSendNotification);
        return std::make_unique<KeyboardMenu_PopupWndw> (box, box.getSelectedItemIndex(), box.accentColour);
    }

    static juce::TextButton* shiftButton (KeyboardMenu_PopupWndw& popup, const juce::String& caption)
    {
        for (auto& button : popup.shiftButtons)
            if (button.getButtonText() == caption)
                return &button;

        return nullptr;
    }

    notenaming::ScopedHostProgram host { "Some Host" };
    KeyboardMenu box;
};

TEST_F (FirstGenerationPicker, ItemZeroIsClearAndNoteNIsItemNPlusOne)
{
    ASSERT_EQ (box.getNumItems(), 129);
    const std::pair<int, const char*> items[] = { { 0, "Clear" }, { 1, "-C2" }, { 48, "B1" }, { 61, "C3" }, { 128, "G8" } };

    for (const auto& [index, text] : items)
    {
        EXPECT_EQ (box.getItemText (index), text) << index;
        EXPECT_EQ (box.getItemId (index), index + 1) << index;
    }

    EXPECT_EQ (box.accentColour, juce::Colour (0xff000000));
}

TEST_F (FirstGenerationPicker, OpensOnTheSelectedNoteOrOnNoneAtOctaveFive)
{
    struct Case { int index; int litPitchClass; int octave; };
    const Case cases[] = { { 0, -1, 5 }, { -1, -1, 5 }, { 1, 0, 0 }, { 48, 11, 3 }, { 61, 0, 5 }, { 128, 7, 10 } };

    for (const auto& c : cases)
    {
        auto popup = openOn (c.index);
        EXPECT_EQ (popup->keyPanel.getSelectedPitchClass(), c.litPitchClass) << c.index;
        EXPECT_EQ (popup->octaveSelector.getCurrentOctave(), c.octave) << c.index;
        EXPECT_TRUE (popup->octaveSelector.buttons[(size_t) c.octave].getToggleState()) << c.index;
    }
}

// Each press starts from `start` (an item index) and writes the item the box then shows.
TEST_F (FirstGenerationPicker, PressesWriteTheItemOfTheNotePlusOne)
{
    struct Case { int start; const char* press; int expected; };
    const Case cases[] = {
        { 60, "+1", 61 }, { 61, "-1", 60 }, { 1, "-1", 12 }, { 120, "+1", 121 },
        { 125, "+12", 125 }, { 5, "-12", 5 }, { 41, "+12", 53 }, { 41, "-12", 29 },
        { 41, "Clear", 0 }, { 0, "+1", 0 }, { 0, "-12", 0 },
    };

    for (const auto& c : cases)
    {
        auto popup = openOn (c.start);
        auto* button = shiftButton (*popup, c.press);
        ASSERT_NE (button, nullptr) << c.press;
        button->triggerClick();
        EXPECT_EVENTUALLY (box.getSelectedItemIndex() == c.expected) << c.start << " " << c.press;
    }
}

TEST_F (FirstGenerationPicker, KeysAboveTheLastNoteWriteTheLastItemAndClearLeavesNoKeyLit)
{
    auto popup = openOn (121);
    popup->keyPanel.keyOfPitchClass (11).triggerClick();
    EXPECT_EVENTUALLY (box.getSelectedItemIndex() == 128);

    popup->octaveSelector.buttons[2].triggerClick();
    EXPECT_EVENTUALLY (box.getSelectedItemIndex() == 36) << "B at octave 2";

    popup->clearNote();
    EXPECT_EQ (popup->keyPanel.getSelectedPitchClass(), -1);
    EXPECT_EQ (box.getSelectedItemIndex(), 0);
    EXPECT_EQ (box.getText(), "Clear");
}

// In an editor the popup opens against it at 0.17 x 0.35 of its size, with five visible shift
// buttons, and its keys lit in the box's accent as it is.
TEST_F (FirstGenerationPicker, OpensAgainstTheEditorTintedWithTheAccentAsItIs)
{
    OpenEditor open;
    box.accentColour = juce::Colour (0xff336699);
    box.setBounds (10, 10, 60, 14);
    open.editor->addAndMakeVisible (box);
    box.setSelectedItemIndex (41, juce::dontSendNotification);

    box.showPopup();
    ASSERT_EVENTUALLY (dialogtest::callOutContent<KeyboardMenu_PopupWndw> (*open.editor) != nullptr);
    // JUCE dismisses a call-out of a process in the background after a while: held safely.
    juce::Component::SafePointer<KeyboardMenu_PopupWndw> popup = dialogtest::callOutContent<KeyboardMenu_PopupWndw> (*open.editor);

    EXPECT_EQ (popup->getWidth(), (int) ((float) open.editor->getWidth() * 0.17f));
    EXPECT_EQ (popup->getHeight(), (int) ((float) open.editor->getHeight() * 0.35f));
    EXPECT_EQ (popup->keyPanel.keyOfPitchClass (4).findColour (juce::TextButton::buttonOnColourId), box.accentColour);

    juce::StringArray shown;

    for (auto& button : popup->shiftButtons)
        if (button.isVisible() && button.getParentComponent() == popup)
            shown.add (button.getButtonText());

    EXPECT_EQ (shown, juce::StringArray ({ "-12", "-1", "Clear", "+1", "+12" }));
    EXPECT_EQ (shiftButton (*popup, "Clear")->getTooltip(), "Clear selected note");

    shiftButton (*popup, "Clear")->triggerClick();
    EXPECT_EVENTUALLY (box.getSelectedItemIndex() == 0);

    if (popup != nullptr)
        popup->closeButton.triggerClick();

    EXPECT_EVENTUALLY (dialogtest::callOutsOn (*open.editor).isEmpty());
    open.editor->removeChildComponent (&box);
}
} // namespace

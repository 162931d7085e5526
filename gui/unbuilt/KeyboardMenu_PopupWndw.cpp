/*
 * Translates between a box's item index and a lit key plus octave. Item 0 means no note, so the
 * index goes in less one and comes back plus one.
 */
#include "gui/unbuilt/KeyboardMenu_PopupWndw.h"

#include "gui/unbuilt/KeyboardMenu.h"
#include "gui/unbuilt/KeyboardMenu_PopupWndw_KeyPanel.h"

namespace
{
constexpr int notesPerOctave = 12;
} // namespace

KeyboardMenu_PopupWndw::KeyboardMenu_PopupWndw (KeyboardMenu& ownerBox, int openedIndex, juce::Colour accent)
    : KeyboardNotePopup (std::make_unique<KeyboardMenu_PopupWndw_KeyPanel> (accent), openedIndex - 1, accent),
      owner (&ownerBox)
{
    setupShiftButton (middleSlot, "Clear", "Clear selected note", [this] { clearNote(); });
}

void KeyboardMenu_PopupWndw::clearNote()
{
    keyPanel.selectPitchClass (-1, false);
    applyNoteToComboBox();
}

void KeyboardMenu_PopupWndw::applyNoteToComboBox()
{
    // The safe pointer turns null if the box is deleted while the popup is open.
    if (owner == nullptr)
        return;

    const int pc = keyPanel.getSelectedPitchClass();
    // Key 4 in octave 5 gives 4 + 60 + 1 = item 65.
    const int index = pc < 0 ? KeyboardMenu::noNoteIndex
                             : juce::jlimit (0, KeyboardMenu::numNoteItems - 1, pc + notesPerOctave * octaveSelector.getCurrentOctave() + 1);
    owner->setSelectedItemIndex (index, juce::sendNotificationAsync);
}

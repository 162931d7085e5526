#include "gui/pitch/KeyboardMenu_PopupWndw2.h"

#include "gui/pitch/KeyboardMenu2.h"

namespace
{
constexpr int notesPerOctave = 12;
constexpr int highestNote = 127;
} // namespace

KeyboardMenu_PopupWndw2::KeyboardMenu_PopupWndw2 (KeyboardMenu2& ownerBox, int openedIndex, juce::Colour accent)
    : KeyboardNotePopup (std::make_unique<KeyboardMenu_PopupWndw_KeyPanel2> (accent), openedIndex, accent), owner (&ownerBox)
{
}

void KeyboardMenu_PopupWndw2::applyNoteToComboBox()
{
    if (owner == nullptr)
        return;

    const int pc = keyPanel.getSelectedPitchClass();
    const int note = juce::jlimit (0, highestNote, pc < 0 ? 0 : pc + notesPerOctave * octaveSelector.getCurrentOctave());
    const int id = owner->indexOfItemId (note + 1) >= 0 ? note + 1 : 0;
    owner->setSelectedId (id, juce::sendNotificationAsync);
}

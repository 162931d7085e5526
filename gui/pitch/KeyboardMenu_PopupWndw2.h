#pragma once

#include "gui/pitch/KeyboardNotePopup.h"

class KeyboardMenu2;

// The keyboard popup of a note box: keys, octave row, the shift buttons "-12", "-1", "+1", "+12"
// (the middle slot stays empty) and Close. Every press writes the resulting note into the box at
// once; a box that is gone by then is left alone.
class KeyboardMenu_PopupWndw2 : public KeyboardNotePopup
{
public:
    // openedIndex: the box's selected item index (-1 for none), lit when the popup opens.
    KeyboardMenu_PopupWndw2 (KeyboardMenu2& owner, int openedIndex, juce::Colour accent);

    // The lit key in the chosen octave (note 0 with no key lit), limited to 0..127.
    void applyNoteToComboBox() override;

private:
    juce::Component::SafePointer<KeyboardMenu2> owner;
};

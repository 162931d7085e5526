#pragma once

#include "gui/pitch/KeyboardNotePopup.h"

class KeyboardMenu;

// The chord panels' note popup: the live note picker's keys, octave row and Close, with "Clear"
// between "-1" and "+1", which turns every key off and so selects the box's "no note" item.
class KeyboardMenu_PopupWndw : public KeyboardNotePopup
{
public:
    // openedIndex: the box's selected item index; 0 (no note) or -1 (none) lights no key.
    KeyboardMenu_PopupWndw (KeyboardMenu& owner, int openedIndex, juce::Colour accent);

    // No key lit: item 0; else the lit key in the chosen octave plus one, limited to 0..128.
    void applyNoteToComboBox() override;
    void clearNote();

private:
    juce::Component::SafePointer<KeyboardMenu> owner;
};

#pragma once

#include "gui/pitch/KeyboardNoteBox.h"

// A note box whose popup is a small keyboard (KeyboardMenu_PopupWndw2), shown against the editor.
// Its owner fills the 128 note items (id = note + 1).
class KeyboardMenu2 : public KeyboardNoteBox
{
public:
    KeyboardMenu2();

private:
    PopupFrame findPopupFrame() override;
    std::unique_ptr<juce::Component> createPopup() override;
};

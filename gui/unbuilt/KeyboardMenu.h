#pragma once

#include "gui/pitch/KeyboardNoteBox.h"

// The chord panels' note box: item 0 is "Clear" (no note), item n (1..128) is note n - 1; a click
// opens its keyboard popup (KeyboardMenu_PopupWndw) against the editor, tinted with the accent as
// it is.
class KeyboardMenu : public KeyboardNoteBox
{
public:
    static constexpr int noNoteIndex = 0;
    static constexpr int numNoteItems = 129;

    KeyboardMenu();

    // "Clear", then the 128 notes named in the host's octave numbering; item ids are index + 1.
    void addNoteItems();

private:
    PopupFrame findPopupFrame() override;
    std::unique_ptr<juce::Component> createPopup() override;
};

#pragma once

#include "gui/foundation/GuiPalette.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A note box whose popup is a small keyboard (KeyboardMenu_PopupWndw2) in a call-out next to it,
// instead of a list. Its owner fills the 128 note items (id = note + firstNoteId). After each opening the box
// ignores further clicks for a second, then is ready to open again. A popup still open when the
// box goes is closed with it.
class KeyboardMenu2 : public juce::ComboBox,
                      private juce::Timer
{
public:
    static constexpr int reopenDelayMs = 1000;

    KeyboardMenu2();
    ~KeyboardMenu2() override;

    void showPopup() override;

    // Tints the popup (set by the owner).
    juce::Colour accentColour { 0xffffffff };
    int colourIndex = 0;
    // The item id of note 0; boxes with an item before the notes start their notes later.
    int firstNoteId = 1;

    // The note of the selected item; -1 when no note is selected.
    int selectedNote() const;

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::Component::SafePointer<juce::CallOutBox> popupBox;

    void timerCallback() override;
};

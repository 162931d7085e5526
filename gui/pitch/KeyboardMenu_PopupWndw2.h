#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/pitch/KeyboardMenu_OctButton.h"
#include "gui/pitch/KeyboardMenu_PopupWndw_KeyPanel2.h"
#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/SelectorToggleButtonStyles.h"

#include <array>

class KeyboardMenu2;

// The keyboard popup of a note box: keys, octave row, the shift buttons "-12", "-1", "+1", "+12"
// and Close. Every press writes the resulting note into the box at once; a box that is gone by
// then is left alone.
class KeyboardMenu_PopupWndw2 : public NqGuiBase
{
public:
    static constexpr int numShiftSlots = 5;

    // openedNote: the box's selected note (-1 for none), lit when the popup opens.
    KeyboardMenu_PopupWndw2 (KeyboardMenu2& owner, int openedNote, juce::Colour accent);
    ~KeyboardMenu_PopupWndw2() override;

    // A semitone up or down, into the next or previous octave past B or C.
    void stepNote (bool up);
    void shiftOctave (bool up);
    // The lit key in the chosen octave (note 0 with no key lit), limited to 0..127.
    void applyNoteToComboBox();

    void resized() override;
    void paint (juce::Graphics& g) override;

    KeyboardMenu_PopupWndw_KeyPanel2 keyPanel;
    KeyboardMenu_OctButton octaveSelector;
    // Slot 2 stays empty.
    std::array<juce::TextButton, numShiftSlots> shiftButtons;
    juce::TextButton closeButton { "Close" };

private:
    juce::SharedResourcePointer<NqCLAF_DirButton> shiftStyle;
    juce::SharedResourcePointer<NqCLAF_CloseButton> closeStyle;
    juce::Component::SafePointer<KeyboardMenu2> owner;

    void setupShiftButton (int slot, const juce::String& caption, const juce::String& tooltip,
                           std::function<void()> action);
    void setupCloseButton();
    void turnOnOctave (int octave);
};

#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/pitch/KeyboardMenu_OctButton.h"
#include "gui/pitch/KeyboardMenu_PopupWndw_KeyPanel2.h"
#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/SelectorToggleButtonStyles.h"

#include <array>
#include <functional>
#include <memory>

// What the keyboard popups of both note boxes share: the keys, the octave row, the row of shift
// buttons ("-12", "-1", "+1", "+12" and a middle slot of the box's own) and Close. How the lit key
// and octave become the box's item is the box's own (applyNoteToComboBox).
class KeyboardNotePopup : public NqGuiBase
{
    std::unique_ptr<KeyboardMenu_PopupWndw_KeyPanel2> ownedKeyPanel;

public:
    static constexpr int numShiftSlots = 5;
    static constexpr int middleSlot = 2;

    ~KeyboardNotePopup() override;

    // A semitone up or down, into the next or previous octave past B or C.
    void stepNote (bool up);
    void shiftOctave (bool up);
    // Writes the lit key in the chosen octave into the box at once.
    virtual void applyNoteToComboBox() = 0;

    void resized() override;
    void paint (juce::Graphics& g) override;

    KeyboardMenu_PopupWndw_KeyPanel2& keyPanel;
    KeyboardMenu_OctButton octaveSelector;
    std::array<juce::TextButton, numShiftSlots> shiftButtons;
    juce::TextButton closeButton { "Close" };

protected:
    // openedNote: the note lit at opening, below 0 for none (no key lit, octave 5).
    KeyboardNotePopup (std::unique_ptr<KeyboardMenu_PopupWndw_KeyPanel2> keys, int openedNote, juce::Colour accent);

    void setupShiftButton (int slot, const juce::String& caption, const juce::String& tooltip,
                           std::function<void()> action);

private:
    juce::SharedResourcePointer<NqCLAF_DirButton> shiftStyle;
    juce::SharedResourcePointer<NqCLAF_CloseButton> closeStyle;

    void setupCloseButton();
    void turnOnOctave (int octave);
};

#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/styles/ScaleKeyButtonStyle.h"

#include <array>

// The note picker's one-octave piano: seven white and five black keys in one radio group, each
// captioned with its note name. Pressing a key applies the note of the popup it sits in.
class KeyboardMenu_PopupWndw_KeyPanel2 : public NqGuiBase
{
public:
    static constexpr int numKeys = 12;

    explicit KeyboardMenu_PopupWndw_KeyPanel2 (juce::Colour accent);
    ~KeyboardMenu_PopupWndw_KeyPanel2() override;

    // pitchClass < 0 turns every key off; otherwise the key of pitchClass mod 12 turns on, with
    // its click (and so the note applied) when `notify` is set.
    void selectPitchClass (int pitchClass, bool notify);
    // The pitch class of the lit key, -1 when none is.
    int getSelectedPitchClass() const;
    void refreshKeyCaptions();

    // Keys in order: white C D E F G A B, then black C# D# F# G# A#.
    juce::TextButton& keyAt (int key) noexcept { return keys[(size_t) key]; }
    juce::TextButton& keyOfPitchClass (int pitchClass) noexcept;

    void resized() override;
    void paint (juce::Graphics& g) override;

private:
    juce::SharedResourcePointer<NqCLAF_ScaleKeyButton> keyStyle;
    std::array<juce::TextButton, numKeys> keys;
    const std::array<int, numKeys> pitchClasses { 0, 2, 4, 5, 7, 9, 11, 1, 3, 6, 8, 10 };

    void setupKeyButton (int key, juce::Colour accent);
};

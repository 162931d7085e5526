#pragma once

#include "gui/foundation/MappableButton.h"
#include "gui/foundation/NqGuiBase.h"
#include "gui/pitch/RadioSelection.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/SelectorToggleButtonStyles.h"

#include <array>

// The note picker's octave row: eleven radio buttons for octaves 0..10, captioned in the host's
// octave numbering, under the caption "Octave". A click picks the octave and applies the note of
// the popup it sits in.
class KeyboardMenu_OctButton : public NqGuiBase
{
public:
    static constexpr int numOctaves = 11;

    explicit KeyboardMenu_OctButton (juce::Colour onColour);
    ~KeyboardMenu_OctButton() override;

    int getCurrentOctave() const noexcept { return currentOctave; }
    // Lights octave `octave` (truncated, held within 0..10) without telling anyone.
    void setOctave (float octave);
    void applyOnColour();

    void buttonClicked (juce::Button* button) override;
    void sliderValueChanged (juce::Slider*) override;
    void timerCallback (int) override;
    void layoutChildren() override;
    void resized() override { layoutChildren(); }
    void paint (juce::Graphics& g) override;

    std::array<MappableButton, numOctaves> buttons;
    juce::Label caption;

private:
    juce::SharedResourcePointer<NqCLAF_DirButton> buttonStyle;
    juce::SharedResourcePointer<NqCLAF_Label> labelStyle;
    // Holds the octave; never shown.
    juce::Slider valueSlider;
    int currentOctave = 0;
    const juce::Colour onColour;

    void setupOctaveButton (int octave, int hostOctaveOffset);
    void setupLabel();
};

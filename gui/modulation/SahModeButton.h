#pragma once

#include "gui/foundation/MappableButton.h"
#include "gui/foundation/NqGuiBase.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/pitch/RadioSelection.h"
#include "gui/styles/SelectorToggleButtonStyles.h"

#include <array>

// The sample-and-hold mode: "Mode1" (held steps) and "Mode2" (linear glide) over the stored value
// "bsahm". A click writes at once; a change of the stored value, wherever it is made, lights its
// button 100 ms later.
class SahModeButton : public NqGuiBase
{
public:
    static constexpr int numModes = 2;
    static constexpr int reselectDelayMs = 100;

    SahModeButton();
    ~SahModeButton() override;

    void attachToState (juce::ValueTree state, const juce::String& prefix);

    int getSelectedIndex() const noexcept { return selection.getSelected(); }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback (int) override;
    void sliderValueChanged (juce::Slider*) override;
    void valueChanged (juce::Value&) override;
    void buttonClicked (juce::Button* button) override;

private:
    juce::SharedResourcePointer<NqCLAF_DirButton> buttonStyle;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    juce::Colour backgroundColour;

public:
    // Carries the stored value; never shown.
    juce::Slider valueSlider;
    std::array<MappableButton, numModes> buttons;

private:
    RadioSelection selection { valueSlider, [this] (int i) -> juce::Button& { return buttons[(size_t) i]; }, numModes };
};

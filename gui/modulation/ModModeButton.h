#pragma once

#include "gui/foundation/MappableButton.h"
#include "gui/foundation/NqGuiBase.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/pitch/RadioSelection.h"
#include "gui/styles/SelectorToggleButtonStyles.h"

#include <array>

// A modulator's engine: "LFO", "S&H" or "PLFO" over a hidden slider holding 0..2. A click writes
// the mode at once; a change made elsewhere (state load, snapshot recall) lights its button and
// reaches the editor body 100 ms later.
class ModModeButton : public NqGuiBase
{
public:
    static constexpr int numModes = 3;
    static constexpr int reselectTimer = 0;
    static constexpr int reselectDelayMs = 100;

    ModModeButton();
    ~ModModeButton() override;

    void attachToState (juce::ValueTree tree, const juce::String& prefix);
    int getCurrentMode() const noexcept { return selection.getSelected(); }
    // The stored mode as the slider holds it.
    int getStoredMode() const;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback (int timerId) override;
    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button* button) override;
    void valueChanged (juce::Value&) override;

    // Carries the stored mode; never shown.
    juce::Slider modeSlider;
    std::array<MappableButton, numModes> buttons;

private:
    juce::SharedResourcePointer<NqCLAF_DirButton> buttonStyle;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    RadioSelection selection { modeSlider, [this] (int i) -> juce::Button& { return buttons[(size_t) i]; }, numModes };
    juce::Colour backgroundColour;

    void setUpButton (int index);
    void tellOwner();
};

#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/styles/SelectorToggleButtonStyles.h"

#include <array>

// The modulator area's tab selector: "Mod1 / Mod2" .. "Mod7 / Mod8" over a hidden slider that
// holds the stored tab. Any change of the stored tab lights its button and makes the area show it.
class SeqUnitModTabButton : public juce::Component,
                            public juce::AsyncUpdater,
                            public juce::Slider::Listener,
                            public juce::Button::Listener,
                            public juce::Value::Listener
{
public:
    static constexpr int numTabs = 4;

    SeqUnitModTabButton();
    ~SeqUnitModTabButton() override;

    void attachToState (juce::ValueTree modulatorTree, const juce::String& prefix);
    void setUnitColour (juce::Colour colour);
    int getCurrentIndex() const noexcept { return currentIndex; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void handleAsyncUpdate() override;
    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button* button) override;
    void valueChanged (juce::Value&) override;

    // Carries the stored tab; never shown.
    juce::Slider tabSlider;
    std::array<juce::TextButton, numTabs> buttons;

private:
    juce::SharedResourcePointer<NqCLAF_DirButton> buttonStyle;
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    int currentIndex = 0;
    juce::Colour backgroundColour;
};

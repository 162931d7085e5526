#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/MappableButton.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/pitch/RadioSelection.h"
#include "gui/styles/NqPairOfModKnobs.h"
#include "gui/styles/SelectorToggleButtonStyles.h"

#include <array>

// A unit's play direction: six joined radio buttons ">", "<", "><1", "><2", "?", "??" for the
// stored values 0..5, with the direction's two modulation slots. A click writes at once; a change
// made elsewhere lights its button 100 ms after the last change.
class CenterDirButton : public juce::Component,
                        public juce::Button::Listener,
                        public juce::Slider::Listener,
                        public juce::Value::Listener,
                        public juce::MultiTimer
{
public:
    static constexpr int numButtons = 6;
    static constexpr int reselectDelayMs = 100;

    CenterDirButton();
    ~CenterDirButton() override;

    void attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix);
    void setColourIndex (int index);

    int getCurrentIndex() const noexcept { return selection.getSelected(); }

    void buttonClicked (juce::Button* button) override;
    void sliderValueChanged (juce::Slider*) override;
    void valueChanged (juce::Value&) override;
    void timerCallback (int) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_DirButton> buttonStyle;
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    juce::Colour background;
    int colourIndex = 0;

public:
    NqPairOfModKnobs modKnobs { 2 };
    // Carries the stored value; never shown.
    juce::Slider valueSlider;
    std::array<MappableButton, numButtons> buttons;

private:
    RadioSelection selection { valueSlider, [this] (int i) -> juce::Button& { return buttons[(size_t) i]; }, numButtons };

    void setupButton (int index);
    void colourButtons (juce::Colour on);
};

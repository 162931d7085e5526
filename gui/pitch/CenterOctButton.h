#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/MappableButton.h"
#include "gui/pitch/RadioSelection.h"
#include "gui/styles/SelectorToggleButtonStyles.h"

#include <array>

// A step's octave: five radio buttons "-2" .. "+2" for the stored values 0 .. 4. A click writes
// the value at once; a change made elsewhere lights its button 100 ms later.
class CenterOctButton : public juce::Component,
                        public juce::Slider::Listener,
                        public juce::Button::Listener,
                        public juce::Value::Listener,
                        public juce::MultiTimer
{
public:
    static constexpr int numButtons = 5;
    static constexpr int reselectDelayMs = 100;

    CenterOctButton();
    ~CenterOctButton() override;

    void attachToState (juce::ValueTree tree, const juce::String& key);

    int getSelectedIndex() const noexcept { return selection.getSelected(); }

    void paint (juce::Graphics& g) override;
    void resized() override;

    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button* button) override;
    void valueChanged (juce::Value&) override;
    void timerCallback (int timerId) override;

    // Carries the stored value; never shown.
    juce::Slider valueSlider;
    std::array<MappableButton, numButtons> buttons;

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<NqCLAF_OctButton> buttonStyle;
    RadioSelection selection { valueSlider, [this] (int i) -> juce::Button& { return buttons[(size_t) i]; }, numButtons };
    int colourIndex = 0;
    juce::Colour background;
    const std::array<const char*, numButtons> captions { "-2", "-1", "0", "+1", "+2" };

    void setUpButton (int index);
};

#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/styles/SelectorToggleButtonStyles.h"
#include "gui/foundation/MappableButton.h"
#include "gui/pitch/RadioSelection.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>

// A two-way selector of the scale section over a hidden slider attached to a host parameter: a
// click writes the parameter at once, a change from the host lights its button 100 ms later.
class ScaleTwoWaySelector : public NqGuiBase
{
public:
    void attachToParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);
    void paint (juce::Graphics& g) override;
    void refreshColours() override;

    void buttonClicked (juce::Button* clicked) override;
    void sliderValueChanged (juce::Slider*) override;
    void timerCallback (int) override;

    int getSelected() const noexcept { return selection.getSelected(); }
    MappableButton& button (int index) { return buttons[(size_t) index]; }

    static constexpr int numButtons = 2;
    static constexpr int reselectDelayMs = 100;

    // Carries the parameter's value; never shown.
    juce::Slider valueSlider;

protected:
    ScaleTwoWaySelector (const juce::StringArray& captions, juce::Colour fill);
    ~ScaleTwoWaySelector() override;

    juce::SharedResourcePointer<NqCLAF_DirButton> buttonStyle;
    juce::Colour fillColour;
    std::array<MappableButton, numButtons> buttons;
    RadioSelection selection { valueSlider, [this] (int i) -> juce::Button& { return buttons[(size_t) i]; }, numButtons };
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;

    void colourButtons (juce::Colour on, juce::Colour off, juce::Colour textOff, juce::Colour textOn);
};

// "Type1" / "Type2" on "p8_scale_type", side by side. The scale section gives it no size.
class ScaleModeButton : public ScaleTwoWaySelector
{
public:
    ScaleModeButton();
    void resized() override;
};

// "TP > Scale" / "Scale > TP" on "p8_scale_order", stacked: whether the transposition comes
// before or after the scale.
class TpScaleOrderButton : public ScaleTwoWaySelector
{
public:
    TpScaleOrderButton();
    void resized() override;
};

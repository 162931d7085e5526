#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/pitch/RadioSelection.h"
#include "gui/pitch/SnapButtonBase.h"
#include "gui/styles/SelectorToggleButtonStyles.h"

#include <juce_audio_processors/juce_audio_processors.h>

// A unit's snapshot selector: eight radio buttons A .. H tied to the unit's snapshot host
// parameter through a hidden slider. A click selects through the parameter; a change of the
// parameter (host automation included) lights its button 100 ms later.
class SnapButton : public NqGuiBase
{
public:
    static constexpr int numButtons = SnapButtonBase::numSlots;
    static constexpr int reselectDelayMs = 100;

    SnapButton();
    ~SnapButton() override;

    // A column instead of a row.
    void setVerticalLayout();
    void attachSnapshotParameter (int unitNumber, juce::AudioProcessorValueTreeState& state,
                                  const juce::String& parameterId);
    void applyColours (juce::Colour backgroundColour, juce::Colour outline, juce::Colour on, juce::Colour off,
                       juce::Colour textOn, juce::Colour textOff, float fontSize);
    void refreshColours() override;

    int getCurrentIndex() const noexcept { return selection.getSelected(); }

    void buttonClicked (juce::Button* button) override;
    void sliderValueChanged (juce::Slider*) override;
    void timerCallback (int timerId) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_SnapButton> buttonStyle;
    bool vertical = false;
    juce::Colour background { 0xff202020 };

public:
    // Carries the parameter's value; never shown.
    juce::Slider valueSlider;
    juce::OwnedArray<SnapButtonBase> buttons;

private:
    RadioSelection selection { valueSlider, [this] (int i) -> juce::Button& { return *buttons[i]; }, numButtons };
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;

    void setUpSlotButton (int index);
};

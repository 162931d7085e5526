#pragma once

#include "gui/foundation/MappableButton.h"
#include "gui/pitch/RadioSelection.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <vector>

// One row of radio buttons over a hidden slider (the selectors of the unit panels that this edition
// never builds): the buttons share the width equally, centred, inside a margin; turning a button on
// writes its number into the slider (and through its attachment to a host parameter); a change of
// the slider lights its button 100 ms later.
class RadioButtonRow : private juce::Slider::Listener,
                       private juce::Button::Listener,
                       private juce::Timer
{
public:
    static constexpr int reselectDelayMs = 100;

    RadioButtonRow (juce::Component& owner, const juce::StringArray& captions, int margin, juce::LookAndFeel& style);
    ~RadioButtonRow() override;

    void layout (juce::Rectangle<int> bounds);
    // Joined buttons of one width from x = 1 + (innerWidth - count x buttonWidth - spare) / 2, each
    // next one buttonWidth + 1 further right.
    void placeJoined (int innerWidth, int buttonWidth, int spare, int y, int height);
    void attachToParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);

    int getSelected() const noexcept { return selection.getSelected(); }
    MappableButton& button (int index) { return *buttons[(size_t) index]; }
    int size() const noexcept { return (int) buttons.size(); }

    juce::Slider valueSlider;
    // Some selectors keep re-reading the slider every 100 ms once a change has started the timer.
    bool keepsReselecting = false;

private:
    std::vector<std::unique_ptr<MappableButton>> buttons;
    RadioSelection selection;
    const int margin;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;

    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button* button) override;
    void timerCallback() override;
};

#pragma once

#include "gui/foundation/MappableButton.h"
#include "gui/foundation/NqGuiBase.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/pitch/RadioSelection.h"
#include "gui/styles/ModulatorButtonStyles.h"

#include <array>

// The LFO waveform: eight radio buttons "Sin" .. "Rnd" over the stored value "bwf" (0..7). A
// change of the stored value, from a click, a preset or a snapshot, lights its button on the next
// message-loop turn and redraws the LFO display.
class LFO_WaveformButton : public NqGuiBase
{
public:
    static constexpr int numWaveforms = 8;

    LFO_WaveformButton();
    ~LFO_WaveformButton() override;

    void attachToState (juce::ValueTree state, const juce::String& prefix);
    void setAccentColour (juce::Colour colour);

    int getSelectedIndex() const noexcept { return selection.getSelected(); }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void handleAsyncUpdate() override;
    void buttonClicked (juce::Button* button) override;
    void valueChanged (juce::Value&) override;

private:
    juce::SharedResourcePointer<NqCLAF_WaveformButton> buttonStyle;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    juce::Colour backgroundColour;

public:
    std::array<MappableButton, numWaveforms> buttons;
    // Carries the stored value; never shown.
    juce::Slider valueSlider;

private:
    RadioSelection selection { valueSlider, [this] (int i) -> juce::Button& { return buttons[(size_t) i]; }, numWaveforms };

    void setUpButton (int index);
};

#pragma once

#include "gui/foundation/FxKnob.h"
#include "gui/foundation/NqGuiBase.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/SwingKnobStyle.h"

#include <juce_audio_processors/juce_audio_processors.h>

// Base of the bottom panel's knob panels (swing, global octave and transpose). Each knob is drawn
// by the swing knob style with the caption of its name and is attached to a host parameter, so
// host automation moves it, it takes the parameter's range and step, and a double-click returns it
// to the parameter's default. The panel owns its knobs, declared before their attachments so that
// the attachments go first.
class GlobalKnobPanel : public NqGuiBase
{
public:
    void paint (juce::Graphics& g) override;
    void refreshColours() override;

    // The knobs' thumb colour at a colour index: the parameter-unit colour, lightened.
    juce::Colour thumbColour() const;

protected:
    GlobalKnobPanel();

    // Builds, sets up and attaches one knob; the reference stays valid for the panel's lifetime.
    FxKnob& addKnob (const juce::String& name, const juce::String& tooltip,
                     juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);

private:
    juce::SharedResourcePointer<NqCLAF_SwingKnob> knobStyle;
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
    juce::OwnedArray<FxKnob> knobs;
    std::vector<std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>> attachments;

    void applyKnobColours (FxKnob& knob, juce::Colour text);
};

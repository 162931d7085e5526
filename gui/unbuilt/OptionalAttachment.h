#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// Replaces a control's host-parameter attachment; leaves the control unattached, keeping its own
// value, when the id names no parameter.
template <typename Attachment, typename Control>
void attachWhenPresent (std::unique_ptr<Attachment>& attachment, juce::AudioProcessorValueTreeState& state,
                        const juce::String& parameterId, Control& control)
{
    attachment.reset();

    if (state.getParameter (parameterId) != nullptr)
        attachment = std::make_unique<Attachment> (state, parameterId, control);
}

#pragma once

#include "testhost/ReportLine.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <mutex>
#include <vector>

// What a hosted plug-in tells its host besides its audio and MIDI: a parameter value that changed
// (the plug-in's own changes, and a host's automation as the host hears it back) and a request to
// read its display again (JUCE's updateHostDisplay). The plug-in may tell it on any thread; the
// notices wait here until the message thread takes them.
class HostNotices : public juce::AudioProcessorListener
{
public:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int parameterIndex, float newValue) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override;

    // The notices since the last call, in order, as report lines of the kind "notice" without the
    // instance and step fields.
    std::vector<ReportLine> take();

private:
    std::mutex mutex;
    std::vector<ReportLine> pending;

    void add (ReportLine line);
};

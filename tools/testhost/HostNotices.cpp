/*
 * Turns a plug-in's listener callbacks into report lines and queues them until take() empties the
 * queue. The callbacks build their line before add() locks the mutex, so the plug-in's thread
 * holds the lock just for the push.
 */
#include "testhost/HostNotices.h"

void HostNotices::audioProcessorParameterChanged (juce::AudioProcessor*, int parameterIndex, float newValue)
{
    add (ReportLine { "notice" }
             .with ("what", "parameter")
             .with ("index", juce::String (parameterIndex))
             .with ("value", juce::String (newValue, 7)));
}

void HostNotices::audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details)
{
    add (ReportLine { "notice" }
             .with ("what", "display")
             .with ("latency", details.latencyChanged ? "yes" : "no")
             .with ("parameterinfo", details.parameterInfoChanged ? "yes" : "no")
             .with ("program", details.programChanged ? "yes" : "no")
             .with ("nonparameterstate", details.nonParameterStateChanged ? "yes" : "no"));
}

std::vector<ReportLine> HostNotices::take()
{
    const std::lock_guard<std::mutex> lock (mutex);
    auto taken = std::move (pending);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before new
    // notices are added.
    pending.clear();
    return taken;
}

void HostNotices::add (ReportLine line)
{
    const std::lock_guard<std::mutex> lock (mutex);
    pending.push_back (std::move (line));
}

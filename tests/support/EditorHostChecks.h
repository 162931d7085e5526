#pragma once

// What the editor host tests check in a report: that the run finished, the notes it played and
// what its screenshots show.
#include "support/EditorHost.h"

#include <algorithm>

inline ::testing::AssertionResult ran (const EditorReport& report)
{
    if (report.succeeded())
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << "exit code " << report.exitCode << "; the test host printed:\n"
                                         << report.output;
}

inline std::vector<TimedMidiEvent> noteOnsOf (const std::vector<TimedMidiEvent>& events)
{
    std::vector<TimedMidiEvent> found;
    std::copy_if (events.begin(), events.end(), std::back_inserter (found),
                  [] (const TimedMidiEvent& e) { return e.message.isNoteOn(); });
    return found;
}

inline int noteOns (const std::vector<TimedMidiEvent>& events) { return (int) noteOnsOf (events).size(); }

inline int brightPixels (const juce::Image& image, juce::Rectangle<int> area, float threshold = 0.5f)
{
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += image.getPixelAt (x, y).getPerceivedBrightness() > threshold ? 1 : 0;

    return count;
}

// The screenshot of the run whose file name ends with `name`; invalid when there is none.
inline juce::Image shot (const EditorReport& report, const juce::String& name)
{
    for (const auto& line : report.all ("shot"))
        if (line["file"].endsWith (name))
            return EditorReport::loadShot (line);

    return {};
}

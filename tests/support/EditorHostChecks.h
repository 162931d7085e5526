#pragma once

// What the editor host tests check in a report: that the run finished, the notes it played and
// what its screenshots show.
#include "support/EditorHost.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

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

// The note numbers of the note-ons, in order.
inline std::vector<int> noteNumbersOf (const std::vector<TimedMidiEvent>& events)
{
    std::vector<int> numbers;

    for (const auto& e : noteOnsOf (events))
        numbers.push_back (e.message.getNoteNumber());

    return numbers;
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

// The MIDI written by the `index`-th "play" step (from 0) of instance 1; empty when there is none.
inline std::vector<TimedMidiEvent> playedEvents (const EditorReport& report, size_t index)
{
    const auto plays = report.all ("play", 1);
    return index < plays.size() ? report.events (1, plays[index].getInt ("step")) : std::vector<TimedMidiEvent> {};
}

// How many pixels of `area` differ between two screenshots by more than `tolerance` in a colour
// channel (a partial redraw may round an edge pixel differently).
inline int differingPixels (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area, int tolerance = 8)
{
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
    {
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            const bool differs = std::abs (p.getRed() - q.getRed()) > tolerance
                              || std::abs (p.getGreen() - q.getGreen()) > tolerance
                              || std::abs (p.getBlue() - q.getBlue()) > tolerance;
            count += differs ? 1 : 0;
        }
    }

    return count;
}

// Writes the plug-in's default state, changed by `edit`, as the chunk file `name` for "load-chunk".
inline ::testing::AssertionResult writeEditedDefaultChunk (const EditorHostRun& host, const juce::String& name,
                                                           const std::function<void (juce::XmlElement&)>& edit)
{
    const auto report = host.run ("save-chunk default.chunk");

    if (! report.succeeded())
        return ran (report);

    auto document = readChunkDocument (host.file ("default.chunk"));

    if (document == nullptr)
        return ::testing::AssertionFailure() << "the default chunk holds no document";

    edit (*document);
    writeChunkDocument (*document, host.file (name));
    return ::testing::AssertionSuccess();
}

// The "area=X,Y,W,H" option of a script step ("shot-changed") for a rectangle of editor pixels,
// with a blank before it.
inline juce::String areaOption (juce::Rectangle<int> area)
{
    return " area=" + juce::String (area.getX()) + "," + juce::String (area.getY()) + "," + juce::String (area.getWidth()) + ","
           + juce::String (area.getHeight());
}

// Four steps that load a chunk file into the open editor and wait until `area` shows it: drawn,
// then different from before the load and quiet (a click after them meets the loaded state, as
// a user's would). The shots are "before-CHUNK.png" and "CHUNK.png".
inline juce::String loadShownSteps (const juce::String& chunk, juce::Rectangle<int> area)
{
    return " settle shot before-" + chunk + ".png load-chunk " + chunk + " shot-changed " + chunk + ".png before-" + chunk + ".png"
           + areaOption (area) + " ";
}

#include "engine/MidiFileExport.h"

#include "engine/MidiRecorderTrack.h"

namespace
{
constexpr int midiFileFormat = 1;
constexpr int trackNameMetaType = 3;
} // namespace

juce::MidiFile makeRecorderMidiFile (const juce::MidiMessageSequence& take)
{
    // A sequence inserts an event after every event with the same time, so the name follows the
    // take's tempo (and any note) at tick 0.
    auto track = take;
    track.addEvent (juce::MidiMessage::textMetaEvent (trackNameMetaType, "MidiRec"), 0.0);

    juce::MidiFile file;
    file.setTicksPerQuarterNote ((int) MidiRecorderTrack::ticksPerQuarter);
    file.addTrack (track);
    return file;
}

bool writeRecorderMidiFile (const juce::MidiMessageSequence& take, juce::OutputStream& out)
{
    return makeRecorderMidiFile (take).writeTo (out, midiFileFormat);
}

bool exportRecorderTrack (const MidiRecorderTrack& track, const juce::File& file)
{
    const auto take = track.copyPublished();

    if (file.exists() && ! file.deleteFile())
        return false;

    juce::FileOutputStream out (file);
    return out.openedOk() && writeRecorderMidiFile (take, out) && (out.flush(), out.getStatus().wasOk());
}

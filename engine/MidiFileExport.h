#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

class MidiRecorderTrack;

// A recorder take as a standard MIDI file: format 1, one track, 960 ticks per quarter note. The
// take's events (times in ticks, the tempo at tick 0 first) with the track-name event "MidiRec"
// after every event at tick 0, then the end of the track.
juce::MidiFile makeRecorderMidiFile (const juce::MidiMessageSequence& take);

bool writeRecorderMidiFile (const juce::MidiMessageSequence& take, juce::OutputStream& out);

// Writes the track's published take to `file`, replacing an existing file. Message thread.
bool exportRecorderTrack (const MidiRecorderTrack& track, const juce::File& file);

#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

class MidiRecorderTrack;

// A recorder take as a standard MIDI file: format 1, one track, 960 ticks per quarter note, a
// track-name event "MidiRec" at time 0 followed by the take's events (times in ticks).
juce::MidiFile makeRecorderMidiFile (const juce::MidiMessageSequence& take);

bool writeRecorderMidiFile (const juce::MidiMessageSequence& take, juce::OutputStream& out);

// Writes the track's published take to `file`, replacing an existing file. Message thread.
bool exportRecorderTrack (const MidiRecorderTrack& track, const juce::File& file);

#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

class Marlov3GlobalData;

// One recorder track: records a take of the generated MIDI at 960 ticks per quarter note.
// Stand-in until the recorder is built: it records nothing.
class MidiRecorderTrack
{
public:
    MidiRecorderTrack (Marlov3GlobalData* global, int trackIndex);

    void prepare (const juce::dsp::ProcessSpec& spec);
    void setTempo (double bpm);
    void reset();
    void recordBlock (const juce::MidiBuffer& trackBuffer, double ppq, int numSamples);

private:
    Marlov3GlobalData* globalModel;
    int index;
};

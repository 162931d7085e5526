#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

class Marlov3GlobalData;

// Records one take of the generated MIDI, "p0_recleng" bars of playing time long, at 960 ticks
// per quarter note, and publishes it when it is complete. Track 0 records every note, tracks
// 1..4 the units assigned to them. Recording runs on the audio thread and may allocate one
// event per recorded message; the published take is handed over under a lock that the audio
// thread only tries.
class MidiRecorderTrack
{
public:
    static constexpr double ticksPerQuarter = 960.0;
    static constexpr double ticksPerBar = 4.0 * ticksPerQuarter;
    static constexpr int maxBars = 128;

    MidiRecorderTrack (Marlov3GlobalData* global, int trackIndex);

    void prepare (const juce::dsp::ProcessSpec& spec);
    void setTempo (double bpm);

    // Starts a take when the track is armed; marks the track as recording either way.
    void reset();

    // Appends the block's messages (sample offsets within the block) to a running take, ends it
    // at its end tick and publishes it on the block after that.
    void recordBlock (const juce::MidiBuffer& trackBuffer, double ppq, int numSamples);

    // The last complete take, times in ticks. Message thread.
    juce::MidiMessageSequence copyPublished() const;

    int getTrackIndex() const noexcept { return trackIndex; }

private:
    void startTake();
    bool tryPublish();
    void alignPositionToBeat (double ppq);
    void addUnlessLate (const juce::MidiMessage& message, double tick);
    void endTake();
    void setRecording (bool isRecording);
    void updateTicksPerSample();
    int takeLengthInBars() const;

    double sampleRate = 0.0;
    double tempo = 10.0;
    const int trackIndex;
    bool takeFinishing = false;
    bool takeRunning = false;
    juce::MidiMessageSequence take, published;
    int position = 0;
    double ticksPerSample = 0.0;
    double lastNoteOnTick = 0.0;
    double endTick = 0.0;
    Marlov3GlobalData* global;

    juce::CriticalSection publishLock;

    JUCE_DECLARE_NON_COPYABLE (MidiRecorderTrack)
};

#pragma once

#include "engine/ChrSequencer.h"
#include "engine/CurveTables.h"
#include "engine/LazyModulationChannels.h"
#include "engine/MidiRecorderTrack.h"
#include "engine/NoteEvent.h"
#include "engine/PitchSeqRunner.h"
#include "engine/SwingWarp.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include <array>

class Marlov3GlobalData;
class CtrPtchSqData;
class CtrPrmSqData;
class CtrCcSqData;
class CtrOctSqData;
class CtrCcRackData;
class LfoData;
class MacroData;
class ScaleData;
class ChordData;

// The sequencer that the processor runs once per block on the audio thread: follows the host
// transport, runs pitch unit 1 and writes its notes into the block's MIDI output.
class MainEngine
{
public:
    static constexpr int numRecorderTracks = 5;
    static constexpr int numAssignableTracks = 4;

    using SoundingLists = std::array<SoundingNoteList, numNoteUnits>;
    using TrackBuffers = std::array<juce::MidiBuffer, numRecorderTracks>;
    using TrackUnitLists = std::array<FixedList<int, 4>, numAssignableTracks>;

    MainEngine (Marlov3GlobalData* global, CtrPtchSqData* pitch, CtrPrmSqData* param, CtrCcSqData* cc,
                CtrOctSqData* octTp, CtrCcRackData* ccRack, LfoData* lfo, MacroData* macro,
                ScaleData* scale, ChordData* chord);

    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset();

    // One block. The engine does not read `inMidi`.
    void process (const juce::MidiBuffer& inMidi, juce::MidiBuffer& outMidi,
                  const juce::Optional<juce::AudioPlayHead::PositionInfo>& position, int numSamples);

    // Start only on a beat (Logic and Steinberg hosts).
    void setAlignedStart (bool shouldAlign) noexcept { alignedStart = shouldAlign; }
    bool isAlignedStart() const noexcept             { return alignedStart; }

    // Whether a block may be run in sub-blocks so that short steps are not lost (on by default).
    void setSubBlocking (bool allowed) noexcept { subBlocking = allowed; }

    void setModulationSourceBlock (juce::dsp::AudioBlock<float> block) noexcept { modulationSources = block; }

    // Ends every sounding note at `sample` and forgets it (a stop, or the host bypassing us).
    void endSoundingNotes (juce::MidiBuffer& outMidi, int sample);

    // Recorder track 0..4 (clamped), whose published take the MIDI-file export copies.
    const MidiRecorderTrack& getRecorderTrack (int track) const noexcept
    {
        return *recorderTracks[(size_t) juce::jlimit (0, numRecorderTracks - 1, track)];
    }

    // Sum of up to two modulation sources (1..16; others read 0) at one sample of the block, or
    // their block maxima when `sampleIndex` is negative; clamped to -0.999999..0.999999. Samples
    // that `lazy` left unwritten are written before they are read.
    static float sampleModulation (const juce::dsp::AudioBlock<float>& block, int source1, float depth1,
                                   int source2, float depth2, int numSamples, int sampleIndex,
                                   const LazyModulationChannels* lazy) noexcept;

    // Adds the modulation of the global octave and transpose fields.
    void applyGlobalTransposeModulation (const juce::dsp::AudioBlock<float>& block, int& octaveSemitones,
                                         int& transpose, const IntFieldRecord& octave,
                                         const IntFieldRecord& transposeField, int numSamples) const noexcept;

    // Note output: new notes to note-ons (with ties and replacements), then the count-down.
    void emitNoteEvents (SoundingLists& lists, juce::MidiBuffer& outMidi, TrackBuffers& buffers,
                         const TrackUnitLists& unitLists, NewNoteList& notes, int numSamples, int blockOffset);
    void emitNoteOffs (SoundingLists& lists, juce::MidiBuffer& outMidi, TrackBuffers& buffers,
                       const TrackUnitLists& unitLists, const std::array<bool, numNoteUnits>& unitOn,
                       int numSamples, int blockOffset);

private:
    struct Transport
    {
        bool playing = false;
        double ppq = 0.0;
        bool looping = false;
        double loopStart = 0.0, loopEnd = 0.0;
    };

    Transport readTransport (const juce::Optional<juce::AudioPlayHead::PositionInfo>& position) const noexcept;
    void followTempo (const juce::AudioPlayHead::PositionInfo& position);
    bool passesAlignedStart (double ppq) noexcept;
    void clearRecordingFlags (bool stopping) noexcept;
    void handleStoppedBlock (juce::MidiBuffer& outMidi, int numSamples);
    void runPlayingBlock (juce::MidiBuffer& outMidi, const Transport& transport, int blockOffset, int numSamples);
    int findLoopJump (const Transport& transport, int numSamples);
    void rebuildTrackUnitLists() noexcept;
    void sendToTracks (const juce::MidiMessage& message, int unitNumber, int sample, TrackBuffers& buffers,
                       const TrackUnitLists& unitLists);
    double sampleRate() const noexcept { return spec.sampleRate; }

    juce::dsp::ProcessSpec spec { 1000.0, 10, 2 };
    bool alignedStart = false;
    bool subBlocking = true;
    bool waitingForStart = true;
    bool nearLoopEnd = false;
    bool wasStopped = true;
    double lastPpq = -1.0;

    const juce::SharedResourcePointer<CurveTables> curveTables;
    PitchSeqRunner pitchRunner;
    Marlov3GlobalData* globalModel;
    ChrSequencer snapshotSequencer;
    ChrSequencer::Overrides snapshotOverrides;
    juce::dsp::AudioBlock<float> modulationSources;

    NewNoteList newNotes;
    SoundingLists soundingNotes;
    std::array<bool, numNoteUnits> unitOnFlags {};
    SwingWarp swingWarp;
    bool recordingActive = false;
    std::array<std::unique_ptr<MidiRecorderTrack>, numRecorderTracks> recorderTracks;
    TrackBuffers trackBuffers;
    TrackUnitLists trackUnitLists;
};

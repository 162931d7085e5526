#pragma once

#include "core/FieldRecord.h"
#include "core/NqDataModelBase.h"
#include "core/ParameterIndex.h"

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <vector>

// Values that belong to no unit ("p0_" + key), plus state that every engine part can reach:
// transport fields, the current-step table, recorder flags and captured chord notes.
class Marlov3GlobalData : public NqDataModelBase
{
public:
    static constexpr int numTargetUnits = 13;
    static constexpr int numPitchUnits = 4;
    static constexpr int numRecorderTracks = 5;
    static constexpr int numAssignableTracks = 4;
    static constexpr int numTrackUnits = 10;
    static constexpr int numChordRows = 8;
    static constexpr int numChordColumns = 16;
    static constexpr int numChordTargets = 15;

    Marlov3GlobalData();

    void buildParameterIndex() override;
    void setParameter (const juce::String& name, float x) override;

    // Rebuilds `activeUnits` from the "ctstate" text ("CT:" then unit numbers x 100).
    void setActiveUnits (const juce::String& text);

    // Transport, written by the engine.
    juce::dsp::ProcessSpec processSpec { 0.0, 0, 0 };
    RelaxedAtomic<double> ppq { -1.0 };
    RelaxedAtomic<double> tempo { 60.0 };
    RelaxedAtomic<double> inverseTempo { 1.0 / 60.0 };
    RelaxedAtomic<bool> playing { false };
    RelaxedAtomic<double> samplesPerBeat { 0.0 };

    RelaxedAtomic<int32_t> gch { 1 };
    FloatFieldRecord swing { 0.0f };
    std::array<RelaxedAtomic<bool>, numTargetUnits> swgtar;
    std::array<RelaxedAtomic<int32_t>, numTargetUnits> currentStep;
    IntFieldRecord goct { 0 };
    IntFieldRecord gtp { 0 };
    std::array<RelaxedAtomic<bool>, numPitchUnits> gocttptar;
    // One-shot requests raised by the host parameters and taken by the engine at its next block:
    // raised with release order, taken by an exchange with acquire order.
    HandOffAtomic<bool> clockResetRequested { false };
    HandOffAtomic<bool> clockResyncRequested { false };
    std::array<RelaxedAtomic<bool>, numTargetUnits> rebtntar;
    RelaxedAtomic<int32_t> recleng { 1 };

    // Recorder flags, per recorder track, polled by the recorder panel.
    std::array<HandOffAtomic<bool>, numRecorderTracks> arm, hasData, recording;
    std::array<std::array<RelaxedAtomic<bool>, numTrackUnits>, numAssignableTracks> trackUnits;
    HandOffAtomic<bool> track0Changed { false };
    RelaxedAtomic<int32_t> recorderPosition { 0 };

    RelaxedAtomic<bool> midimute { false };
    RelaxedAtomic<bool> midithru { false };
    RelaxedAtomic<bool> midichlock { false };
    RelaxedAtomic<bool> scalelock { false };

    // Chord capture: appended on the audio thread and drained on the message thread, both
    // under the processor's lock.
    RelaxedAtomic<bool> capturePending { false };
    std::vector<int32_t> capturedNotes;

    // Snapshot step sequencer grid.
    RelaxedAtomic<bool> chrpwr { false };
    RelaxedAtomic<int32_t> chrsize { 4 };
    RelaxedAtomic<int32_t> chrspd { 2 };
    std::array<std::array<RelaxedAtomic<int32_t>, numChordColumns>, numChordRows> chrt;
    std::array<RelaxedAtomic<int32_t>, numChordTargets> chrtar;
    RelaxedAtomic<int32_t> chrColumn { -1 };

    std::vector<int32_t> activeUnits;
    std::atomic<bool> activeUnitsReady { true };

private:
    ParameterIndex parameterIndex;
};

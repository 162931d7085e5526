#pragma once

#include "core/FieldRecord.h"
#include "core/NqDataModelBase.h"
#include "core/ParameterIndex.h"

#include <juce_data_structures/juce_data_structures.h>

#include <array>

// One modulator's settings plus the monitor fields the engine writes while it runs. Every field
// is a relaxed atomic: the editor writes single fields while the audio thread reads them.
struct ModulatorRecord
{
    static constexpr int numWeights = 8;

    // Mode numbers of `mode`.
    static constexpr int lfoMode = 0;
    static constexpr int sampleAndHoldMode = 1;
    static constexpr int probabilityMode = 2;

    static constexpr int maxMode = 2;
    static constexpr int maxSahMode = 1;
    static constexpr int maxWaveform = 7;

    ModulatorRecord() noexcept;

    RelaxedAtomic<bool> power { false };
    RelaxedAtomic<int32_t> mode { lfoMode };
    RelaxedAtomic<int32_t> sahMode { 0 };       // 0 steps, 1 linear glide to the next value
    RelaxedAtomic<int32_t> waveform { 0 };
    RelaxedAtomic<bool> bipolar { false };
    RelaxedAtomic<bool> sync { false };
    RelaxedAtomic<int32_t> clockType { 0 };     // synced rate: 0 normal, 1 triplet, 2 dotted
    RelaxedAtomic<bool> phaseInvert { false };
    RelaxedAtomic<bool> exponent { false };
    RelaxedAtomic<bool> saturate { false };

    IntFieldRecord ksr { 8 };       // synced cycle length: 0 = 128 bars .. 13 = 1/64 bar
    FloatFieldRecord kfr { 0.5f };  // free rate 0..1
    FloatFieldRecord kph { 0.0f };  // phase offset in cycles
    FloatFieldRecord kos { 0.5f };  // offset, 0.5 = none
    FloatFieldRecord ksm { 0.0f };  // smoothing
    FloatFieldRecord klv { 1.0f };  // level

    // Set by every weight write; the engine rereads the weights when it finds it set.
    RelaxedAtomic<bool> probabilityChanged { true };
    std::array<RelaxedAtomic<float>, numWeights> prb;

    // The fields the editor's displays show. The audio thread is their only writer and publishes
    // them through the publish functions, so a reader on another thread gets one written set.
    RelaxedAtomic<float> outputMonitor { 0.0f };
    RelaxedAtomic<float> heldMonitor { 0.5f };
    RelaxedAtomic<int32_t> probabilityStepMonitor { 0 };

    struct Monitor
    {
        float output = 0.0f, held = 0.5f;
        int32_t slot = 0;
    };

    void publishOutput (float output) noexcept;
    void publishHeldAndOutput (float held, float output) noexcept;
    void publishSlot (int32_t slot) noexcept;

    // False when the writer was busy through every try (the caller skips one refresh).
    bool readMonitor (Monitor& out) const noexcept;

private:
    // Odd while a set is being written.
    RelaxedAtomic<uint32_t> monitorSequence { 0 };

    template <typename Write>
    void publish (Write&& write) noexcept;
};

// The eight modulators (MOD1..MOD8) of one unit and snapshot.
using ModulatorSet = std::array<ModulatorRecord, 8>;

// The modulators of every unit (unit numbers 1..15) and snapshot.
class LfoData : public NqDataModelBase,
                private juce::Value::Listener
{
public:
    static constexpr int numUnits = 15;
    static constexpr int numModulators = 8;
    static constexpr int knobSlots = 2;

    LfoData();
    ~LfoData() override;

    void buildParameterIndex() override;

    // Stores one value addressed as "p6m" + kind + unit + modulator + "_" + key into the
    // addressed unit's current snapshot.
    void setParameter (const juce::String& name, float x) override;

    // Copies a whole set within one unit kind (0 pitch, 1 parameter, 2 CC, 3 octave/transpose,
    // 4 CC rack); source and destination may be the same.
    void copyModulationSnapshot (int kind, int sourceUnit, int destinationUnit,
                                 int sourceSnapshot, int destinationSnapshot) override;

    // The current snapshot of a unit (0..14) as the audio thread may read it, always 0..7.
    int currentSnapshotOf (int flatUnit) const noexcept;

    // Indexed [unit number - 1][snapshot 0..7].
    std::array<std::array<ModulatorSet, numSnapshots>, numUnits> records;

    // Set by every write of a bipolar switch; polled and cleared by the processor.
    std::atomic<bool> bipolarChanged { false };

    // Per unit number 1..15 (index 0..14): the unit's current snapshot, shared with its unit model.
    std::array<juce::Value, numUnits> currentSnapshot;

    const juce::String slotSuffixSource { "_ms" };
    const juce::String slotSuffixDepth { "_md" };

private:
    void valueChanged (juce::Value&) override;
    void refreshSnapshotMirrors();

    static void storeByIndex (ModulatorRecord& record, int index, float x);
    static int flatUnitOf (int kind, int unitDigit) noexcept;

    // Message-thread mirrors of `currentSnapshot` that the audio thread reads.
    std::array<RelaxedAtomic<int32_t>, numUnits> currentSnapshotMirror;

    ParameterIndex parameterIndex;
};

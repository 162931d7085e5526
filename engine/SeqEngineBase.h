#pragma once

#include "core/FieldRecord.h"
#include "engine/CurveTables.h"
#include "engine/FixedList.h"
#include "engine/ModulationRunner.h"
#include "engine/StepClock.h"
#include "gui/foundation/NameTables.h"

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <random>

class ChordData;
class LfoData;
class Marlov3GlobalData;
class ScaleData;

// A double-ended queue of step offsets within the window (at most 32), with its room reserved.
class StepQueue
{
public:
    void clear() noexcept                { head = 0; count = 0; }
    bool empty() const noexcept          { return count == 0; }
    int size() const noexcept            { return count; }
    void push_back (int value) noexcept;
    int pop_front() noexcept;
    int pop_back() noexcept;
    void fillAscending (int size) noexcept;

    template <typename Generator>
    void shuffle (Generator& generator)
    {
        for (int i = count - 1; i > 0; --i)
            std::swap (at (i), at (std::uniform_int_distribution<int> (0, i) (generator)));
    }

private:
    int& at (int i) noexcept { return values[(size_t) ((head + i) % capacity)]; }

    static constexpr int capacity = 32;
    std::array<int, capacity> values {};
    int head = 0, count = 0;
};

// The base of a unit's step sequencer engine: its clock and phase ramp, the order in which the
// steps of the window are played, the modulation of step and unit values, and the scale mapping.
class SeqEngineBase
{
public:
    static constexpr int numSteps = 32;
    static constexpr double stepScale = 15.995;

    SeqEngineBase (Marlov3GlobalData* global, ScaleData* scale, ChordData* chord, LfoData* lfo);
    virtual ~SeqEngineBase();

    // Spec into the clock and runner, ramp storage for the largest block.
    void prepareBase (const juce::dsp::ProcessSpec& spec);

    void clearStepQueues() noexcept;

    // Maps a note through the scale table (transpose before or after, as the scale's order says);
    // -1 means no note.
    void quantiseToScale (int& note, int transpose) const noexcept;

    void rebuildStepOrder() noexcept;
    void shuffleStepOrder (int size);
    static bool isStepInWindow (int step, int start, int size) noexcept;

    // Picks `chosenStep` from the window by the play direction; -1 when nothing can be played.
    void nextStep();

    // The engine's copy of the scale model's quantise table.
    std::array<int32_t, 12> scaleTable {};

    // The modulators' channels of the modulation-source block, for readers outside the engine.
    const LazyModulationChannels* lazyModulationChannels() const noexcept { return &modulationRunner; }

    // Play state.
    int direction = 0, start = 0, size = 0;
    int chosenStep = 0;
    int recursionDepth = 0;

protected:
    // Where the modulation hooks of this block read the modulation-source block.
    void setModulationBlock (const juce::dsp::AudioBlock<float>& sources, int numSamples) noexcept;

    template <typename T>
    double readModulation (const FieldRecord<T>& field, bool twoSlots, int onset) const noexcept;

    // value + round (scale x m) x multiplier, clamped; nothing when the field is not modulated.
    template <typename T>
    void modulateInteger (int& value, const FieldRecord<T>& field, bool twoSlots, double scale, int multiplier,
                          int low, int high, int onset) const noexcept;

    // value + m clamped to low..high (one source).
    void modulateAmount (float& value, const FloatFieldRecord& field, float low, float high, int onset) const noexcept;

    void modulateWindow (const IntFieldRecord& directionField, const IntFieldRecord& startField,
                         const IntFieldRecord& sizeField, int onset) noexcept;
    void modulateRate (int& division, double& freeRate, bool synced, const IntFieldRecord& field, int onset) const noexcept;
    void modulateStepOn (bool& on, const IntFieldRecord& field, int onset) const noexcept;
    void modulateSwitchOn (bool& on, const IntFieldRecord& field, int onset) const noexcept;
    void modulateBaseNote (int& baseNote, int& relativePitch, const IntFieldRecord& baseField,
                           const IntFieldRecord& relativeField, int onset) const noexcept;
    void modulateSwing (double& amount, const FloatFieldRecord& field, int onset) const noexcept;

    const juce::SharedResourcePointer<CurveTables> curveTables;
    const juce::SharedResourcePointer<NameTables> nameTables;

    StepClock clock;
    juce::HeapBlock<char> rampStorage;
    juce::dsp::AudioBlock<double> ramp;

    int unitKind = 0, unitIndex = 0;
    int queueMarker = -1;
    StepQueue forwardQueue, backwardQueue, shuffleQueue;
    juce::Random random;
    std::mt19937 shuffleGenerator;   // reseeded from `random` at every playback reset
    int lastStart = 0;

    Marlov3GlobalData* globalModel;
    ScaleData* scaleModel;
    ChordData* chordModel;
    ModulationRunner modulationRunner;

private:
    bool orderNeedsRebuild() noexcept;
    int pickByDirection();
    int pickRandomWithoutRepeat();

    const juce::dsp::AudioBlock<float>* modulationSources = nullptr;
    int modulationLength = 0;
};

#pragma once

#include "core/FieldRecord.h"
#include "engine/CurveTables.h"
#include "engine/LazyModulationChannels.h"
#include "engine/LfoSahEngineBase.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

// One modulator: an LFO with eight shapes, a sample-and-hold, or a probability LFO that draws
// one of the eight shapes, weighted, once per cycle. Free (0.01..20 Hz) or tempo-synced rate;
// when synced it locks its phase to the host position. Its knobs may be modulated by the other
// modulators of its unit. Audio thread only, apart from construction; never allocates while
// rendering.
class LfoSahEngine2 : public NqDRAVO_ModEngineBase
{
public:
    // Where the value of a square chunk turns from its first value to the other.
    struct SquareEdge
    {
        bool startsHigh = false;
        int turnsAt = 0;

        float valueAt (int i) const noexcept { return (i < turnsAt) == startsHigh ? 1.0f : 0.0f; }
    };

    static constexpr int numShapes = 8;
    // The curve numbers of the waveforms "Sin" .. "Rnd"; the editor's displays draw the same.
    static constexpr std::array<int, numShapes> waveformCurves { 0, 2, 6, 7, 12, 15, 19, 20 };
    static constexpr int numDivisions = 14;
    static constexpr int triggerHoldOff = 512;
    static constexpr int firstChunkLength = 32;
    static constexpr int maxChunkLength = 64;

    LfoSahEngine2 (Marlov3GlobalData* globalData, int index);

    void prepare (const juce::dsp::ProcessSpec& newSpec) override;
    void reset() override;
    void initialiseTables() override;
    void syncPhaseWithTransport (float ppq, bool syncRequested, bool force) override;
    void renderUnitModulation (const juce::dsp::AudioBlock<float>& sources, juce::dsp::AudioBlock<float>& out,
                               ModulatorRecord& record, int chunkStart, int chunkLength, int blockLength) override;

    // With channels given, a chunk whose output only its waveform decides (an LFO or probability
    // LFO without smoothing) is left unwritten and written sample by sample as it is read; the
    // knobs read the other modulators through the channels. Null renders every sample.
    void setLazyChannels (const LazyModulationChannels* channels) noexcept { lazyChannels = channels; }

    // Writes sample `sample` into `channelData` if its chunk left it unwritten.
    void materialise (int sample, float* channelData) const noexcept;

    // The chunk at `chunkStart` (`n` samples) of the channel is about to be written (or deferred)
    // anew: forgets what it left unwritten, keeping any sample past its new end readable.
    void replaceChunk (int chunkStart, int n, float* channelData) noexcept;

    // Takes the record's sync switch and unmodulated rate (used when the runner reloads).
    void applyRecordSettings (const ModulatorRecord& record);

    // Hertz of one cycle of division `index` (0 = 128 bars .. 7 = one bar .. 13 = 1/64 bar);
    // clock type 1 is triplet, 2 dotted. Any other index gives 1 Hz.
    static float rateForDivision (int index, int clockType, float bpm) noexcept;

private:
    // Modulation read at one sample of the block, as the knobs of every engine read it.
    struct KnobModulation
    {
        const juce::dsp::AudioBlock<float>& sources;
        const CurveTables& curves;
        int blockLength;
        const LazyModulationChannels* lazy;

        // The modulation m of a field, -0.999999..0.999999.
        template <typename T>
        float operator() (const FieldRecord<T>& field) const noexcept;

        // A 0..1 knob moved by its modulation, or its stored value when it is not modulated.
        float knob (const FieldRecord<float>& field) const noexcept;
    };

    // The Smooth knob's one-pole slew; rise and fall share one coefficient.
    struct Slew
    {
        float sampleRate = 1000.0f;
        std::array<float, 2> state {};

        // The coefficient of the last amount, kept while the amount stays.
        float coefficientAmount = std::numeric_limits<float>::quiet_NaN(), coefficient = 0.0f;
    };

    // The switches and knobs that turn a waveform into the output, per sample.
    struct OutputShaping
    {
        bool invert = false, square = false, saturate = false, bipolar = false;
        float offset = 0.0f, level = 1.0f;
    };

    // What a chunk left unwritten needs to be computed later: its waveform over its phase ramp
    // (the phase before its first sample, advanced by `increment` per sample, plus `offset`)
    // and, from `redrawAt`, a newly drawn probability shape over its own ramp.
    struct DeferredChunk
    {
        int start = 0, redrawAt = 0;
        int shape = 0, redrawShape = 0;
        float startPhase = 0.0f, increment = 0.0f, offset = 0.0f;
        float redrawIncrement = 0.0f, redrawOffset = 0.0f;
        OutputShaping shaping;
        SquareEdge edge, redrawEdge;
    };

    // The fixed chunk grid of a block (32 samples, then 64 each) and, per chunk, the samples left
    // unwritten: those below `currentEnd` by `current`, the rest by `tail`, left over from a longer block.
    struct ChunkSlot
    {
        DeferredChunk current, tail;
        int currentEnd = 0;
        uint64_t unwritten = 0;
    };

    // What updateRate() last computed an unmodulated rate from; not `known` after a modulated
    // one, a reset or new settings.
    struct RateInputs
    {
        bool known = false, sync = false;
        double tempo = 0.0;
        int32_t division = 0, clockType = 0;
        float freeRateKnob = 0.0f;
    };

    static int chunkIndexOf (int sample) noexcept;
    static int chunkStartOf (int index) noexcept;
    float deferredValue (const DeferredChunk& chunk, int i) const noexcept;
    float shaped (const OutputShaping& shaping, float v) const noexcept;
    static float limited (const OutputShaping& shaping, float v) noexcept;
    static float redrawPhase (int j, float increment, float offset) noexcept;
    float pointShape (int shape, float p) const noexcept;
    void deferChunk (const DeferredChunk& chunk, ModulatorRecord& record, float* channelData, int n, bool lastOfBlock) noexcept;

    void updateTempo() noexcept;
    void updateRate (const ModulatorRecord& record, const KnobModulation& modulation);
    float syncedRate (const ModulatorRecord& record, const KnobModulation* modulation) noexcept;
    float freeRate (const ModulatorRecord& record, const KnobModulation* modulation) const noexcept;
    // Advances the phase over n samples, writing the offset phase of each into `ramp` unless null
    // (then without visiting each sample).
    void renderPhaseRamp (float* ramp, int n) noexcept;

    void renderShape (int shape, const float* ramp, float* y, int n) const noexcept;
    void renderDeferredChunkNow (const DeferredChunk& chunk, const float* ramp, float* y, int n) noexcept;
    // `last` is the chunk's last ramp sample.
    int updateProbabilityShape (ModulatorRecord& record, float last, int n) noexcept;
    void drawProbabilityShape (ModulatorRecord& record) noexcept;
    void shapeOutput (const OutputShaping& shaping, ModulatorRecord& record, float* y, int n, float smoothing) noexcept;

    void renderSampleAndHold (ModulatorRecord& record, float* y, int n, float smoothing, float level) noexcept;
    void fillHeld (bool glide, float* y, int from, int to) noexcept;

    void renderSmoothedInOnePass (const DeferredChunk& chunk, ModulatorRecord& record, float* y, int n, float smoothing) noexcept;
    float slewCoefficient (float amount) noexcept;
    void smooth (float* y, int n, float amount) noexcept;
    int wrapSample (float rampValue, int n) const noexcept;
    void syncAfterTrigger() noexcept;

    juce::SharedResourcePointer<CurveTables> curveTables;
    int probabilityShape = 0;
    juce::dsp::LookupTableTransform<float> freeRateCurve;
    std::array<juce::dsp::LookupTableTransform<float>, numShapes> shapeTables;
    float previousEndPhase = 1.0f;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> sahRamp { 0.0f };
    bool sync = false;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> rate { 0.1f };
    float sampleRate = 48000.0f;
    float inverseSampleRate = 1.0f / 48000.0f;
    float samplesPerBeat = 24000.0f;
    float bpm = 120.0f;
    float phase = 0.0f;
    float phaseOffset = 0.0f;
    float phaseIncrement = 0.0f;
    juce::AudioBuffer<float> workBlock;   // channel 0: phase ramp where written; channel 1: a redrawn shape's ramp
    float previousPhase = 0.0f;
    float heldValue = 0.0f;
    bool followTransport = true;
    int holdOff = 0;
    RateInputs rateInputs;
    Slew slew;
    juce::dsp::LookupTableTransform<float> saturationTable;
    std::array<int, numShapes> weights;
    const LazyModulationChannels* lazyChannels = nullptr;
    mutable std::vector<ChunkSlot> chunkSlots;   // sized in prepare()

    JUCE_DECLARE_NON_COPYABLE (LfoSahEngine2)
};

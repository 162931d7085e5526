#pragma once

#include "core/FieldRecord.h"
#include "engine/CurveTables.h"
#include "engine/LfoSahEngineBase.h"

#include <array>

// One modulator: an LFO with eight shapes, a sample-and-hold, or a probability LFO that draws
// one of the eight shapes, weighted, once per cycle. Free (0.01..20 Hz) or tempo-synced rate;
// when synced it locks its phase to the host position. Its knobs may be modulated by the other
// modulators of its unit. Audio thread only, apart from construction; never allocates while
// rendering.
class LfoSahEngine2 : public NqDRAVO_ModEngineBase
{
public:
    static constexpr int numShapes = 8;
    static constexpr int numDivisions = 14;
    static constexpr int triggerHoldOff = 512;
    static constexpr int maxChunkLength = 64;

    LfoSahEngine2 (Marlov3GlobalData* globalData, int index);

    void prepare (const juce::dsp::ProcessSpec& newSpec) override;
    void reset() override;
    void initialiseTables() override;
    void syncPhaseWithTransport (float ppq, bool syncRequested, bool force) override;
    void renderUnitModulation (const juce::dsp::AudioBlock<float>& sources, juce::dsp::AudioBlock<float>& out,
                               ModulatorRecord& record, bool firstChunk, int chunkLength, int blockLength) override;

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
    };

    void updateTempo() noexcept;
    void updateRate (const ModulatorRecord& record, const KnobModulation& modulation);
    float syncedRate (const ModulatorRecord& record, const KnobModulation* modulation) noexcept;
    float freeRate (const ModulatorRecord& record, const KnobModulation* modulation) const noexcept;
    void renderPhaseRamp (int n) noexcept;

    void renderShape (int shape, const float* ramp, float* y, int n) const noexcept;
    void renderProbabilityShape (ModulatorRecord& record, float* y, int n) noexcept;
    void drawProbabilityShape (ModulatorRecord& record) noexcept;
    void shapeOutput (ModulatorRecord& record, float* y, int n, float offsetKnob, float smoothing, float level) noexcept;

    void renderSampleAndHold (ModulatorRecord& record, float* y, int n, float smoothing, float level) noexcept;
    void fillHeld (bool glide, float* y, int from, int to) noexcept;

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
    juce::AudioBuffer<float> workBlock;   // channel 0: phase ramp; channel 1: a redrawn shape's ramp
    float previousPhase = 0.0f;
    float heldValue = 0.0f;
    bool followTransport = true;
    int holdOff = 0;
    Slew slew;
    juce::dsp::LookupTableTransform<float> saturationTable;
    std::array<int, numShapes> weights;

    JUCE_DECLARE_NON_COPYABLE (LfoSahEngine2)
};

/*
 * Supplies what a step engine builds on: queues of step numbers, the phase buffer, modulation of
 * the step and clock settings, and quantising to a scale. The modulate methods share
 * readModulation, which takes one value from the sources given to setModulationBlock, so that call
 * must come first in each block. prepareBase must run before any of this is used, since it sizes
 * the ramp and prepares the clock and the modulation runner.
 */
#include "engine/SeqEngineBase.h"

#include "core/SafeConvert.h"
#include "core/ScaleData.h"
#include "engine/MainEngine.h"

#include <cmath>

namespace
{
constexpr int firstModulationSample = 65;

int floorDivide (int64_t x, int m) noexcept
{
    // C++ division rounds towards 0, so negative values need their own path: -1 by 12 gives -1,
    // and -13 gives -2. m must be positive.
    return (int) (x >= 0 ? x / m : -((-x + m - 1) / m));
}
} // namespace

//==============================================================================
void StepQueue::push_back (int value) noexcept
{
    // A full queue drops the new value and keeps the old ones.
    if (count == capacity)
        return;

    ++count;
    at (count - 1) = value;
}

int StepQueue::pop_front() noexcept
{
    // The queue must not be empty, as count is lowered without a check. The head wraps round the
    // fixed storage, so no values are moved.
    const int value = at (0);
    head = (head + 1) % capacity;
    --count;
    return value;
}

int StepQueue::pop_back() noexcept
{
    const int value = at (count - 1);
    --count;
    return value;
}

void StepQueue::fillAscending (int n) noexcept
{
    clear();

    for (int i = 0; i < juce::jmin (n, capacity); ++i)
        push_back (i);
}

//==============================================================================
SeqEngineBase::SeqEngineBase (Marlov3GlobalData* global, ScaleData* scale, ChordData* chord, LfoData* lfo)
    : clock (global),
      shuffleGenerator (std::random_device {}()),
      globalModel (global),
      scaleModel (scale),
      chordModel (chord),
      modulationRunner (global, lfo)
{
    // The engine reads its modulation only where steps start, so the runner leaves the rest unwritten.
    modulationRunner.setRenderOnRead (true);

    random.setSeedRandomly();

    // Each pitch class maps to itself until a scale table is taken, so quantising has a valid
    // table from the start.
    for (int i = 0; i < 12; ++i)
        scaleTable[(size_t) i] = i;
}

SeqEngineBase::~SeqEngineBase() = default;

void SeqEngineBase::prepareBase (const juce::dsp::ProcessSpec& spec)
{
    clock.prepare (spec);
    // The size set here is the longest block processSteps accepts; at least one sample is kept
    // even if the spec says 0.
    ramp = juce::dsp::AudioBlock<double> (rampStorage, 1, juce::jmax<size_t> (1, spec.maximumBlockSize), 16);
    ramp.clear();
    modulationRunner.prepare (spec);
}

//==============================================================================
void SeqEngineBase::setModulationBlock (const juce::dsp::AudioBlock<float>& sources, int numSamples) noexcept
{
    // Only the address is kept, so the sources must stay alive until the block's last modulation
    // read.
    modulationSources = &sources;
    modulationLength = numSamples;
}

template <typename T>
double SeqEngineBase::readModulation (const FieldRecord<T>& field, bool twoSlots, int onset) const noexcept
{
    if (modulationSources == nullptr)
        return 0.0;

    // The value is read no earlier than sample 65 and no later than the block's end: in 512
    // samples onset 10 reads 65 and onset 200 reads 200, while a 32-sample block reads 31.
    const int sampleIndex = juce::jmin (modulationLength - 1, juce::jmax (onset, firstModulationSample));
    const float depth2 = twoSlots ? curveTables->depthCurve (field.depth2) : 0.0f;

    return MainEngine::sampleModulation (*modulationSources, field.source1, curveTables->depthCurve (field.depth1),
                                         twoSlots ? (int) field.source2 : 0, depth2, modulationLength, sampleIndex,
                                         &modulationRunner);
}

template <typename T>
void SeqEngineBase::modulateInteger (int& value, const FieldRecord<T>& field, bool twoSlots, double scale,
                                     int multiplier, int low, int high, int onset) const noexcept
{
    // An inactive field leaves the value as it is, without applying the limits.
    if (! field.active)
        return;

    const double m = readModulation (field, twoSlots, onset);
    // Rounded before it is multiplied: value 5, scale 12 and modulation 0.3 give 5 + round (3.6) =
    // 9 with multiplier 1.
    value = juce::jlimit (low, high, value + nq::roundHalfAwayFromZero (scale * m) * multiplier);
}

void SeqEngineBase::modulateAmount (float& value, const FloatFieldRecord& field, float low, float high,
                                    int onset) const noexcept
{
    if (field.active)
        value = juce::jlimit (low, high, value + (float) readModulation (field, false, onset));
}

void SeqEngineBase::modulateWindow (const IntFieldRecord& directionField, const IntFieldRecord& startField,
                                    const IntFieldRecord& sizeField, int onset) noexcept
{
    // The start is limited to 0..31 and the size to 1..32, so the start must already count from 0.
    modulateInteger (direction, directionField, true, 5.0, 1, 0, 5, onset);
    modulateInteger (start, startField, true, 31.0, 1, 0, 31, onset);
    modulateInteger (size, sizeField, true, 31.0, 1, 1, 32, onset);
}

void SeqEngineBase::modulateRate (int& division, double& freeRate, bool synced, const IntFieldRecord& field,
                                  int onset) const noexcept
{
    if (! field.active)
        return;

    // In sync the division index moves in whole steps, so 0.5 adds round (6.5) = 7; in free mode
    // the knob position moves smoothly and stays inside 0..1.
    if (synced)
        modulateInteger (division, field, true, 13.0, 1, 0, 13, onset);
    else
        freeRate = juce::jlimit (0.0000001, 0.9999999, freeRate + readModulation (field, true, onset));
}

void SeqEngineBase::modulateStepOn (bool& on, const IntFieldRecord& field, int onset) const noexcept
{
    // Modulation works both ways here: a step that is off needs more than 0.5 to come on, and one
    // that is on goes off at -0.5 or below.
    if (field.active)
        on = juce::jlimit (0.0, 1.0, (on ? 1.0 : 0.0) + readModulation (field, false, onset)) > 0.5;
}

void SeqEngineBase::modulateSwitchOn (bool& on, const IntFieldRecord& field, int onset) const noexcept
{
    // Modulation can only switch on here, from exactly 0.5 upwards; a switch that is already on
    // stays on.
    if (field.active && ! on)
        on = juce::jlimit (0.0, 1.0, readModulation (field, false, onset)) >= 0.5;
}

void SeqEngineBase::modulateBaseNote (int& baseNote, int& relativePitch, const IntFieldRecord& baseField,
                                      const IntFieldRecord& relativeField, int onset) const noexcept
{
    if (baseField.active)
    {
        const double m = readModulation (baseField, true, onset);
        // Squaring makes modulation of either sign raise the base note: 0.5 and -0.5 both add
        // round (31.75) = 32.
        baseNote = juce::jlimit (0, 127, baseNote + nq::roundHalfAwayFromZero (127.0 * m * m));
    }

    modulateInteger (relativePitch, relativeField, true, 24.0, 1, -12, 12, onset);
}

void SeqEngineBase::modulateSwing (double& amount, const FloatFieldRecord& field, int onset) const noexcept
{
    // The factor 2 lets full modulation cross the whole range from -1 to 1.
    if (field.active)
        amount = juce::jlimit (-1.0, 1.0, amount + 2.0 * readModulation (field, true, onset));
}

// The template's body is in this source, so the integer version is instantiated here for callers
// in other sources to link against.
template void SeqEngineBase::modulateInteger (int&, const IntFieldRecord&, bool, double, int, int, int, int) const noexcept;

//==============================================================================
void SeqEngineBase::quantiseToScale (int& note, int transpose) const noexcept
{
    const int root = scaleModel->root;
    const bool transposeFirst = scaleModel->order == 0;
    const int64_t x = (int64_t) note + (transposeFirst ? transpose : 0);
    int64_t y;

    // With rootShift the note's own pitch class is looked up and the root added on top; otherwise
    // the distance from the root is looked up. For note 61 and root 2 that is entry 1 or entry 11.
    if (scaleModel->rootShift)
    {
        // Floor division keeps a working note below 0 inside the table.
        const int octave = floorDivide (x, 12);
        const auto pitchClass = (size_t) (x - 12 * (int64_t) octave);
        y = 12 * (int64_t) octave + scaleTable[pitchClass] + root;
    }
    else
    {
        // Notes below the root are treated as the root, which keeps the table index from going
        // negative.
        const int64_t shifted = juce::jmax<int64_t> (x - root, 0);
        y = 12 * (shifted / 12) + scaleTable[(size_t) (shifted % 12)] + root;
    }

    // A result below 0 becomes -1, which buildNotes skips, and a later transpose is not applied to
    // it.
    if (y <= -1)
    {
        note = -1;
        return;
    }

    // Capped before a later transpose: 130 with transpose -5 becomes 127 - 5 = 122.
    y = juce::jmin<int64_t> (y, 127);
    note = (int) juce::jlimit<int64_t> (0, 127, y + (transposeFirst ? 0 : transpose));
}

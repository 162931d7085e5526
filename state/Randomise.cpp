/*
 * Randomises or initialises the step values of one unit, directly in its state tree. The processor
 * method takes the state lock, applies queued snapshot switches and calls
 * stepops::randomiseUnitSteps, which refreshes the unit's step lock mask and then goes through the
 * targeted fields. For each field, randomiseDiceField looks up its lock, range and initial value
 * in the main tree, and randomiseFieldInWindow writes the unlocked steps inside the window. The
 * steps and their mask thus come from the unit, the dice settings from the main tree.
 */
#include "core/NqMarlov3AudioProcessor.h"
#include "core/UnitIdentifiers.h"
#include "state/Randomise.h"

#include <vector>

namespace stepops
{
namespace
{
struct DiceField
{
    const char* key;
    DiceLimits limits;
};

// An on/off draw is on when a number from 0 up to 1 exceeds its threshold, so 0.8 gives on about
// 20% of the time and 0.27 about 73%.
constexpr double slurThreshold = 0.8;
constexpr double stepOnThreshold = 0.27;
constexpr double minimumSpread = 0.01;

const DiceField probabilityField { "prob", { 0.0, 100.0, false, 0.0 } };
const DiceField stepOnField { "spwr", { 0.0, 1.0, true, stepOnThreshold } };
const DiceField relativePitchField { "relpch", { -12.0, 12.0, false, 0.0 } };

// The order matters: a field's place, counted from 1, is its target number and also the number at
// the end of its lock, range and initial value keys. Moving an entry would tie it to another
// field's settings. An unknown kind gets an empty list.
const std::vector<DiceField>& diceFieldsOf (int kind)
{
    static const std::vector<DiceField> pitch { { "pch", { 0.0, 12.0, false, 0.0 } },
                                                { "oct", { 0.0, 4.0, false, 0.0 } },
                                                { "vel", { 0.0, 127.0, false, 0.0 } },
                                                { "gate", { 0.0, 100.0, false, 0.0 } },
                                                probabilityField,
                                                { "slr", { 0.0, 1.0, true, slurThreshold } },
                                                stepOnField };
    static const std::vector<DiceField> paramOrCc { { "sval", { 0.0, 1.0, false, 0.0 } }, probabilityField, stepOnField };
    static const std::vector<DiceField> octTp { { "stp", { -12.0, 12.0, false, 0.0 } },
                                                { "soct", { 0.0, 4.0, false, 0.0 } },
                                                probabilityField,
                                                stepOnField };
    static const std::vector<DiceField> none;

    switch (kind)
    {
        case pitchKind: return pitch;
        case paramKind:
        case ccKind:    return paramOrCc;
        case octTpKind: return octTp;
        default:        return none;
    }
}

// Whole fields (every field whose maximum is above 1) round halves away from zero.
double fitToField (double v, const DiceLimits& limits)
{
    if (limits.maximum > 1.0)
        v = std::round (v);

    // Clamping matters most for drift, which can step past either end of the range.
    return juce::jlimit (limits.minimum, limits.maximum, v);
}

double drawFullRange (const DiceLimits& limits, juce::Random& random)
{
    const double u = random.nextFloat();

    if (limits.onOff)
        return u > limits.onThreshold ? 1.0 : 0.0;

    // Rounding gives the two end values half the share of the inner ones: for 0 to 12, a 0 needs a
    // draw below 0.5 while a 6 takes 5.5 to 6.5.
    return fitToField (limits.minimum + u * (limits.maximum - limits.minimum), limits);
}

double drift (double current, double range, const DiceLimits& limits, juce::Random& random)
{
    // Squaring makes small ranges gentler. At range 0.5 the spread is 0.25, so a 0 to 127 field
    // moves by less than 31.75 before rounding; at 0.05 the square, 0.0025, is raised to 0.01.
    const double spread = juce::jlimit (minimumSpread, 1.0, range * range);
    const double sign = random.nextBool() ? 1.0 : -1.0;
    const double u = random.nextFloat();
    return fitToField (current + sign * u * spread * (limits.maximum - limits.minimum), limits);
}

bool isRelativeMode (const juce::ValueTree& unitTree, const juce::String& keyPrefix)
{
    return readNumber (unitTree, keyPrefix + "relmode") > 0.5;
}

// One dice field t (1-based) of a unit: its lock, range and initialise value, then the draw.
void randomiseDiceField (juce::ValueTree& unitTree, const juce::ValueTree& mainTree, const StepLockMask& mask,
                         int kind, int unitIndex, int t, bool initialise, const StepWindow& window)
{
    const auto panel = panelId (kind, unitIndex);
    const auto number = juce::String (t);

    if (readFlag (mainTree, panel + "_prmlck" + number))
        return;

    const auto prefix = units::keyPrefix (kind, unitIndex);
    const double initialValue = readNumber (mainTree, panel + "_setall_val" + number);
    // The cast to float turns a stored value such as 0.99999999 into exactly 1.0, which the
    // full-range test in randomiseFieldInWindow compares against.
    const double range = (float) readNumber (mainTree, panel + "_rndrng" + number, 1.0);

    // A copy, so the swap below leaves the shared static list as it is. The caller keeps t between
    // 1 and the list's size.
    auto field = diceFieldsOf (kind)[(size_t) t - 1];

    // In relative mode the first field works on relpch, from -12 to 12, but keeps the lock, range
    // and initial value numbered 1.
    if (kind == pitchKind && t == 1 && isRelativeMode (unitTree, prefix))
        field = relativePitchField;

    juce::Random random;
    randomiseFieldInWindow (unitTree, prefix, field.key, mask, initialise, range, field.limits, initialValue, window, random);
}
} // namespace

void randomiseFieldInWindow (juce::ValueTree& unitTree, const juce::String& keyPrefix, const juce::String& field,
                             const StepLockMask& mask, bool initialise, double range, const DiceLimits& limits,
                             double initialValue, const StepWindow& window, juce::Random& random)
{
    // A range of zero or less stops only the random draw; initialising ignores the range.
    if (! initialise && range <= 0.0)
        return;

    for (int i = 0; i < window.length(); ++i)
    {
        const int p = window.position (i);
        const auto key = stepKey (keyPrefix, field, p);

        // Locked steps keep their values, and a step whose property does not exist is passed over,
        // so no new properties are created.
        if (mask[(size_t) p] || ! unitTree.hasProperty (key))
            continue;

        if (initialise)
            writeNumber (unitTree, key, initialValue);
        else if (range == 1.0)
            writeNumber (unitTree, key, drawFullRange (limits, random));
        else
            writeNumber (unitTree, key, drift (readNumber (unitTree, key), range, limits, random));
    }
}

void randomiseUnitSteps (const juce::ValueTree& paramTree, const juce::ValueTree& mainTree, StepLockMasks& masks,
                         int kind, int unitIndex, int target, bool initialise)
{
    // A ValueTree is a handle to shared data, so the writes reach the state even though paramTree
    // is const.
    auto unitTree = findUnitTree (paramTree, kind, unitIndex);
    auto* mask = stepLockMaskOf (masks, kind, unitIndex);
    const int numFields = (int) diceFieldsOf (kind).size();

    if (! unitTree.isValid() || mask == nullptr || target < 0 || target > numFields)
        return;

    const auto prefix = units::keyPrefix (kind, unitIndex);
    const auto window = StepWindow::read (unitTree, prefix);
    // Must run before the loop, since every field's pass reads this mask.
    readStepLockMask (unitTree, *mask, prefix, window);

    // Target 0 means all fields; otherwise first and last are the same and one field is done.
    const int first = target == 0 ? 1 : target;
    const int last = target == 0 ? numFields : target;

    for (int t = first; t <= last; ++t)
        randomiseDiceField (unitTree, mainTree, *mask, kind, unitIndex, t, initialise, window);
}
} // namespace stepops

void NqMarlov3AudioProcessor::randomiseUnitSteps (int kind, int unitIndex, int target, bool initialise)
{
    // Declared first and so released last: the bulk edit flag is back at its old value before
    // another thread can take the lock.
    const juce::ScopedLock sl (stateTreeLock);

    // A queued switch first: the whole operation then lands in the snapshot it asked for.
    drainSnapshotQueue();
    // Set only after the queue is drained, so the snapshot switch runs with the flag as it was;
    // the old value returns on leaving the method.
    const juce::ScopedValueSetter<bool> bulkEdit (bulkTreeEditRunning, true);
    stepops::randomiseUnitSteps (paramTree, mainTree, stepLockMasks, kind, unitIndex, target, initialise);
}

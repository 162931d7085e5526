/*
 * Holds the fixed name lists and turns normalised values into display text. formatValue refuses
 * unknown types, then sends bipolar values to bipolarText, which scales, rounds and limits them,
 * and all others to formatUnipolar, which splits the range into equal steps for most types.
 * Results used as table indices are clamped first, so a value of exactly 1.0 stays on the last
 * entry.
 */
#include "gui/foundation/NameTables.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace
{
enum ValueType
{
    // Callers pass these as plain integers, so the order is part of the interface. numValueTypes
    // must stay last because formatValue uses it as the upper bound.
    plainValue = 0,
    direction,
    loopStart,
    loopSize,
    unitOctave,
    transpose,
    stepPitch,
    stepOctave,
    velocity,
    gate,
    probability,
    slur,
    stepOn,
    restart,
    numValueTypes
};

// The C library's "%g": six significant digits, trailing zeros dropped.
juce::String numberText (double x)
{
    // The longest finite results, such as -1.23457e-308, take 13 characters plus the terminator.
    char text[32];
    std::snprintf (text, sizeof (text), "%g", x + 0.0); // + 0.0 turns -0 into 0
    return text;
}

juce::String signedNumberText (double x)
{
    // Zero gets no sign, and a negative number brings its own.
    return (x > 0.0 ? "+" : "") + numberText (x);
}

// floor(x) as an index clamped to 0..last; a value that is not finite reads 0.
int clampedIndex (double x, int last)
{
    if (! std::isfinite (x))
        return 0;

    // The limit is applied while the value is still a double, since converting one outside int's
    // range is undefined.
    return (int) juce::jlimit (0.0, (double) last, std::floor (x));
}

double floorOfClamped (float x, float low, float high)
{
    return std::floor ((double) juce::jlimit (low, high, x));
}

int loopPosition (float value)
{
    // Adding 0.5 before the truncation rounds to the nearest step: 0.5 gives 16.5 and position 16,
    // shown as 17. A value of 1.0 gives 32, which the last line pulls back to 31.
    const float x = value * 32.0f + 0.5f;
    const int n = std::isfinite (x) ? (int) juce::jlimit (-1.0f, 32.0f, x) : 0;
    return juce::jlimit (0, 31, n);
}

juce::String onOffText (float value)
{
    return value < 0.5f ? "OFF" : "ON";
}

// Scale and limit of a type's bipolar text.
struct BipolarRange
{
    float factor;
    int limit;
};

BipolarRange bipolarRangeOf (int valueType)
{
    switch (valueType)
    {
        case direction:
        case unitOctave:    return { 3.0f, 3 };
        case loopStart:
        case loopSize:      return { 16.0f, 16 };
        case transpose:     return { 12.0f, 12 };
        // The limit is below the factor, so 1.0 scales to 7 but shows as +6.
        case stepPitch:     return { 7.0f, 6 };
        case stepOctave:    return { 2.0f, 2 };
        case velocity:      return { 64.0f, 64 };
        case gate:
        case probability:   return { 50.0f, 50 };
        // On/off types can only show -1, 0 or +1.
        default:            return { 1.0f, 1 };
    }
}

double roundHalfAwayFromZero (double x)
{
    // Mirrors the negative side, so -2.5 becomes -3, where floor (x + 0.5) would give -2.
    return x >= 0.0 ? std::floor (x + 0.5) : -std::floor (0.5 - x);
}

juce::String bipolarText (int valueType, float value)
{
    const auto range = bipolarRangeOf (valueType);
    const double x = (double) (value * range.factor);
    const double limit = (double) range.limit;
    // For transpose, -0.5 scales to -6 and shows as "-6", without the unit that the unipolar text
    // adds.
    const double r = juce::jlimit (-limit, limit, roundHalfAwayFromZero (x));
    return signedNumberText (r);
}
} // namespace

NameTables::NameTables()
{
    clockDivisionNames = { "128/1", "64/1", "32/1", "16/1", "8/1", "4/1", "2/1",
                           "1/1", "1/2", "1/4", "1/8", "1/16", "1/32", "1/64" };
    directionNames = { ">", "<", "><1", "><2", "?", "??" };
    // The closing C is the octave above the first, which makes thirteen steps.
    noteNames = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B", "C" };

    // Takes index 0, so MOD1 to MOD8 sit at 1 to 8 and MACRO1 to MACRO4 at 9 to 12.
    modSourceNames.add ("Dummy");

    for (int n = 1; n <= 8; ++n)
        modSourceNames.add ("MOD" + juce::String (n));

    for (int n = 1; n <= 4; ++n)
        modSourceNames.add ("MACRO" + juce::String (n));

    chordNames = { "Maj", "Maj6", "Maj7", "Maj9", "min", "min6", "min7", "min9", "7", "9",
                   "add9", "madd9", "7-5", "sus4", "7sus4", "sus2", "7sus2", "dim", "dim7", "aug" };

    // Must stay in step with chordNames. Ninths are written as 14, an octave above 2, which keeps
    // each list ascending.
    chordIntervals = { { 0, 4, 7 }, { 0, 4, 7, 9 }, { 0, 4, 7, 11 }, { 0, 4, 7, 11, 14 },
                       { 0, 3, 7 }, { 0, 3, 7, 9 }, { 0, 3, 7, 10 }, { 0, 3, 7, 10, 14 },
                       { 0, 4, 7, 10 }, { 0, 4, 7, 10, 14 }, { 0, 4, 7, 14 }, { 0, 3, 7, 14 },
                       { 0, 4, 6, 10 }, { 0, 5, 7 }, { 0, 5, 7, 10 }, { 0, 2, 7 },
                       { 0, 2, 7, 10 }, { 0, 3, 6 }, { 0, 3, 6, 9 }, { 0, 4, 8 } };
}

std::vector<int> NameTables::getChordIntervals (int index) const
{
    if (index < 0)
        throw std::out_of_range ("chord index");

    return chordIntervals.at ((size_t) index);
}

juce::String NameTables::formatValue (int valueType, bool bipolar, float value) const
{
    if (valueType < plainValue || valueType >= numValueTypes)
        return {};

    // Plain numbers ignore the bipolar flag and print unscaled.
    if (bipolar && valueType != plainValue)
        return bipolarText (valueType, value);

    return formatUnipolar (valueType, value);
}

juce::String NameTables::formatUnipolar (int valueType, float value) const
{
    switch (valueType)
    {
        case plainValue:    return numberText ((double) value);
        // Six equal steps: 0.5 gives index 3, "><2", and 1.0 gives 6, clamped to 5.
        case direction:     return directionNames[(size_t) clampedIndex ((double) value * 6.0, numDirections - 1)];
        case loopStart:
        case loopSize:      return juce::String (loopPosition (value) + 1);
        // Seven equal steps from -3 to 3: 0.5 gives 0.5, floored to "0 oct", and 1.0 gives 4,
        // limited to "+3 oct".
        case unitOctave:    return signedNumberText (floorOfClamped (value * 7.0f - 3.0f, -3.0f, 3.0f)) + " oct";
        case transpose:     return signedNumberText (floorOfClamped (value * 25.0f - 12.0f, -12.0f, 12.0f)) + " st";
        case stepPitch:     return noteNames[(size_t) clampedIndex ((double) value * 13.0, numNoteNames - 1)];
        case stepOctave:    return signedNumberText (floorOfClamped (value * 5.0f - 2.0f, -2.0f, 2.0f)) + " oct";
        // 128 steps, where 1.0 would reach 128 and is capped at 127.
        case velocity:      return numberText (std::floor ((double) juce::jmin (value * 128.0f, 127.0f)));
        case gate:
        // 101 steps, so both 0% and 100% can be shown.
        case probability:   return numberText (std::floor ((double) juce::jmin (value * 101.0f, 100.0f))) + "%";
        default:            return onOffText (value);
    }
}

KnobModeNames::KnobModeNames()
{
    names.addArray ({ "Oct", "TP", "Shift", "Shuffle", "P-Shift", "Clk Mul" });
}

/*
 * Turns knob values into display text by applying each knob's curve or scale, rounding down and
 * printing without trailing zeros.
 */
#include "gui/modulation/ModulatorValueTexts.h"

#include "core/SafeConvert.h"

#include <cmath>

namespace
{
const char* const divisionNames[] = { "128/1", "64/1", "32/1", "16/1", "8/1", "4/1", "2/1",
                                      "1/1",   "1/2",  "1/4",  "1/8",  "1/16", "1/32", "1/64" };
// Last index of divisionNames; it has to follow any change to that list.
constexpr int lastDivision = 13;
constexpr int rateWidth = 5;

// Up to six significant digits, no trailing zeros.
juce::String shortNumber (double x)
{
    return juce::String::formatted ("%.6g", x);
}
} // namespace

namespace nq::modulator
{
juce::String rateText (double value)
{
    // Maps 0..1 to 0..1 exponentially, giving finer steps at slow rates. Value 0 shows 0.01 Hz,
    // 0.5 shows 3.66 Hz and 1 shows 20.03 Hz.
    const double curve = (std::pow (20.0, value) - 1.0) / 19.0;
    const double hertz = std::floor (curve * 2002.0 + 1.0) * 0.01;
    return shortNumber (hertz).paddedRight (' ', rateWidth) + "Hz";
}

juce::String offsetText (double value)
{
    const double offset = std::floor (value * 200.0 - 100.0);
    // Only the plus sign is added by hand; a minus comes with the number. Value 0.75 gives "+50".
    return (value > 0.5 ? "+" : "") + shortNumber (offset);
}

juce::String percentText (double value)
{
    return shortNumber (std::floor (value * 100.0));
}

juce::String syncedRateText (double value, bool syncOn, int clockType)
{
    if (! syncOn)
        return {};

    // Value 9 picks "1/4", and clock type 1 makes it "1/4T".
    auto text = juce::String (divisionNames[juce::jlimit (0, lastDivision, nq::truncateToInt (value))]);

    if (clockType == 1) return text + "T";
    if (clockType == 2) return text + "D";
    return text;
}
} // namespace nq::modulator

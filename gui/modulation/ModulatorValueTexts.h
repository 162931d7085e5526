#pragma once

#include <juce_core/juce_core.h>

// The value texts of the modulator editor's knobs.
namespace nq::modulator
{
// Free rate in hertz on the rate curve, padded to five characters before "Hz" ("3.66 Hz").
juce::String rateText (double value);
// Offset around the centre: "+50", "-60", "0".
juce::String offsetText (double value);
// Whole percent: "100".
juce::String percentText (double value);
// The clock division of a synced rate (held to the list), "T" or "D" after it for clock types 1
// and 2; empty while sync is off.
juce::String syncedRateText (double value, bool syncOn, int clockType);
} // namespace nq::modulator

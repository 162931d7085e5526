/*
 * Turns a dotted version text into one number, scaling the last part by its own length.
 */
#include "state/VersionNumber.h"

#include "core/TreeValues.h"

#include <cmath>

namespace
{
// token / 10^(max(its length, 1) + 1)
double scaledFraction (const juce::String& token)
{
    // "3" gives 3 / 100 and "12" gives 12 / 1000, so "1.2.3" becomes 1 + 0.2 + 0.03 = 1.23.
    return nq::textToDouble (token) / std::pow (10.0, juce::jmax (token.length(), 1) + 1);
}
} // namespace

double versionStringToNumber (const juce::String& text)
{
    juce::StringArray tokens;
    tokens.addTokens (text, ".", "\"");

    if (tokens.size() == 3)
        return nq::textToDouble (tokens[0]) + 0.1 * nq::textToDouble (tokens[1]) + scaledFraction (tokens[2]);

    if (tokens.size() == 2)
        return nq::textToDouble (tokens[0]) + scaledFraction (tokens[1]);

    return 1.0;
}

/*
 * Fills the response tables once in the constructor and answers signed depths from them. The
 * tables cover 0..1 only, so a lookup uses the magnitude and puts the sign back afterwards.
 */
#include "engine/CurveTables.h"

#include <cmath>

namespace
{
// 3 x^p - 2 x^q: 0 at 0, 1 at 1, gentle near 0.
struct CurveExponents
{
    float p, q;
};

// The factors 3 and -2 add up to 1, so each pair of exponents ends at exactly 1 for x = 1.
constexpr std::array<CurveExponents, CurveTables::numFloatTables> floatCurves { { { 2.3f, 3.3f },
                                                                                 { 3.1f, 4.5f },
                                                                                 { 3.8f, 4.5f },
                                                                                 { 1.6f, 2.4f },
                                                                                 { 3.2f, 4.8f } } };

template <typename T>
T signedLookup (const juce::dsp::LookupTableTransform<T>& table, T depth) noexcept
{
    // Zero leaves before the table is read, so no interpolation error can turn it into a small
    // offset. NaN also becomes 0 here.
    if (depth == T (0) || std::isnan (depth))
        return T (0);

    const T magnitude = table.processSample (std::abs (depth));
    return depth > T (0) ? magnitude : -magnitude;
}
} // namespace

CurveTables::CurveTables()
{
    for (size_t i = 0; i < tables.size(); ++i)
    {
        const auto curve = floatCurves[i];
        tables[i].initialise ([curve] (float x) { return 3.0f * std::pow (x, curve.p) - 2.0f * std::pow (x, curve.q); },
                              0.0f, 1.0f, (size_t) numPoints);
    }

    // Same exponents as floatCurves[0]; a change to one needs the other changed too.
    depthTableDouble.initialise ([] (double x) { return 3.0 * std::pow (x, 2.3) - 2.0 * std::pow (x, 3.3); },
                                 0.0, 1.0, (size_t) numPoints);
}

float CurveTables::depthCurve (float depth) const noexcept
{
    return signedLookup (tables[0], depth);
}

double CurveTables::depthCurveDouble (double depth) const noexcept
{
    return signedLookup (depthTableDouble, depth);
}

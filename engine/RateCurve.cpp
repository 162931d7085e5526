#include "engine/RateCurve.h"

#include <cmath>

namespace
{
// Numerator of the [4/4] Pade approximant of e^a; e^a ~ padeTerm (a) / padeTerm (-a).
double padeTerm (double a) noexcept
{
    return (((a + 20.0) * a + 180.0) * a + 840.0) * a + 1680.0;
}
} // namespace

double mapRateCurve (double x) noexcept
{
    const double a = std::log (20.0) * x;
    return (padeTerm (a) / padeTerm (-a) - 1.0) / 19.0;
}

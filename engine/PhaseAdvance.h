#pragma once

#include "engine/PhaseWrap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

// The phase after `steps` samples of `p = wrapSumOfUnitPhases (p + increment)`, for a phase and an
// increment in 0..1, bit for bit what the per-sample loop gives, without running it.
//
// While the phase stays within one binade [2^e, 2^(e+1)), every addition adds the same number of
// the binade's ulps: the increment rounded to that ulp. So a whole run of samples inside a binade is
// one multiplication. The samples that cross into another binade or wrap, those where the phase is
// below the increment's binade, and increments that sit exactly halfway between two ulps (where the
// rounding depends on the phase's last bit) are added one by one, as the loop does.
inline float advanceUnitPhase (float p, float increment, int steps) noexcept
{
    constexpr uint32_t implicitBit = uint32_t { 1 } << 23;
    constexpr int64_t binadeEnd = int64_t { 1 } << 24;   // in ulps of the phase's binade

    uint32_t incrementBits;
    std::memcpy (&incrementBits, &increment, sizeof incrementBits);
    // A negative zero (the only negative unit phase) counts as exponent 0: added one by one.
    const int incrementExponent = incrementBits >> 31 != 0 ? 0 : (int) (incrementBits >> 23);
    const int64_t incrementMantissa = (int64_t) ((incrementBits & (implicitBit - 1)) | implicitBit);

    while (steps > 0)
    {
        uint32_t phaseBits;
        std::memcpy (&phaseBits, &p, sizeof phaseBits);
        const int phaseExponent = phaseBits >> 31 != 0 ? 0 : (int) (phaseBits >> 23);
        const int shift = phaseExponent - incrementExponent;

        // Zero, subnormals and a phase below the increment's binade take the plain addition.
        if (phaseExponent == 0 || incrementExponent == 0 || shift < 0)
        {
            p = wrapSumOfUnitPhases (p + increment);
            --steps;
            continue;
        }

        // The increment in ulps of the phase's binade, rounded to nearest; a tie rounds to even,
        // which depends on the phase.
        int64_t ulps = 0;

        if (shift == 0)
        {
            ulps = incrementMantissa;
        }
        else if (shift <= 25)
        {
            const int64_t half = int64_t { 1 } << (shift - 1);

            if ((incrementMantissa & (2 * half - 1)) == half)
            {
                p = wrapSumOfUnitPhases (p + increment);
                --steps;
                continue;
            }

            ulps = (incrementMantissa + half) >> shift;
        }

        // Too small to move the phase at all: it stays where it is.
        if (ulps == 0)
            return p;

        const int64_t mantissa = (int64_t) ((phaseBits & (implicitBit - 1)) | implicitBit);
        const int64_t run = std::min<int64_t> (steps, (binadeEnd - 1 - mantissa) / ulps);

        if (run == 0)
        {
            p = wrapSumOfUnitPhases (p + increment);
            --steps;
            continue;
        }

        const auto advancedBits = (uint32_t) (((int64_t) phaseExponent << 23) | ((mantissa + run * ulps) & (implicitBit - 1)));
        std::memcpy (&p, &advancedBits, sizeof p);
        steps -= (int) run;
    }

    return p;
}

// The phase after `steps` samples of `p = wrapPhase (p + increment)`, bit for bit; the per-sample
// loop only for phases or increments outside 0..1, where the sum may need a floor.
inline float advancePhase (float p, float increment, int steps) noexcept
{
    if (isUnitPhase (p) && isUnitPhase (increment))
        return advanceUnitPhase (p, increment, steps);

    for (int i = 0; i < steps; ++i)
        p = wrapPhase (p + increment);

    return p;
}

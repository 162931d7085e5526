#include "engine/PhaseAdvance.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
float stepByStep (float p, float increment, int steps)
{
    for (int i = 0; i < steps; ++i)
        p = wrapSumOfUnitPhases (p + increment);

    return p;
}

uint32_t bitsOf (float x)
{
    uint32_t bits;
    std::memcpy (&bits, &x, sizeof bits);
    return bits;
}

void expectSameBits (float p, float increment, int steps)
{
    EXPECT_EQ (bitsOf (advanceUnitPhase (p, increment, steps)), bitsOf (stepByStep (p, increment, steps)))
        << "phase " << p << " increment " << increment << " steps " << steps;
}
} // namespace

// Skipping whole runs of samples must land on exactly the phase the per-sample loop reaches:
// the modulators' waveforms and their wraps are computed from it.
TEST (PhaseAdvance, givesTheBitsOfAddingSampleBySample)
{
    const float denormal = std::numeric_limits<float>::denorm_min();

    // Half an ulp of the phase's binade (ties round to even), increments too small to move the
    // phase, zeros of both signs, subnormals, phases just below a binade's end and below 1.
    const struct { float phase, increment; } edges[] = {
        { 0.5f, std::ldexp (1.0f, -25) },
        { 0.5f + std::ldexp (1.0f, -24), std::ldexp (1.0f, -25) },
        { 0.25f, std::ldexp (3.0f, -27) },
        { 0.75f, std::ldexp (1.0f, -26) },
        { 0.75f, std::ldexp (1.0f, -30) },
        { 0.0f, 0.0004f },
        { -0.0f, 0.0004f },
        { 0.3f, 0.0f },
        { 0.3f, -0.0f },
        { -0.0f, 0.0f },
        { denormal, 0.0001f },
        { 0.4f, denormal },
        { std::nextafter (0.5f, 0.0f), 0.0000002f },
        { std::nextafter (1.0f, 0.0f), 0.0000002f },
        { std::nextafter (1.0f, 0.0f), std::nextafter (1.0f, 0.0f) },
        { 0.9f, 0.5f },
        { 0.0000001f, 0.999f },
    };

    for (const auto& e : edges)
        for (const int steps : { 0, 1, 2, 63, 64, 4096 })
            expectSameBits (e.phase, e.increment, steps);

    // Rates of 0.01..20 Hz and beyond at 8..384 kHz, any phase, chunks of any length.
    juce::Random random (28);

    for (int i = 0; i < 200000 && ! ::testing::Test::HasFailure(); ++i)
    {
        const float phase = random.nextInt (8) == 0 ? std::ldexp (random.nextFloat(), -random.nextInt (40)) : random.nextFloat();
        const float increment = std::ldexp (0.5f + 0.5f * random.nextFloat(), -random.nextInt (30) - 1);
        expectSameBits (phase, increment, random.nextInt (300));
    }
}

/*
 * Checks the arithmetic of the step clock and of the swing warp against values worked out by hand.
 * A fixture fills the shared tempo data first and then prepares a clock that points at it. The
 * tests either call setDivision and read back the derived rate and step length, or let advance
 * write a phase ramp and look at its first sample. Sixteen steps make one cycle, whose phase runs
 * from 0 to 1. The swing tests stand apart: they need no clock and reshape a few phases in place.
 */
#include <gtest/gtest.h>

#include "core/Marlov3GlobalData.h"
#include "engine/StepClock.h"
#include "engine/SwingWarp.h"

#include <cmath>

namespace
{
struct ClockFixture
{
    explicit ClockFixture (double tempo, double sampleRate = 44100.0)
    {
        global.tempo = tempo;
        // The inverse tempo is floored at 10 BPM while tempo itself is stored as given, so a
        // fixture at 3 BPM holds 3.0 and 0.1.
        global.inverseTempo = 1.0 / juce::jmax (tempo, 10.0);
        clock.prepare ({ sampleRate, 512, 2 });
    }

    Marlov3GlobalData global;
    // The clock keeps the address of global, so global has to be declared before it.
    StepClock clock { &global };
};
} // namespace

TEST (StepClock, divisionTableGivesBarsPerCycleAndStepLengthsWithTheIncrementRoundedToFloat)
{
    ClockFixture f (120.0);
    const char* names[] { "128/1", "64/1", "32/1", "16/1", "8/1", "4/1", "2/1", "1/1", "1/2", "1/4", "1/8", "1/16", "1/32", "1/64" };
    const double stepFactors[] { 1.0, 0.666665, 1.5 };
    const double rateFactors[] { 1.0, 1.5, 0.666667 };

    for (int division = 0; division < 14; ++division)
    {
        // Each index halves the length. Index 11, named 1/16, gives 2048 / 2048 = 1 bar, which is
        // 16 steps of a sixteenth.
        const double bars = 2048.0 / std::pow (2.0, division);
        EXPECT_DOUBLE_EQ (StepClock::divisionLengths[(size_t) division], bars) << names[division];

        for (int type = 0; type < 3; ++type)
        {
            double rate = 0.0;
            f.clock.setDivision (rate, division, type);

            // One cycle (16 steps) lasts `bars` bars of 4 beats at 120 BPM.
            const double samplesPerBar = 4.0 * 0.5 * 44100.0;
            EXPECT_NEAR (rate, rateFactors[type] / (bars * samplesPerBar), 1.0e-15) << names[division];
            EXPECT_EQ (f.clock.increment[0], (double) (float) rate);
            // The step factor 0.666665 is not the exact inverse of the rate factor 1.5. At index 0
            // a true 2/3 would be about 19 samples off, far beyond the tolerance.
            EXPECT_NEAR (f.clock.samplesPerStep, stepFactors[type] * bars * samplesPerBar / 16.0, 1.0e-6) << names[division];
        }
    }

    double rate = 1.0;
    // Index 14 is one past the table and -1 one before it; both give a step length of zero.
    f.clock.setDivision (rate, 14, 0);
    EXPECT_EQ (f.clock.samplesPerStep, 0.0);
    f.clock.setDivision (rate, -1, 0);
    EXPECT_EQ (f.clock.samplesPerStep, 0.0);
}

TEST (StepClock, sixteenthAt120Bpm)
{
    ClockFixture f (120.0);
    double rate = 0.0;
    f.clock.setDivision (rate, 11, 0);
    EXPECT_DOUBLE_EQ (f.clock.samplesPerStep, 5512.5);

    f.clock.setDivision (rate, 11, 1);
    EXPECT_NEAR (f.clock.samplesPerStep, 5512.5 * 0.666665, 1.0e-9);
}

TEST (StepClock, tempoFloorsForRateAndBeat)
{
    ClockFixture slow (3.0);
    double rate = 0.0;
    slow.clock.setDivision (rate, 11, 0);
    ClockFixture ten (10.0);
    double rateAtTen = 0.0;
    ten.clock.setDivision (rateAtTen, 11, 0);
    // The rate stops falling at 10 BPM, whereas the beat length below stops at 5 BPM, so the two
    // floors differ.
    EXPECT_EQ (rate, rateAtTen);
    EXPECT_DOUBLE_EQ (slow.clock.samplesPerBeat, 44100.0 * 60.0 / 5.0);
}

TEST (StepClock, syncedRampFollowsTheHostPositionAndFreeModeRunsOneStepPerCycleOfTheRate)
{
    ClockFixture f (120.0, 48000.0);
    std::vector<double> storage (512);
    double* channels[] { storage.data() };
    juce::dsp::AudioBlock<double> ramp (channels, 1, 512);
    double rate = 0.0, samplesPerStep = 0.0;

    f.clock.advance (ramp, rate, 2.0, -1, 11, 0, 1.0, true, samplesPerStep);
    const double a = f.clock.increment[0];
    // Beat 2.0 lies 48000 samples into a 96000-sample cycle, which is phase 0.5. The first output
    // sample already includes one increment.
    EXPECT_NEAR (storage[0], 2.0 * a * 24000.0 + a, 1.0e-12); // beat 3 of the bar, at the float increment
    EXPECT_NEAR (storage[0], 0.5 + 1.0 / 96000.0, 1.0e-8);
    EXPECT_DOUBLE_EQ (samplesPerStep, 6000.0);

    f.clock.reset();
    f.clock.phase = 0.25;
    f.clock.advance (ramp, rate, 7.3, -1, 11, 0, 1.0, false, samplesPerStep);
    EXPECT_NEAR (storage[0], 0.25 + 1.0 / 48000.0 / 16.0, 1.0e-9); // the host position does not move it
    // In free mode the 1.0 passed as rate means one step per second, so 16 steps take 768000
    // samples.
    EXPECT_DOUBLE_EQ (samplesPerStep, 48000.0);
}

TEST (SwingWarp, identityWithoutSwingAndOffBeatMovedToTheSwingPoint)
{
    SwingWarp warp;
    EXPECT_EQ (warp.swingPointFor (0.0), 1.0);
    EXPECT_NEAR (warp.swingPointFor (1.0), 1.49, 1.0e-12);
    EXPECT_NEAR (warp.swingPointFor (-1.0), 0.51, 1.0e-12);

    std::vector<double> phases { 0.0, 1.0 / 16.0, 0.3, 0.999 };
    double* channels[] { phases.data() };
    juce::dsp::AudioBlock<double> block (channels, 1, phases.size());

    warp.setSwingAmount (1.0);
    // apply works with the amount stored here, while swingPointFor takes its amount as an
    // argument.
    warp.apply (block, (int) phases.size());

    EXPECT_EQ (phases[0], 0.0);
    // Input step 1 (the pair's boundary) now sits where 1/1.49 of the way to it was.
    EXPECT_NEAR (phases[1], 1.0 / 1.49 / 16.0, 1.0e-4);
    EXPECT_LT (phases[3], 1.0);
}

/*
 * Drives ModulationRunner block by block and checks its samples against values worked out in
 * double precision, or against a second runner. A test sets fields on a ModulatorRecord in the
 * harness's LfoData, sets tempo or host position in the global model, then calls render, which
 * runs the runner over the sources buffer and returns one channel. Modulator i writes channel i
 * and knobs name it as source i + 1, so the buffer carries both results and modulation. Phase and
 * rate live on between renders, which is why several tests render warm-up blocks before measuring.
 */
#include "core/LfoData.h"
#include "core/Marlov3GlobalData.h"
#include "engine/ModulationRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
constexpr double pi = 3.14159265358979323846;

// The result lies in 0..1 for negative input too: a phase step across the wrap, say 0.01 - 0.99 =
// -0.98, comes back as the true advance 0.02.
double fraction (double x) { return x - std::floor (x); }

// The depth curve, computed here in double precision: 3 x^2.3 - 2 x^3.3 with the depth's sign.
double depthCurve (double d)
{
    // The power is taken of the magnitude, since std::pow of a negative base with a fractional
    // exponent is NaN. The curve keeps 0 and 1 fixed and flattens small depths: 0.3 gives about
    // 0.1505.
    const double a = std::abs (d);
    const double t = 3.0 * std::pow (a, 2.3) - 2.0 * std::pow (a, 3.3);
    return d < 0.0 ? -t : t;
}

// Runs the modulators of pitch unit 1 the way the engine does: the host tempo and position in
// the global model, one modulation-source block that persists between audio blocks.
struct Harness
{
    // The rate and block size are fixed for the harness's life; render may use a shorter length
    // per call but not a longer one.
    Harness (double rate, int block) : sampleRate (rate), blockSize (block)
    {
        // At 120 BPM a quarter note lasts half a second, the base of the expected rates in the
        // tests below.
        global.tempo = 120.0;
        runner.prepare ({ sampleRate, (juce::uint32) blockSize, 2 });
        // Sixteen channels leave room beyond the eight modulators. Clearing them makes the first
        // block's modulation start from silence, not from uninitialised memory.
        sources.setSize (16, blockSize);
        sources.clear();
    }

    // Zero-based, while source numbers count from 1: mod (0) is MOD1 and is named as source 1.
    ModulatorRecord& mod (int i) { return lfo.records[0][0][(size_t) i]; }

    // At 120 BPM this is 500 samples at 1 kHz and 24000 at 48 kHz. Tempo is loaded at the call, so
    // a changed tempo counts from the next use.
    double samplesPerBeat() const { return sampleRate * 60.0 / global.tempo.load(); }

    // Renders `numBlocks` blocks and returns channel `channel` of all of them. While the host
    // plays (ppq >= 0) its position advances with the samples.
    std::vector<float> render (int channel, int numBlocks, int length = -1)
    {
        // A negative length means the full block. A given length must not exceed blockSize,
        // because the copy below reads that many samples from the buffer.
        const int n = length < 0 ? blockSize : length;
        std::vector<float> out;

        for (int b = 0; b < numBlocks; ++b)
        {
            // The AudioBlock only refers to the memory of sources, so what the runner writes stays
            // there as the modulation input of later blocks.
            runner.process (juce::dsp::AudioBlock<float> (sources), (float) global.ppq.load(), true, -1, false, n);
            // Copied before the next pass, which overwrites the same samples.
            out.insert (out.end(), sources.getReadPointer (channel), sources.getReadPointer (channel) + n);

            // A block of 480 samples at 48 kHz moves the position by 480 / 24000 = 0.02 quarters.
            // A negative position stands for a stopped host and stays as it is.
            if (global.ppq.load() >= 0.0)
                global.ppq = global.ppq.load() + n / samplesPerBeat();
        }

        return out;
    }

    double sampleRate;
    int blockSize;
    Marlov3GlobalData global;
    LfoData lfo;
    // Declared after global and lfo because it takes their addresses: members are built in order
    // and destroyed in reverse, so both outlive the runner.
    ModulationRunner runner { &global, &lfo };
    juce::AudioBuffer<float> sources;
};

using Shape = std::function<double (double)>;

// The eight waveforms, written out from their definitions.
const Shape waveforms[] = {
    [] (double p) { return 0.46 - 0.5 * std::cos (2.0 * pi * p) + 0.04 * std::cos (4.0 * pi * p); },
    [] (double p) { return p <= 0.5 ? 2.0 * p : 2.0 - 2.0 * p; },
    [] (double p) { return p; },
    [] (double p) { return p < 0.5 ? std::pow (p, 2.8) * std::pow (2.0, 1.8) : 1.0 - std::pow (1.0 - p, 2.8) * std::pow (2.0, 1.8); },
    [] (double p) { return p < 0.35 ? 1.85714 * p : p < 0.65 ? 1.0 - p : 1.85714 * p - 0.85714; },
    [] (double p) { return p >= 0.5 ? 1.0 : 0.0; },
    [] (double p) { return p <= 1.0 / 3.0 ? 0.0 : p <= 2.0 / 3.0 ? 0.5 : 1.0; },
    [] (double p) { return p <= 0.25 ? 0.0 : p <= 0.5 ? 1.0 / 3.0 : p <= 0.75 ? 2.0 / 3.0 : 1.0; },
};

// The phases where a stepped waveform jumps: the square at 1/2, the three steps at 1/3 and 2/3,
// the four steps at the quarters.
const std::vector<double> stepEdges { 0.25, 1.0 / 3.0, 0.5, 2.0 / 3.0, 0.75 };

// On a jump, a tiny phase difference between the engine's floats and the doubles here picks the
// other step. With phases 0.0005 apart the window drops just five samples of a 2000-sample cycle,
// one at each edge.
bool nearAnEdge (double p)
{
    for (double edge : stepEdges)
        if (std::abs (p - edge) < 2.0e-4)
            return true;
    return false;
}
} // namespace

// One bar per cycle at 120 BPM and 1 kHz: 2000 samples, the ramp advancing before each sample.
TEST (ModulatorEngine, everyWaveformAndSwitchOverOneCycleMatchesItsDefinition)
{
    struct Case { int waveform; bool invert, exponent, bipolar; float offset, level; };
    std::vector<Case> cases;
    // Offset 0.5 and level 1 are neutral, as 2 x 0.5 - 1 = 0, so these eight cases show the bare
    // waveforms.
    for (int w = 0; w < 8; ++w)
        cases.push_back ({ w, false, false, false, 0.5f, 1.0f });
    cases.push_back ({ 0, true, false, false, 0.5f, 1.0f });
    cases.push_back ({ 1, false, true, false, 0.5f, 1.0f });
    cases.push_back ({ 3, false, false, true, 0.5f, 1.0f });
    // Offset and level combined with the bipolar shift: a waveform value of 1 becomes (1 + 0.4 -
    // 0.5) x 0.5 = 0.45.
    cases.push_back ({ 4, false, false, true, 0.7f, 0.5f });
    cases.push_back ({ 2, true, true, false, 0.3f, 0.8f });
    // A full offset adds 1 and a zero offset takes 1 away, so this case and the next are held at 1
    // and 0 by the clamp alone.
    cases.push_back ({ 0, false, false, false, 1.0f, 1.0f });
    cases.push_back ({ 7, false, false, false, 0.0f, 1.0f });

    for (const auto& c : cases)
    {
        Harness h (1000.0, 100);
        auto& m = h.mod (0);
        m.power = true;
        // Synced division 7 is one bar, 4 quarters of 500 samples, which the 20 blocks of 100
        // below cover exactly once.
        m.sync = true;
        m.ksr.value = 7;
        m.waveform = c.waveform;
        m.phaseInvert = c.invert;
        m.exponent = c.exponent;
        m.bipolar = c.bipolar;
        m.kos.value = c.offset;
        m.klv.value = c.level;

        const auto out = h.render (0, 20);

        for (size_t i = 0; i < out.size(); ++i)
        {
            // The phase has already advanced when a sample is taken, hence i + 1: sample 0 sits at
            // 0.0005 and the last one at the wrap.
            const double p = fraction ((double) (i + 1) * 0.5 / 1000.0);
            if (nearAnEdge (p))
                continue;

            // The order of these steps is part of the definition. For the ramp with invert,
            // exponent, offset 0.3 and level 0.8, p = 0.1 goes 0.9, 0.81, 0.41, 0.328. Squaring
            // after the offset, or scaling before it, would give other values.
            double y = waveforms[c.waveform] (p);
            if (c.invert)   y = 1.0 - y;
            if (c.exponent) y = y * y;
            y += 2.0 * c.offset - 1.0;
            if (c.bipolar)  y -= 0.5;
            y *= c.level;
            // Bipolar output is clamped to -0.5..0.5, the rest to 0..1, and the clamp comes last
            // so that the level cannot push a sample outside.
            const double low = c.bipolar ? -0.5 : 0.0;
            y = juce::jlimit (low, low + 1.0, y);

            ASSERT_NEAR (out[i], y, 1.0e-3) << "waveform " << c.waveform << " sample " << i << " p " << p;
        }
    }
}

TEST (ModulatorEngine, saturationFollowsTheTanhCurve)
{
    Harness h (1000.0, 100);
    auto& m = h.mod (0);
    m.power = true;
    m.sync = true;
    m.ksr.value = 7;
    m.waveform = 2;
    m.saturate = true;

    const auto out = h.render (0, 20);
    // A stride of 37 spreads 55 checks over the whole cycle.
    for (size_t i = 0; i < out.size(); i += 37)
    {
        const double p = fraction ((double) (i + 1) * 0.5 / 1000.0);
        EXPECT_NEAR (out[i], std::tanh (1.5 * p) / std::tanh (1.5), 2.0e-3) << p;
    }
}

// With the rate synced and not modulated, every block re-locks the phase to the host position.
TEST (ModulatorEngine, syncedPhaseFollowsTheHostPosition)
{
    // Division 7 is one bar of 4 quarters, and a step of the knob halves or doubles it: 13 gives 4
    // / 64 = 0.0625 and 0 gives 4 x 128 = 512. Clock type 1 shortens the cycle by 0.666667, type 2
    // stretches it by 1.5.
    const struct { int ksr; int clockType; double quartersPerCycle; } cases[] = {
        { 7, 0, 4.0 }, { 8, 0, 2.0 }, { 7, 1, 2.666668 }, { 7, 2, 6.0 }, { 13, 0, 0.0625 }, { 0, 0, 512.0 },
    };

    for (const auto& c : cases)
    {
        Harness h (48000.0, 480);
        auto& m = h.mod (0);
        m.power = true;
        m.sync = true;
        m.ksr.value = c.ksr;
        m.clockType = c.clockType;
        m.waveform = 2;

        // Warm up until the rate has ramped from its initial value to the division's.
        h.global.ppq = 3.3;
        h.render (0, 3);

        // The ramp advances before the first sample, so the expected phase is the host position
        // plus this one step, about 1.04e-5 for a bar.
        const double incrementPerSample = 1.0 / (c.quartersPerCycle * h.samplesPerBeat());
        // The positions jump forwards and backwards, so a phase that merely kept accumulating
        // would miss them.
        for (double ppq : { 5.1, 5.12, 17.75, 0.0, 230.4 })
        {
            // Set again for each check, because render moves the position on by the block it has
            // played.
            h.global.ppq = ppq;
            const auto out = h.render (0, 1);
            // Adding 0.5 and comparing with 0.5 measures the distance around the cycle: phases of
            // 0.9999 and 0.0001 count as 0.0002 apart, not as nearly 1.
            EXPECT_NEAR (fraction (out[0] - (ppq / c.quartersPerCycle + incrementPerSample) + 0.5), 0.5, 2.0e-4)
                << "ksr " << c.ksr << " clock type " << c.clockType << " ppq " << ppq;
        }
    }
}

// The synced rates are built with an exact power of two per division; they must stay the very
// floats the library's pow gave, or every synced waveform would drift from what it played.
TEST (ModulatorEngine, syncedRatesKeepTheirBitsForEveryDivision)
{
    // Covers the product of division, clock type and tempo, with tempos such as 119.7 that a float
    // cannot hold exactly.
    for (int division = 0; division < LfoSahEngine2::numDivisions; ++division)
        for (int clockType = 0; clockType <= 2; ++clockType)
            for (const float bpm : { 10.0f, 60.0f, 119.7f, 120.0f, 300.0f, 999.0f })
            {
                const float factor = clockType == 1 ? 0.666667f : clockType == 2 ? 1.5f : 1.0f;
                const float barSeconds = 4.0f * 60.0f / bpm;
                // Division 7 makes the power 1: at 120 BPM a bar is 2 seconds and the rate 0.5 Hz,
                // while division 11 gives 2 / 16 seconds and 8 Hz. Keep the float literals and the
                // order of the products, since regrouping them can change the last bit.
                const float before = 1.0f / (barSeconds * std::pow (2.0f, (float) (7 - division)) * factor);
                // EXPECT_EQ on purpose: a tolerance would hide the very rounding differences this
                // test is there to catch.
                EXPECT_EQ (LfoSahEngine2::rateForDivision (division, clockType, bpm), before)
                    << "division " << division << " clock type " << clockType << " bpm " << bpm;
            }
}

// A source on the division knob is enough to end the lock to the host, even when that source
// delivers 0.
TEST (ModulatorEngine, modulatedDivisionRunsFreelyFromWhereItIs)
{
    Harness h (48000.0, 480);
    auto& lfo = h.mod (0);
    lfo.power = true;
    lfo.sync = true;
    lfo.ksr.value = 7;
    lfo.waveform = 2;
    lfo.ksr.source1 = 8;    // MOD8 is off: the division is modulated by 0
    lfo.ksr.depth1 = 0.5f;
    lfo.ksr.recomputeActive (2);

    h.global.ppq = 0.0;
    const auto first = h.render (0, 3);
    // A re-lock would put the ramp near 0.075, since 40.3 / 4 = 10.075. Running freely, the first
    // new sample is just one 0.5 Hz step beyond the last.
    h.global.ppq = 40.3;
    const auto second = h.render (0, 1);
    EXPECT_NEAR (second[0] - first.back(), 0.5 / 48000.0, 1.0e-6);
}

TEST (ModulatorEngine, freeRatesSpanTheirRange)
{
    // The knob follows (300^kfr - 1) / 299 between 0.01 and 20 Hz, so the middle position gives
    // about 1.10 Hz, far below the linear middle. Tolerances are relative to the frequency.
    const struct { float kfr; double hertz; double tolerance; } cases[] = {
        { 0.0f, 0.01, 1.0e-4 }, { 1.0f, 20.0, 1.0e-3 }, { 0.5f, 0.01 + 19.99 * (std::sqrt (300.0) - 1.0) / 299.0, 0.01 },
    };

    for (const auto& c : cases)
    {
        Harness h (1000.0, 50);
        auto& m = h.mod (0);
        m.power = true;
        m.waveform = 2;
        m.kfr.value = c.kfr;

        const auto out = h.render (0, 2);
        // By the ramp rule of the next test, 1 kHz gives floor (0.3) = 0 chunks, so these early
        // samples already run at the target rate.
        const double increment = fraction (out[20] - out[19]);
        EXPECT_NEAR (increment * 1000.0, c.hertz, c.hertz * c.tolerance) << "kfr " << c.kfr;
    }
}

// At 48 kHz a rate change ramps over floor(0.0003 x 48000) = 14 chunks.
TEST (ModulatorEngine, rateChangeReachesItsTargetAfterItsRampOfChunks)
{
    // The block has to be long enough for the whole ramp: 1024 samples are one chunk of 32,
    // fifteen of 64 and a last one of 32, 17 in all.
    Harness h (48000.0, 1024);
    auto& m = h.mod (0);
    m.power = true;
    m.waveform = 2;
    m.kfr.value = 0.0f;
    // Lets the rate settle at the slow end first, so that the ramp measured below starts from a
    // known rate.
    h.render (0, 1);

    m.kfr.value = 1.0f;
    const auto out = h.render (0, 1);

    // Chunks of 32, then 64: chunk k (k >= 1) starts at 32 + 64 (k - 1).
    const auto incrementInChunk = [&out] (int k) { const int s = 32 + 64 * (k - 1) + 1; return fraction (out[(size_t) s] - out[(size_t) s - 1]); };
    const double target = 20.0 / 48000.0;
    // Chunk 0 takes the first of the 14 steps, so chunk 12 is on the thirteenth and still short,
    // and chunk 13 arrives. Chunk 15 shows that the rate then stays put.
    EXPECT_LT (incrementInChunk (12), target * 0.99);
    EXPECT_NEAR (incrementInChunk (13), target, target * 1.0e-3);
    EXPECT_NEAR (incrementInChunk (15), target, target * 1.0e-3);
}

// MOD2 outputs a constant 1 (offset knob at full); MOD1 holds 0.5 (three steps, phase offset
// half a cycle, slowest rate) and has its offset knob modulated by MOD2.
TEST (ModulatorEngine, knobModulationShapesDepthsThroughTheDepthCurveKeepingTheirSign)
{
    // The rows try the first slot, the second, both together, a zero depth and a source that reads
    // 0. Depths stay small enough to avoid the clamp: 0.3 leads to about 0.801 and -0.3 to about
    // 0.199.
    const struct { int source1; float depth1; int source2; float depth2; } cases[] = {
        { 2, 0.2f, 0, 0.0f }, { 2, -0.2f, 0, 0.0f }, { 2, 0.3f, 0, 0.0f }, { 2, -0.3f, 0, 0.0f },
        { 2, 0.0f, 0, 0.0f }, { 0, 0.0f, 2, -0.3f }, { 2, 0.3f, 2, -0.1f }, { 9, 0.5f, 0, 0.0f },
    };

    for (const auto& c : cases)
    {
        Harness h (48000.0, 256);
        auto& constant = h.mod (1);
        constant.power = true;
        // The offset alone adds 1, so the clamp holds the output at 1 whatever the waveform does.
        constant.kos.value = 1.0f;

        auto& lfo = h.mod (0);
        lfo.power = true;
        lfo.waveform = 6;
        lfo.kfr.value = 0.0f;
        // Phase 0.5 is in the middle of the three-step waveform's 0.5 level, and the slow rate
        // keeps it there for both blocks.
        lfo.kph.value = 0.5f;
        lfo.kos.source1 = c.source1;
        lfo.kos.depth1 = c.depth1;
        lfo.kos.source2 = c.source2;
        lfo.kos.depth2 = c.depth2;
        lfo.kos.recomputeActive (2);

        // Discarded: after this block the buffer holds a full block of MOD2's constant for MOD1 to
        // be modulated by.
        h.render (0, 1);
        const auto out = h.render (0, 1);

        // Sources 9..16 (the macros) are never written and read 0.
        const double m = (c.source1 == 2 ? depthCurve (c.depth1) : 0.0) + (c.source2 == 2 ? depthCurve (c.depth2) : 0.0);
        // The offset enters the output as 2 x offset - 1, which turns a modulation of m into a
        // shift of 2 m.
        EXPECT_NEAR (out[100], 0.5 + 2.0 * m, 2.0e-4) << c.depth1 << " " << c.depth2;
    }
}

TEST (ModulatorEngine, offsetExtremesPinTheOutputAndBipolarStaysInRange)
{
    // The first two rows demand one exact value because low equals high. The bipolar rows check
    // only that the clamp holds at -0.5 and 0.5.
    const struct { float offset; bool bipolar; float low, high; } cases[] = {
        { 1.0f, false, 1.0f, 1.0f }, { 0.0f, false, 0.0f, 0.0f },
        { 0.8f, true, -0.5f, 0.5f }, { 0.2f, true, -0.5f, 0.5f }, { 0.5f, true, -0.5f, 0.5f },
    };

    for (const auto& c : cases)
        for (int waveform = 0; waveform < 8; ++waveform)
        {
            Harness h (48000.0, 512);
            auto& m = h.mod (0);
            m.power = true;
            m.waveform = waveform;
            m.kfr.value = 1.0f;
            m.kos.value = c.offset;
            m.bipolar = c.bipolar;

            // 20 blocks of 512 at 20 Hz span more than four cycles, so the whole waveform passes
            // the check.
            for (int block = 0; block < 20; ++block)
            {
                const auto out = h.render (0, 1);
                const auto [lo, hi] = std::minmax_element (out.begin(), out.end());
                ASSERT_GE (*lo, c.low);
                ASSERT_LE (*hi, c.high);
                // The monitor is held to 0..1 in the bipolar cases as well, where the samples
                // themselves may go down to -0.5.
                ASSERT_GE (m.outputMonitor.load(), 0.0f);
                ASSERT_LE (m.outputMonitor.load(), 1.0f);
            }
        }
}

namespace
{
// Draws of a probability LFO: one cycle per block, the monitor read after each.
std::array<int, 8> countProbabilityDraws (const std::array<float, 8>& prb, int cycles)
{
    Harness h (48000.0, 2400);
    auto& m = h.mod (0);
    m.power = true;
    m.mode = ModulatorRecord::probabilityMode;
    m.kfr.value = 1.0f;     // 20 Hz: 2400 samples a cycle
    for (size_t i = 0; i < prb.size(); ++i)
        m.prb[i] = prb[i];
    // The weights were written straight into the record, so the flag that marks them as changed is
    // raised here by hand, once they are in place.
    m.probabilityChanged = true;

    std::array<int, 8> counts {};
    // Two uncounted cycles let the rate settle and the new weights come into use.
    h.render (0, 2);
    for (int c = 0; c < cycles; ++c)
    {
        h.render (0, 1);
        // A block is as long as a cycle, so one read per block counts one draw. The monitor is
        // used as an index and has to lie in 0..7.
        ++counts[(size_t) m.probabilityStepMonitor.load()];
    }
    return counts;
}
} // namespace

TEST (ModulatorEngine, probabilityShapesAreDrawnByWeight)
{
    constexpr int cycles = 3000;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    // Weights are relative: all zeros fall back to equal shares of 0.125, and 3 clamped to 1 draws
    // as often as a plain 1.
    const struct { std::array<float, 8> prb; std::array<double, 8> share; } cases[] = {
        { { 1, 0, 0, 0, 0, 0, 0, 0 }, { 1, 0, 0, 0, 0, 0, 0, 0 } },
        { { 0, 0, 0, 0, 0, 0, 0, 0 }, { 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125 } },
        { { 0.5f, 0.25f, 0, 0, 0, 0, 0, 0.25f }, { 0.5, 0.25, 0, 0, 0, 0, 0, 0.25 } },
        // Out-of-range weights count as 0..1: a negative or overflowing total never reaches the draw.
        { { -5.0f, 1.0e30f, nan, -inf, 0, 0, 0, 0 }, { 0, 1, 0, 0, 0, 0, 0, 0 } },
        { { 3.0f, 0, 0, 0, 0, 0, 0, 1.0f }, { 0.5, 0, 0, 0, 0, 0, 0, 0.5 } },
    };

    for (const auto& c : cases)
    {
        const auto counts = countProbabilityDraws (c.prb, cycles);
        for (size_t i = 0; i < counts.size(); ++i)
        {
            // Five standard deviations of a binomial count.
            const double expected = c.share[i] * cycles;
            // For a share of 0.125 the expected count is 375 and the margin about 93. The added 2
            // keeps the margin above zero for shares of 0 and 1, where the deviation vanishes.
            const double tolerance = 5.0 * std::sqrt (cycles * c.share[i] * (1.0 - c.share[i])) + 2.0;
            EXPECT_NEAR (counts[i], expected, tolerance) << "shape " << i << " first weight " << c.prb[0];
        }
    }
}

TEST (ModulatorEngine, weightWrittenWhileRunningActsFromTheNextCycle)
{
    Harness h (48000.0, 2400);
    // Built before the setParameter calls further down, which address the weights by their text
    // ids.
    h.lfo.buildParameterIndex();
    auto& m = h.mod (0);
    m.power = true;
    m.mode = ModulatorRecord::probabilityMode;
    m.kfr.value = 1.0f;
    h.render (0, 3);
    EXPECT_EQ (m.probabilityStepMonitor.load(), 0);

    // The ids count shapes from 1 and the monitor from 0, so moving the weight from prb1 to prb3
    // must show up as 2.
    h.lfo.setParameter ("p6m111_prb1", 0.0f);
    h.lfo.setParameter ("p6m111_prb3", 1.0f);
    // Two blocks are two cycles, so at least one new draw falls after the change.
    h.render (0, 2);
    EXPECT_EQ (m.probabilityStepMonitor.load(), 2);
}

namespace
{
// Lists the index of the first sample of each new value, by exact float comparison. Empty or
// one-sample input gives an empty list, as the loop starts at 1.
std::vector<size_t> changesOf (const std::vector<float>& out)
{
    std::vector<size_t> changes;
    for (size_t i = 1; i < out.size(); ++i)
        if (out[i] != out[i - 1])
            changes.push_back (i);
    return changes;
}

// Sample-and-hold at the free rate of 20 Hz at 48 kHz: one cycle is 2400 samples.
Harness& sampleAndHold (Harness& h, int sahMode)
{
    auto& m = h.mod (0);
    m.power = true;
    m.mode = ModulatorRecord::sampleAndHoldMode;
    m.sahMode = sahMode;
    m.kfr.value = 1.0f;
    // Hands back the caller's own harness, so that render can be chained to the call.
    return h;
}
} // namespace

TEST (ModulatorEngine, sampleAndHoldStepsOncePerCycleAtTheWrap)
{
    // 500 does not divide the 2400-sample cycle, so the wraps fall at different places within the
    // blocks.
    Harness h (48000.0, 500);
    const auto out = sampleAndHold (h, 0).render (0, 30);

    const auto changes = changesOf (out);
    // 15000 samples hold about six cycles. Without this check a stuck output would pass, because
    // the loop would have nothing to compare.
    ASSERT_GE (changes.size(), 5u);
    for (size_t k = 1; k < changes.size(); ++k)
        EXPECT_NEAR ((double) (changes[k] - changes[k - 1]), 2400.0, 1.0) << k;
}

TEST (ModulatorEngine, linearSampleAndHoldGlidesToTheNewValueOverOneCycle)
{
    Harness h (48000.0, 500);
    const auto out = sampleAndHold (h, 1).render (0, 30);

    // After the first trigger the glide lasts one cycle, so the output moves on (almost) every
    // sample and never jumps: a step is at most the full range over one cycle, give or take the
    // cycle's rounding to whole samples and the float ramp (the random values vary per run).
    const auto changes = changesOf (out);
    // Must come before front(), which is undefined on an empty vector.
    ASSERT_FALSE (changes.empty());
    const size_t first = changes.front();
    for (size_t i = first + 1; i < out.size(); ++i)
        ASSERT_LE (std::abs (out[i] - out[i - 1]), 1.05f / 2400.0f) << i;
    // From the first change to the end there are out.size() - first possible changes, so fewer
    // than 20 samples may repeat their neighbour.
    EXPECT_GT (changes.size(), out.size() - first - 20);
}

TEST (ModulatorEngine, poweredOffModulatorIsSilentAndResumesWhereItStopped)
{
    Harness h (1000.0, 50);
    auto& m = h.mod (0);
    m.power = true;
    m.waveform = 2;
    m.kfr.value = 1.0f;
    const auto before = h.render (0, 3);

    m.power = false;
    // A stray value in the channel shows that a powered-off modulator writes zeros and does not
    // just skip its output.
    h.sources.getWritePointer (0)[3] = 0.7f;
    const auto off = h.render (0, 5);
    EXPECT_TRUE (std::all_of (off.begin(), off.end(), [] (float v) { return v == 0.0f; }));

    m.power = true;
    const auto after = h.render (0, 1);
    // 20 Hz at 1 kHz advances 0.02 per sample, and fraction covers a wrap between the two samples.
    EXPECT_NEAR (fraction (after[0] - before.back()), 0.02, 1.0e-4);
}

TEST (ModulatorEngine, runnerRendersInChunksAndLeavesOtherChannelsAlone)
{
    // Chunks start at 0, 32, 96 and so on in steps of 64: a length of 100 ends with a chunk at 96,
    // 33 with one at 32, and 160 with one at 96.
    const struct { int length; int lastChunkStart; } cases[] = { { 100, 96 }, { 20, 0 }, { 32, 0 }, { 33, 32 }, { 160, 160 - 64 } };

    for (const auto& c : cases)
    {
        Harness h (1000.0, 256);
        for (int i : { 0, 1 })
        {
            h.mod (i).power = true;
            h.mod (i).waveform = 2;
        }
        // Channel 2 belongs to a modulator that is off and must be zeroed. Channel 9 lies past the
        // eight modulators and must keep its value.
        h.sources.getWritePointer (2)[5] = 0.4f;
        h.sources.getWritePointer (9)[5] = 0.3f;

        const auto out = h.render (0, 1, c.length);

        // The monitor holds the output at the first sample of the latest chunk.
        EXPECT_EQ (h.mod (0).outputMonitor.load(), out[(size_t) c.lastChunkStart]) << c.length;
        EXPECT_EQ (h.sources.getSample (2, 5), 0.0f);
        EXPECT_EQ (h.sources.getSample (9, 5), 0.3f);
        // The second ramp is above 0 at the very last sample, so rendering reached the end of the
        // odd lengths too.
        EXPECT_GT (h.sources.getSample (1, c.length - 1), 0.0f);
    }
}

TEST (ModulatorEngine, reloadRelocksToTheHostPosition)
{
    const struct { bool sync; double expectedPhase; } cases[] = {
        // Synced one bar: 10.33 quarters is 2.5825 cycles. Free 20 Hz at 120 BPM: 103.3 cycles.
        { true, 0.5825 }, { false, 0.3 },
    };

    for (const auto& c : cases)
    {
        Harness h (48000.0, 480);
        auto& m = h.mod (0);
        m.power = true;
        m.waveform = 2;
        m.sync = c.sync;
        m.ksr.value = 7;
        m.kfr.value = 1.0f;
        m.mode = ModulatorRecord::sampleAndHoldMode;   // no per-block transport lock in this mode
        h.global.ppq = 1.0;
        h.render (0, 2);
        m.mode = ModulatorRecord::lfoMode;
        m.sync = c.sync;

        h.global.ppq = 10.33;
        // Requested after the position has moved and before the block, so the reload sees 10.33.
        // The tolerance below takes in the one step before the first sample, about 0.0004 at 20
        // Hz.
        h.runner.requestReload();
        const auto out = h.render (0, 1);
        EXPECT_NEAR (fraction (out[0] - c.expectedPhase + 0.5), 0.5, 1.0e-3) << c.sync;
    }
}

TEST (ModulatorEngine, nonFiniteDepthsRatesAndTempoCountAsZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    // A corruption that touches a depth calls recomputeActive afterwards, so the knob's active
    // state reflects the bad value.
    const std::function<void (Harness&)> corruptions[] = {
        [=] (Harness& h) { h.mod (0).kos.depth1 = nan; h.mod (0).kos.recomputeActive (2); },
        [=] (Harness& h) { h.mod (0).kph.depth2 = -inf; h.mod (0).kph.recomputeActive (2); },
        [=] (Harness& h) { h.mod (0).kfr.value = nan; },
        [=] (Harness& h) { h.mod (0).kfr.value = inf; h.mod (0).kfr.depth1 = inf; h.mod (0).kfr.recomputeActive (2); },
        [=] (Harness& h) { h.mod (0).ksm.value = nan; h.mod (0).klv.value = inf; },
        [=] (Harness& h) { h.mod (0).sync = true; h.global.tempo = (double) nan; },
        [=] (Harness& h) { h.mod (0).sync = true; h.mod (0).ksr.depth1 = nan; h.mod (0).ksr.recomputeActive (2); },
    };

    for (size_t k = 0; k < std::size (corruptions); ++k)
        for (int mode = 0; mode <= 2; ++mode)
        {
            Harness h (48000.0, 512);
            auto& m = h.mod (0);
            m.power = true;
            m.mode = mode;
            // Both slots in use point at MOD2, which is switched on below, so a bad depth meets a
            // live source. This has to precede the corruption, which recomputes from these fields.
            m.kos.source1 = 2;
            m.kph.source2 = 2;
            m.kfr.source1 = 2;
            m.ksr.source1 = 2;
            h.mod (1).power = true;
            corruptions[k] (h);

            // Eight blocks, so that a NaN caught in state carried between blocks would surface in
            // a later one.
            const auto out = h.render (0, 8);
            for (float v : out)
                ASSERT_TRUE (std::isfinite (v) && v >= 0.0f && v <= 1.0f) << "case " << k << " mode " << mode;
        }
}

namespace
{
// A setting of the first three modulators: MOD2 moves MOD1's offset and MOD3's phase offset.
struct LazyCase
{
    int mode, waveform;
    bool invert, exponent, saturate, bipolar;
    // Smoothing comes last with a default, so rows that leave it out get 0.
    float level, rateKnob, phaseKnob, smoothing = 0.0f;
};

void configure (Harness& h, const LazyCase& c)
{
    for (int i = 0; i < 3; ++i)
    {
        auto& m = h.mod (i);
        m.power = true;
        // MOD2 stays a plain LFO in all cases, so the modulation it feeds to the others keeps
        // moving.
        m.mode = i == 1 ? ModulatorRecord::lfoMode : c.mode;
        m.waveform = i == 1 ? 0 : c.waveform;
        m.phaseInvert = c.invert;
        m.exponent = c.exponent;
        m.saturate = c.saturate;
        m.bipolar = c.bipolar;
        m.klv.value = c.level;
        m.kfr.value = c.rateKnob + 0.1f * (float) i;
        m.kph.value = c.phaseKnob;
        m.ksm.value = c.smoothing;

        // A probability LFO with one weighted shape draws the same in every run.
        for (size_t s = 0; s < m.prb.size(); ++s)
            m.prb[s] = (int) s == c.waveform ? 1.0f : 0.0f;
        m.probabilityChanged = true;
    }

    // MOD2 is read by a modulator below it and by one above it, which covers both directions of
    // dependency.
    h.mod (0).kos.source1 = 2;
    h.mod (0).kos.depth1 = 0.4f;
    h.mod (0).kos.recomputeActive (2);
    h.mod (2).kph.source1 = 2;
    h.mod (2).kph.depth1 = -0.6f;
    h.mod (2).kph.recomputeActive (2);
}
} // namespace

// The engine has the runner write a waveform's samples only when they are read; whatever is read
// (the knobs' samples before a block, any sample after it, blocks growing and shrinking) must be
// what rendering every sample gives, bit for bit.
TEST (ModulatorEngine, renderingOnReadGivesExactlyWhatRenderingEverySampleGives)
{
    const LazyCase cases[] = {
        { ModulatorRecord::lfoMode, 0, false, false, false, false, 1.0f, 0.9f, 0.0f },
        { ModulatorRecord::lfoMode, 1, true, true, false, true, 0.7f, 0.95f, 0.3f },
        { ModulatorRecord::lfoMode, 3, false, false, true, false, 1.0f, 0.8f, 0.9f },
        { ModulatorRecord::lfoMode, 4, false, true, false, true, 0.5f, 1.0f, 0.1f },
        { ModulatorRecord::lfoMode, 5, true, false, false, false, 1.0f, 0.99f, 0.0f },
        { ModulatorRecord::lfoMode, 6, false, false, false, true, 1.0f, 0.9f, 0.5f },
        { ModulatorRecord::lfoMode, 7, false, false, true, true, 0.9f, 0.85f, 0.2f },
        { ModulatorRecord::lfoMode, 2, false, false, false, false, 1.0f, 0.97f, 0.7f },
        { ModulatorRecord::probabilityMode, 5, false, false, false, false, 1.0f, 1.0f, 0.0f },
        { ModulatorRecord::probabilityMode, 0, false, true, false, true, 0.8f, 1.0f, 0.4f },
        { ModulatorRecord::probabilityMode, 3, true, false, false, false, 1.0f, 0.95f, 0.0f },
        // Smoothed: every sample is rendered with the block.
        { ModulatorRecord::lfoMode, 2, false, false, false, false, 1.0f, 0.9f, 0.0f, 0.3f },
        { ModulatorRecord::lfoMode, 0, true, true, true, true, 0.8f, 0.97f, 0.6f, 0.05f },
        { ModulatorRecord::lfoMode, 6, false, true, false, false, 0.6f, 0.99f, 0.2f, 0.9f },
        { ModulatorRecord::lfoMode, 5, false, false, false, true, 1.0f, 0.95f, 0.0f, 0.5f },
        { ModulatorRecord::lfoMode, 1, false, false, false, true, 1.0f, 0.9f, 0.3f, 0.2f },
        { ModulatorRecord::lfoMode, 3, true, false, false, false, 0.7f, 0.95f, 0.0f, 0.3f },
        { ModulatorRecord::lfoMode, 4, false, false, true, false, 1.0f, 0.99f, 0.1f, 0.1f },
        { ModulatorRecord::lfoMode, 7, false, true, false, true, 0.9f, 0.9f, 0.5f, 0.6f },
        { ModulatorRecord::probabilityMode, 3, false, false, true, false, 1.0f, 1.0f, 0.4f, 0.4f },
    };
    // The lengths sit on and around the chunk limits 32 and 96, include a single sample, and drop
    // from 512 to short blocks, which leaves older samples behind in the buffer.
    const int blockLengths[] = { 512, 512, 100, 31, 512, 1, 66, 33, 512, 65, 200, 96, 97, 512, 40, 7, 512 };

    for (const auto& c : cases)
    {
        Harness everySample (48000.0, 512), onRead (48000.0, 512);
        // Set before the first render, so no block of this harness is rendered the other way.
        onRead.runner.setRenderOnRead (true);
        configure (everySample, c);
        configure (onRead, c);
        // A fixed seed makes a failure show the same sample positions in the next run.
        juce::Random picks (17);

        for (int round = 0; round < 40; ++round)
        {
            for (const int length : blockLengths)
            {
                // What an outside reader takes from the previous blocks before this one renders.
                for (const int early : { 35, 65, length - 1 })
                    for (size_t ch = 0; ch < 3; ++ch)
                    {
                        // The position is bounded by the coming block, not the last one. After the
                        // lengths 66 and 33, samples 35 and 65 still come from the 66 block and
                        // sample 511 from an older one of 512, and they must match as well.
                        const int s = juce::jmin (early, length - 1);
                        // In the on-read harness a sample may be read from the buffer only after
                        // this call for its channel and position.
                        onRead.runner.materialise (ch, s, onRead.sources.getWritePointer ((int) ch));
                        ASSERT_EQ (onRead.sources.getSample ((int) ch, s), everySample.sources.getSample ((int) ch, s))
                            << "before a block, case waveform " << c.waveform << " mode " << c.mode << " sample " << s;
                    }

                everySample.render (0, 1, length);
                onRead.render (0, 1, length);

                for (size_t ch = 0; ch < 3; ++ch)
                {
                    // Compared without materialising anything: the monitor has to be right as soon
                    // as the block is processed.
                    ASSERT_EQ (onRead.mod ((int) ch).outputMonitor.load(), everySample.mod ((int) ch).outputMonitor.load());

                    // Some samples now; the rest stay unread until later blocks overwrite them.
                    for (int k = 0; k < 5; ++k)
                    {
                        const int s = picks.nextInt (length);
                        onRead.runner.materialise (ch, s, onRead.sources.getWritePointer ((int) ch));
                        ASSERT_EQ (onRead.sources.getSample ((int) ch, s), everySample.sources.getSample ((int) ch, s))
                            << "case waveform " << c.waveform << " mode " << c.mode << " channel " << ch << " sample " << s;
                    }
                }
            }
        }

        // In the end every sample of the last block.
        for (size_t ch = 0; ch < 3; ++ch)
            for (int s = 0; s < 512; ++s)
            {
                // The last length in the list is 512, so this sweep covers the whole buffer.
                onRead.runner.materialise (ch, s, onRead.sources.getWritePointer ((int) ch));
                ASSERT_EQ (onRead.sources.getSample ((int) ch, s), everySample.sources.getSample ((int) ch, s)) << s;
            }
    }
}

// processBlock of the plug-in in-process. The counter "budget_permille" is the share, in
// thousandths, of the block's real-time length (block size / sample rate) that one call takes.
#include <benchmark/benchmark.h>

#include "EngineHarness.h"

#include <chrono>
#include <functional>

namespace
{
constexpr double sampleRate = 48000.0;

// Times processBlock on a playing transport after `setUp` has configured the harness.
void timeBlocks (benchmark::State& state, int blockSize, double bpm, const std::function<void (EngineHarness&)>& setUp)
{
    EngineHarness harness (sampleRate, blockSize);
    harness.playHead.bpm = bpm;
    setUp (harness);
    harness.play ((juce::int64) sampleRate, blockSize); // warm up: the first blocks set the engine going

    juce::AudioBuffer<float> audio (2, blockSize);
    const double beatsPerBlock = blockSize * bpm / (60.0 * sampleRate);

    const auto started = std::chrono::steady_clock::now();

    for (auto _ : state)
    {
        harness.hostMidi.clear();
        harness.processor.processBlock (audio, harness.hostMidi);
        harness.playHead.ppq += beatsPerBlock;
        benchmark::DoNotOptimize (harness.hostMidi.getNumEvents());
    }

    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    const double budget = (double) state.iterations() * blockSize / sampleRate;
    state.counters["budget_permille"] = 1000.0 * elapsed.count() / budget;
}

void defaultPattern (EngineHarness&) {}

// All eight modulators of pitch unit 1 run, in the three modes, and move the step fields.
void eightModulatorsOnStepFields (EngineHarness& h)
{
    auto& lfo = h.processor.lfoData;

    for (int m = 1; m <= 8; ++m)
    {
        const juce::String prefix = "p6m11" + juce::String (m) + "_";
        const int mode = m <= 4 ? 0 : m <= 6 ? 1 : 2;
        lfo.setParameter (prefix + "pwr", 1.0f);
        lfo.setParameter (prefix + "engn", (float) mode);
        lfo.setParameter (prefix + "bwf", (float) (m - 1));
        lfo.setParameter (prefix + "csync", m % 2 == 0 ? 1.0f : 0.0f);
        lfo.setParameter (prefix + "ksr", 9.0f + (float) (m % 4));
        lfo.setParameter (prefix + "kfr", 0.2f + 0.1f * (float) m);
        lfo.setParameter (prefix + "ksm", m == 3 ? 0.3f : 0.0f);
    }

    // One modulator moves another's rate.
    lfo.setParameter ("p6m112_kfr_ms1", 1.0f);
    lfo.setParameter ("p6m112_kfr_md1", 0.4f);

    const char* const fields[] = { "pch", "vel", "gate", "oct", "relpch", "prob", "slr", "spwr" };

    for (int step = 1; step <= 32; ++step)
    {
        for (int f = 0; f < (int) std::size (fields); ++f)
        {
            const juce::String key = "p1m11_" + juce::String (fields[f]) + juce::String (step);
            h.set (key + "_ms1", (float) (f + 1));
            h.set (key + "_md1", 0.3f);
        }
    }
}

// The shortest synced step: 1/64 triplet.
void shortestStep (EngineHarness& h)
{
    h.set ("p1m11_sclk", 13.0f);
    h.set ("p1m11_clktyp", 1.0f);
}

void defaultPattern512 (benchmark::State& state)    { timeBlocks (state, 512, 120.0, defaultPattern); }
void defaultPattern64 (benchmark::State& state)     { timeBlocks (state, 64, 120.0, defaultPattern); }
void eightModulators512 (benchmark::State& state)   { timeBlocks (state, 512, 120.0, eightModulatorsOnStepFields); }
void shortestStep300Bpm512 (benchmark::State& state) { timeBlocks (state, 512, 300.0, shortestStep); }

BENCHMARK (defaultPattern512);
BENCHMARK (defaultPattern64);
BENCHMARK (eightModulators512);
BENCHMARK (shortestStep300Bpm512);
} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// processBlock of the default pattern, 512 samples at 48 kHz. The counter "budget_permille" is
// the share, in thousandths, of the block's real-time length (512 / 48000 s) that one call takes.
#include <benchmark/benchmark.h>

#include "EngineHarness.h"

#include <chrono>

namespace
{
void processBlockDefaultPattern (benchmark::State& state)
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;

    EngineHarness harness (sampleRate, blockSize);
    harness.play (sampleRate, blockSize); // warm up

    juce::AudioBuffer<float> audio (2, blockSize);
    const double beatsPerBlock = blockSize * harness.playHead.bpm / (60.0 * sampleRate);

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

BENCHMARK (processBlockDefaultPattern);
} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

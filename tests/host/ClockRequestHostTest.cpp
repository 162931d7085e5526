// Host automation of "Clock Reset" and "Clock ReSync" through the built plug-in: a step of either
// parameter to 1 and back restarts the pitch unit, or realigns it to the song position, once, at
// the block where the host delivers the 1.
#include "support/PluginStateChunk.h"
#include "support/StepGrid.h"

namespace
{
using stepgrid::ClockRequest;

constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr juce::int64 numBlocks = 760;

struct Step
{
    int block;
    const char* parameter;
    float value;
};

class ClockRequests : public ::testing::TestWithParam<PluginFormat> {};

// A state in which only step 1 of the pitch unit sounds.
bool keepOnlyStepOne (juce::AudioPluginInstance& plugin, PluginFormat format)
{
    auto document = getPluginDocument (plugin, format);
    auto* unit = document != nullptr ? document->getChildByName ("param") : nullptr;
    unit = unit != nullptr ? unit->getChildByName ("seqmain") : nullptr;
    unit = unit != nullptr ? unit->getChildByName ("ptchsq1") : nullptr;

    if (unit == nullptr)
        return false;

    for (int step = 2; step <= 32; ++step)
        unit->setAttribute ("p1m11_spwr" + juce::String (step), 0);

    setPluginDocument (plugin, format, *document);
    PluginRunner::pumpMessages (20);
    return true;
}

TEST_P (ClockRequests, AutomationStepsRestartThenRealignTheUnit)
{
    auto plugin = loadBuiltPlugin (GetParam(), sampleRate, blockSize);
    ASSERT_NE (plugin, nullptr);
    ASSERT_TRUE (keepOnlyStepOne (*plugin, GetParam()));

    // Block 40 starts inside step 4, block 120 inside step 11 (a step is 6000 samples).
    const Step steps[] = { { 40, "Clock Reset", 1.0f }, { 41, "Clock Reset", 0.0f },
                           { 120, "Clock ReSync", 1.0f }, { 121, "Clock ReSync", 0.0f } };

    SimulatedTransport::Settings settings;
    settings.sampleRate = sampleRate;
    SimulatedTransport transport (settings);
    const auto result = PluginRunner::render (*plugin, transport, numBlocks * blockSize, fixedBlocks (blockSize),
                                              [&] (juce::int64 start, SimulatedTransport&, juce::MidiBuffer&)
                                              {
                                                  for (const auto& step : steps)
                                                      if (start == (juce::int64) step.block * blockSize)
                                                          setNamedParameter (*plugin, step.parameter, step.value);
                                              });

    const auto grid = stepgrid::expectedGrid (sampleRate, 120.0, numBlocks * blockSize);
    const std::vector<ClockRequest> requests { { ClockRequest::restart, 40 * blockSize },
                                               { ClockRequest::resync, 120 * blockSize } };
    stepgrid::expectSameGrid (noteOnPositions (result.events), stepgrid::stepOnePositions (grid, requests),
                              "restart at block 40, resync at block 120");
}

INSTANTIATE_TEST_SUITE_P (Formats, ClockRequests, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);
} // namespace

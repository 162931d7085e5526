// Host automation of "Clock Reset" and "Clock ReSync" through the built plug-in: a step of either
// parameter to 1 and back restarts the pitch unit, or realigns it to the song position, once, at
// the block where the host delivers the 1. The editor's "ReStart" button, clicked for real under
// Xvfb, restarts the unit at the next block.
#include "support/EditorHostChecks.h"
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

// The plug-in's state with only step 1 of the pitch unit sounding; null when it has no such unit.
std::unique_ptr<juce::XmlElement> stepOneDocument (juce::AudioPluginInstance& plugin, PluginFormat format)
{
    auto document = getPluginDocument (plugin, format);
    auto* unit = document != nullptr ? document->getChildByName ("param") : nullptr;
    unit = unit != nullptr ? unit->getChildByName ("seqmain") : nullptr;
    unit = unit != nullptr ? unit->getChildByName ("ptchsq1") : nullptr;

    if (unit == nullptr)
        return nullptr;

    for (int step = 2; step <= 32; ++step)
        unit->setAttribute ("p1m11_spwr" + juce::String (step), 0);

    return document;
}

bool keepOnlyStepOne (juce::AudioPluginInstance& plugin, PluginFormat format)
{
    const auto document = stepOneDocument (plugin, format);

    if (document == nullptr)
        return false;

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

// Two plays of the test host (each from song position 0) with or without a click on "ReStart"
// between them: the unit counts on across the plays, or starts its window at step 1 again with
// the second play's first block.
TEST_P (ClockRequests, ReStartClickRestartsTheUnitAtTheNextBlock)
{
    EditorHostRun host { GetParam() };
    {
        auto plugin = loadBuiltPlugin (GetParam(), sampleRate, blockSize);
        ASSERT_NE (plugin, nullptr);
        const auto document = stepOneDocument (*plugin, GetParam());
        ASSERT_NE (document, nullptr);
        writeChunkDocument (*document, host.file ("step-one.chunk"));
    }

    // 1.25 bars end after step 4 of the second bar; the second play lasts a bar.
    const juce::int64 firstLength = 120000, secondLength = 96000;
    const auto firstGrid = stepgrid::expectedGrid (sampleRate, 120.0, firstLength);
    auto grid = firstGrid;

    for (const auto start : stepgrid::expectedGrid (sampleRate, 120.0, secondLength))
        grid.push_back (firstLength + start);

    for (const bool click : { false, true })
    {
        // The press sets the request, the release takes the momentary parameter back to 0.
        const auto report = host.run (juce::String ("settle load-chunk step-one.chunk play 1.25 ")
                                          + (click ? "click 776 359 until-param \"Clock Reset\" 0 " : "") + "play 1",
                                      { "--rate", "48000", "--block", juce::String (blockSize) });
        ASSERT_TRUE (ran (report));

        std::vector<ClockRequest> requests;

        if (click)
            requests.push_back ({ ClockRequest::restart, firstLength });

        std::vector<juce::int64> expectedFirst, expectedSecond;

        for (const auto position : stepgrid::stepOnePositions (grid, requests))
        {
            if (position < firstLength)
                expectedFirst.push_back (position);
            else
                expectedSecond.push_back (position - firstLength);
        }

        const auto where = std::string (click ? "with" : "without") + " the click";
        stepgrid::expectSameGrid (noteOnPositions (playedEvents (report, 0)), expectedFirst, "first play " + where);
        stepgrid::expectSameGrid (noteOnPositions (playedEvents (report, 1)), expectedSecond, "second play " + where);
    }
}

INSTANTIATE_TEST_SUITE_P (Formats, ClockRequests, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);
} // namespace

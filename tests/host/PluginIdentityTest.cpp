/*
 * Loads each built plug-in format and checks what a host sees of it: identity, buses, parameter
 * order, silent audio and MIDI thru. Each test runs once per format on an instance the fixture
 * loads for it, and asserts that the instance is not null before using it. The render tests drive
 * that instance through PluginRunner with a simulated transport and inspect the result. Where the
 * formats differ, the test branches on GetParam().
 */
#include "support/LoadedPlugin.h"

namespace
{
struct BuiltPlugin : ::testing::TestWithParam<PluginFormat>
{
    std::unique_ptr<juce::AudioPluginInstance> plugin = loadBuiltPlugin (GetParam());
};

// The order is part of the check: entry i must be the name of parameter i. "Midi Thru" is entry
// 15, the index the thru test sets.
const char* const parameterNames[] = {
    "PitchSQ1 Power", "PitchSQ1 CH", "PitchSQ1 Snapshot", "Swing", "Global Oct", "Global TP", "Global MidiCH",
    "Scale Power", "Scale Type", "Scale Order", "Scale Root", "Scale RootShift", "Clock Reset", "Clock ReSync",
    "Midi Mute", "Midi Thru", "Dummy" };
} // namespace

TEST_P (BuiltPlugin, ReportsItsIdentityAndBuses)
{
    ASSERT_NE (plugin, nullptr);
    const auto description = plugin->getPluginDescription();

    EXPECT_EQ (plugin->getName(), "NQ-KELVO free");
    EXPECT_EQ (description.manufacturerName, "Norquill");
    EXPECT_TRUE (description.version.startsWith ("1.1.81"));
    EXPECT_TRUE (description.isInstrument);
    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_TRUE (plugin->producesMidi());
    EXPECT_EQ (plugin->getTotalNumInputChannels(), 0);
    EXPECT_EQ (plugin->getTotalNumOutputChannels(), 2);

    if (GetParam() == PluginFormat::vst3)
    {
        EXPECT_EQ (description.category, "Instrument|Synth");
        EXPECT_EQ (description.uniqueId != 0, true);
    }
    else
    {
        // bigEndianInt puts the first character in the highest byte, so the four characters
        // compare as one 32-bit number.
        EXPECT_EQ (description.uniqueId, (int) juce::ByteOrder::bigEndianInt ("Nq49"));
        EXPECT_EQ (plugin->getNumPrograms(), 1);
    }
}

TEST_P (BuiltPlugin, ExposesTheSeventeenParametersInOrder)
{
    ASSERT_NE (plugin, nullptr);
    const auto& parameters = plugin->getParameters();

    // VST3 hosts also see the wrapper's bypass and MIDI-controller parameters after ours.
    ASSERT_GE (parameters.size(), 17);

    for (int i = 0; i < 17; ++i)
        EXPECT_EQ (parameters[i]->getName (64), parameterNames[i]) << i;

    if (GetParam() == PluginFormat::vst2)
    {
        EXPECT_EQ (parameters.size(), 17);
    }
}

TEST_P (BuiltPlugin, OutputIsSilentInEveryBlock)
{
    // Hosts never exceed the size they prepared with; JUCE's hosting buffers rely on that.
    plugin = loadBuiltPlugin (GetParam(), 48000.0, 1024);
    ASSERT_NE (plugin, nullptr);
    SimulatedTransport transport ({});

    int blockIndex = 0;
    // Block sizes cycle through 64, 161, 258, 355, 452, 549 and 646 samples, all below the 1024
    // prepared above.
    const auto result = PluginRunner::render (*plugin, transport, 48000, [&] { return 64 + 97 * (blockIndex++ % 7); });

    EXPECT_TRUE (result.audioSilent);
}

TEST_P (BuiltPlugin, MidiThruCopiesIncomingEventsAtTheirPositions)
{
    ASSERT_NE (plugin, nullptr);
    SimulatedTransport::Settings stopped;
    stopped.playing = false;

    // Both events go in only with the block that starts at sample 0, so each render gets them
    // once.
    auto feedTwoEvents = [] (juce::int64 blockStart, SimulatedTransport&, juce::MidiBuffer& input)
    {
        if (blockStart == 0)
        {
            input.addEvent (juce::MidiMessage::noteOn (1, 64, (juce::uint8) 100), 10);
            input.addEvent (juce::MidiMessage::controllerEvent (1, 7, 30), 20);
        }
    };

    {
        // Baseline with thru still off: the stopped transport must yield no events, so those of
        // the second render can be put down to the parameter.
        SimulatedTransport transport (stopped);
        const auto off = PluginRunner::render (*plugin, transport, 512, fixedBlocks (512), feedTwoEvents);
        EXPECT_TRUE (off.events.empty());
    }

    setPlainParameter (*plugin, 15, 1.0f, 0.0f, 1.0f);

    SimulatedTransport transport (stopped);
    const auto on = PluginRunner::render (*plugin, transport, 512, fixedBlocks (512), feedTwoEvents);

    ASSERT_EQ (on.events.size(), 2u);

    // Looks events up by kind, not index: a controller moved to the block start would come before
    // the note at sample 10. A missing kind gives end(), hence the asserts before the iterators
    // are dereferenced.
    auto find = [&] (auto predicate) { return std::find_if (on.events.begin(), on.events.end(), predicate); };
    const auto noteOn = find ([] (const auto& e) { return e.message.isNoteOn(); });
    const auto controller = find ([] (const auto& e) { return e.message.isController(); });

    ASSERT_NE (noteOn, on.events.end());
    ASSERT_NE (controller, on.events.end());
    EXPECT_EQ (noteOn->samplePosition, 10);
    EXPECT_EQ (noteOn->message.getNoteNumber(), 64);
    EXPECT_EQ (controller->message.getControllerValue(), 30);

    // VST3 carries controllers as parameter changes at the block start; VST2 keeps their position.
    if (GetParam() == PluginFormat::vst2)
    {
        EXPECT_EQ (controller->samplePosition, 20);
    }
}

INSTANTIATE_TEST_SUITE_P (Formats, BuiltPlugin, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);

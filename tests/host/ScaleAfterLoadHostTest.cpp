// Fault: the quantise table was built only by a message-thread timer after a state load, so a host
// that loads a state and renders at once (an offline export) played many bars unquantised. The
// first block after the load must play the loaded scale, with no message loop run in between.
#include "support/PluginStateChunk.h"
#include "support/ScaleDocument.h"

namespace
{
struct ScaleAfterStateLoad : ::testing::TestWithParam<PluginFormat> {};
} // namespace

TEST_P (ScaleAfterStateLoad, firstBlockAfterTheLoadPlaysTheLoadedScale)
{
    auto plugin = loadBuiltPlugin (GetParam());
    ASSERT_NE (plugin, nullptr);

    // Past the instance's start-up timers, so that only the load can build the table.
    PluginRunner::pumpMessages (300);

    auto document = getPluginDocument (*plugin, GetParam());
    ASSERT_NE (document, nullptr);
    ASSERT_TRUE (setOnlyDInTheScale (*document));
    setPluginDocument (*plugin, GetParam(), *document);

    SimulatedTransport transport ({});
    plugin->setPlayHead (&transport);
    juce::AudioBuffer<float> audio (2, 512);
    juce::MidiBuffer midi;
    std::vector<int> notes;

    for (int block = 0; block < 100; ++block)
    {
        midi.clear();
        plugin->processBlock (audio, midi);
        transport.advance (512);

        for (const auto metadata : midi)
            if (metadata.getMessage().isNoteOn())
                notes.push_back (metadata.getMessage().getNoteNumber());
    }

    plugin->setPlayHead (nullptr);
    ASSERT_GE (notes.size(), 4u);
    EXPECT_EQ (notes, std::vector<int> (notes.size(), 50));
}

INSTANTIATE_TEST_SUITE_P (Formats, ScaleAfterStateLoad, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);

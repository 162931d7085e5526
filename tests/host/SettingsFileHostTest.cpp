// Fault: a settings file nesting 100,000 elements deep crashed both formats as soon as a host
// created an instance. The instance now starts as without a settings file, and plays.
#include "support/LoadedPlugin.h"
#include "support/SettingsFile.h"

namespace
{
struct HostileSettingsFile : ::testing::TestWithParam<PluginFormat> {};
} // namespace

TEST_P (HostileSettingsFile, instanceStartsAndPlays)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>";
    for (int i = 0; i < 100000; ++i) text += "<a>";
    for (int i = 0; i < 100000; ++i) text += "</a>";
    text += "</PROPERTIES>";
    settingsfile::writeText (text);
    const auto written = settingsfile::location().getSize();

    auto plugin = loadBuiltPlugin (GetParam());
    ASSERT_NE (plugin, nullptr);

    SimulatedTransport transport ({});
    const auto result = PluginRunner::render (*plugin, transport, 96000, fixedBlocks (512));
    int noteOns = 0;

    for (const auto& event : result.events)
        noteOns += event.message.isNoteOn() ? 1 : 0;

    EXPECT_EQ (noteOns, 16);
    EXPECT_EQ (settingsfile::location().getSize(), written) << "the refused file was changed";
}

INSTANTIATE_TEST_SUITE_P (Formats, HostileSettingsFile, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);

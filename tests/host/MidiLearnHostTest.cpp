/*
 * Writes controller assignments to the settings file, loads a built plug-in, sends it controller
 * messages in a rendered block and waits for the mapped parameters to reach the matching ends of
 * their range.
 */
#include "support/LoadedPlugin.h"
#include "support/SettingsFile.h"
#include "support/WaitUntil.h"

namespace
{
constexpr int swingIndex = 3;
constexpr int globalOctIndex = 4;

struct LearntControllers : ::testing::TestWithParam<PluginFormat>
{
    // Runs even when an ASSERT leaves the test body early, so the learnt mappings do not leak into
    // the next test.
    ~LearntControllers() override { settingsfile::remove(); }
};
} // namespace

// The user learnt controllers in an earlier session: a new instance follows them.
TEST_P (LearntControllers, NewInstanceFollowsTheControllersOfTheSettingsFile)
{
    // Must come before the plug-in is loaded. The key's number is the controller's plus one:
    // "midimap12" is matched by controller 11 below.
    settingsfile::write ({ { "midimap12", "p0_swing" }, { "midimap2", "p0_goct" }, { "midimap3", "no_parameter" } });

    auto plugin = loadBuiltPlugin (GetParam());
    ASSERT_NE (plugin, nullptr);
    auto& parameters = plugin->getParameters();

    SimulatedTransport::Settings stopped;
    stopped.playing = false;
    SimulatedTransport transport (stopped);

    PluginRunner::render (*plugin, transport, 1024, fixedBlocks (512),
                          [] (juce::int64 blockStart, SimulatedTransport&, juce::MidiBuffer& input)
                          {
                              if (blockStart == 0)
                              {
                                  input.addEvent (juce::MidiMessage::controllerEvent (1, 11, 127), 0);
                                  input.addEvent (juce::MidiMessage::controllerEvent (1, 1, 0), 1);
                                  // Controller 2 belongs to "midimap3", whose name fits no
                                  // parameter; the run only has to get through it.
                                  input.addEvent (juce::MidiMessage::controllerEvent (1, 2, 64), 2);
                              }
                          });

    EXPECT_EVENTUALLY (parameters[swingIndex]->getValue() == 1.0f);
    EXPECT_EVENTUALLY (parameters[globalOctIndex]->getValue() == 0.0f);
}

INSTANTIATE_TEST_SUITE_P (Formats, LearntControllers, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2),
                          formatName);

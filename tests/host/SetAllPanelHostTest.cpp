// The set-all and randomise block through the built plug-ins under Xvfb, with real clicks, keys
// and drags: the chosen target's value reaches every step played next, and a locked field is
// left alone by the "All" dice.
#include "support/EditorHostChecks.h"
#include "support/SnapshotDocument.h"

#include <gtest/gtest.h>

namespace
{
// Editor coordinates at 100 %.
const char* const targetMenu = "50 166";
const char* const velocityLock = "82 186";
const char* const allDice = "34 197";
// Where the target menu opens, below its box.
const juce::Rectangle<int> targetMenuItems { 34, 175, 40, 60 };

class SetAllPanelHost : public ::testing::TestWithParam<PluginFormat>
{
protected:
    EditorHostRun host { GetParam() };
};

std::vector<int> velocities (const std::vector<TimedMidiEvent>& events)
{
    std::vector<int> result;

    for (const auto& event : noteOnsOf (events))
        result.push_back (event.message.getVelocity());

    return result;
}

// The menu opens with the selected "Note" highlighted: two steps down is "Velo". Dragging the
// velocity editor down lowers it from 100; a locked "V" keeps the "All" dice off the velocities.
TEST_P (SetAllPanelHost, VelocitySetThroughThePanelIsPlayedAndKeptFromTheDiceWhenLocked)
{
    const auto report = host.run (juce::String ("settle play 1 shot closed.png click ") + targetMenu + " shot-changed menu.png closed.png"
                                  + areaOption (targetMenuItems) + " key Down key Down key Return until-changed drag 94 166 94 230 "
                                  + "until-changed play 1 save-chunk set.bin click " + velocityLock + " until-changed click "
                                  + allDice + " until-changed play 1 save-chunk rolled.bin");
    ASSERT_TRUE (ran (report));

    const auto set = readChunkDocument (host.file ("set.bin"));
    ASSERT_NE (set, nullptr);
    auto* gui = childAt (set.get(), { "maintree" });
    ASSERT_NE (gui, nullptr);
    EXPECT_EQ (gui->getIntAttribute ("c_pchsq1_setall_tar"), 2);

    const auto stored = gui->getDoubleAttribute ("c_pchsq1_setall_val3", -1.0);
    EXPECT_GE (stored, 0.0);
    EXPECT_LT (stored, 100.0);

    const auto before = velocities (report.events (1, 2));
    const auto after = velocities (report.events (1, 12));
    ASSERT_EQ (before.size(), 16u);
    EXPECT_EQ (before, std::vector<int> (16, 100));
    EXPECT_EQ (after, std::vector<int> (16, (int) stored));

    const auto rolled = readChunkDocument (host.file ("rolled.bin"));
    ASSERT_NE (rolled, nullptr);
    EXPECT_EQ (childAt (rolled.get(), { "maintree" })->getIntAttribute ("c_pchsq1_prmlck3"), 1);

    // The dice changed the other fields (on/off among them), never the velocity.
    const auto lastEvents = report.events (1, 18);
    ASSERT_FALSE (velocities (lastEvents).empty());
    EXPECT_EQ (velocities (lastEvents), std::vector<int> (velocities (lastEvents).size(), (int) stored));
    EXPECT_NE (noteNumbersOf (lastEvents), noteNumbersOf (report.events (1, 12)));
}

INSTANTIATE_TEST_SUITE_P (Formats, SetAllPanelHost, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);
} // namespace

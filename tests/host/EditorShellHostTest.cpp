// The editor shell through the built plug-ins under Xvfb: the MIDI block's buttons clicked for
// real, host automation lighting them, the tooltip line following the mouse, the editor's trees
// staying live across state loads, and a preset archive loaded by the ">" button.
#include "support/EditorHostChecks.h"

#include <gtest/gtest.h>

namespace
{
// Centres of the controls at 100 %.
const char* const mute = "16 15";
const char* const thru = "44 15";
const char* const channelLock = "77 15";
const char* const nextPreset = "631 12";
const juce::Rectangle<int> muteArea { 4, 10, 24, 11 }, tooltipText { 22, 384, 680, 12 };

class EditorShell : public ::testing::TestWithParam<PluginFormat>
{
protected:
    EditorHostRun host { GetParam() };
};

TEST_P (EditorShell, MuteClickStopsNewNotesAndAutomationLightsTheButton)
{
    // Blocks run after each automation step, as a host delivers parameter changes with them.
    const auto report = host.run (juce::String ("wait 300 play 1 click ") + mute + " wait 100 params play 2 "
                                  "param \"Midi Mute\" 0 play 1 stopped wait 200 settle shot off.png "
                                  "param \"Midi Mute\" 1 play 1 stopped wait 200 settle shot on.png");
    ASSERT_TRUE (ran (report));

    EXPECT_GT (noteOns (report.events (1, 2)), 0);
    EXPECT_EQ (report.parameterValue ("Midi Mute"), std::optional<double> (1.0));
    EXPECT_EQ (noteOns (report.events (1, 6)), 0);

    // The lit button shows its caption in its on colour.
    const auto off = shot (report, "off.png"), on = shot (report, "on.png");
    ASSERT_TRUE (off.isValid() && on.isValid());
    EXPECT_GT (brightPixels (on, muteArea), brightPixels (off, muteArea));
}

TEST_P (EditorShell, ThruClickPassesIncomingMidiThrough)
{
    const auto report = host.run (juce::String ("wait 300 click ") + thru + " wait 100 play 1 in=300:903c64");
    ASSERT_TRUE (ran (report));

    const auto events = report.events (1, 4);
    EXPECT_TRUE (std::any_of (events.begin(), events.end(), [] (const TimedMidiEvent& e)
    {
        return e.samplePosition == 300 && e.message.isNoteOn() && e.message.getNoteNumber() == 0x3c;
    }));
}

TEST_P (EditorShell, ChannelLockClickReachesTheStateAlsoAfterLoads)
{
    const auto fresh = host.file ("fresh.bin");
    const auto locked = host.file ("locked.bin");

    // A chunk with the lock set, made by a first run.
    const auto first = host.run (juce::String ("wait 300 click ") + channelLock + " wait 100 save-chunk locked.bin");
    ASSERT_TRUE (ran (first));
    auto document = readChunkDocument (locked);
    ASSERT_NE (document, nullptr);
    EXPECT_EQ (document->getChildByName ("param")->getIntAttribute ("p0_midichlock"), 1);

    // With the editor open: a fresh chunk, then the locked one; a click after the loads still
    // reaches the live tree.
    const auto second = host.run (juce::String ("wait 300 save-chunk fresh.bin load-chunk locked.bin wait 300 "
                                                "click ") + channelLock + " wait 100 save-chunk after.bin");
    ASSERT_TRUE (ran (second));
    ASSERT_TRUE (fresh.existsAsFile());

    auto after = readChunkDocument (host.file ("after.bin"));
    ASSERT_NE (after, nullptr);
    EXPECT_EQ (after->getChildByName ("param")->getIntAttribute ("p0_midichlock"), 0);
}

TEST_P (EditorShell, TooltipLineFollowsTheMouse)
{
    const auto report = host.run (juce::String ("wait 300 move ") + mute + " wait 300 settle shot over.png "
                                  "move 500 200 wait 300 settle shot away.png");
    ASSERT_TRUE (ran (report));

    const auto over = shot (report, "over.png"), away = shot (report, "away.png");
    ASSERT_TRUE (over.isValid() && away.isValid());
    EXPECT_GT (brightPixels (over, tooltipText, 0.4f), 0);
    EXPECT_EQ (brightPixels (away, tooltipText, 0.4f), 0);
}

// The state text of a chunk file, with the preset name left out of the comparison.
juce::String stateWithoutPresetName (const juce::File& chunkFile)
{
    auto document = readChunkDocument (chunkFile);

    if (document == nullptr)
        return {};

    if (auto* param = document->getChildByName ("param"))
        param->removeAttribute ("presetname");

    return document->toString();
}

TEST_P (EditorShell, NextPresetButtonLoadsAnArchiveOfASavedState)
{
    const auto saved = host.run (juce::String ("wait 300 param Swing 0.7 click ") + channelLock
                                 + " wait 100 save-chunk saved.bin play 2");
    ASSERT_TRUE (ran (saved));

    // The saved state as a preset archive in a sub-folder of the preset folder.
    const auto presetFolder = host.home().getChildFile ("presets");
    const auto archive = presetFolder.getChildFile ("a/Saved.zip");
    archive.getParentDirectory().createDirectory();
    {
        const auto document = readChunkDocument (host.file ("saved.bin"));
        ASSERT_NE (document, nullptr);
        juce::MemoryOutputStream text;
        document->writeTo (text);

        juce::ZipFile::Builder builder;
        builder.addEntry (new juce::MemoryInputStream (text.getMemoryBlock(), true), 0, "Saved.nqkelvo",
                          juce::Time::getCurrentTime());
        juce::FileOutputStream out (archive);
        ASSERT_TRUE (out.openedOk());
        ASSERT_TRUE (builder.writeToStream (out, nullptr));
    }

    host.writeSettings ({ { "presetLocation", presetFolder.getFullPathName().toRawUTF8() } });
    const auto loaded = host.run (juce::String ("wait 300 click ") + nextPreset + " wait 400 save-chunk loaded.bin play 2");
    ASSERT_TRUE (ran (loaded));

    EXPECT_EQ (stateWithoutPresetName (host.file ("loaded.bin")), stateWithoutPresetName (host.file ("saved.bin")));
    auto loadedDocument = readChunkDocument (host.file ("loaded.bin"));
    ASSERT_NE (loadedDocument, nullptr);
    EXPECT_EQ (loadedDocument->getChildByName ("param")->getStringAttribute ("presetname"), "Saved");

    const auto before = saved.events (1, 6), after = loaded.events (1, 5);
    ASSERT_FALSE (before.empty());
    ASSERT_EQ (before.size(), after.size());

    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ (before[i].samplePosition, after[i].samplePosition) << i;
}

INSTANTIATE_TEST_SUITE_P (Formats, EditorShell, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);
} // namespace

// The editor shell through the built plug-ins under Xvfb: the MIDI block's buttons clicked for
// real, host automation lighting them, the tooltip line following the mouse, the editor's trees
// staying live across state loads, the main menu and the preset browser dismissed or left open
// as the editor closes, and a preset saved by the "Save" button loaded back by the ">" button.
#include "support/EditorHostChecks.h"
#include "support/PluginStateChunk.h"

#include <gtest/gtest.h>

namespace
{
// Centres of the controls at 100 %.
const char* const mute = "16 15";
const char* const thru = "44 15";
const char* const channelLock = "77 15";
const char* const menuButton = "344 12";
const char* const presetNameButton = "482 12";
const char* const nextPreset = "631 12";
const char* const saveButton = "668 12";
const char* const overwriteAnswer = "625 94";
const char* const step3OnOff = "298 194";
const char* const step1NoteLabel = "199 98";
const juce::Rectangle<int> muteArea { 4, 10, 24, 11 }, tooltipText { 22, 384, 680, 12 };
const juce::Rectangle<int> overwriteArea { 600, 88, 50, 12 };

// The two menus of the top bar: the button that opens each (the menu opens at the click), and a
// patch of the editor the open menu covers, away from the buttons.
struct TopBarMenu
{
    const char* description;
    const char* name;  // for the files of a run
    const char* button;
    juce::Rectangle<int> covered;

    // Whether the menu shows in a screenshot, against one taken without it.
    bool shows (const juce::Image& screenshot, const juce::Image& without) const
    {
        return differingPixels (screenshot, without, covered) > covered.getWidth() * covered.getHeight() / 2;
    }

    bool isGone (const juce::Image& screenshot, const juce::Image& without) const
    {
        return differingPixels (screenshot, without, covered) == 0;
    }
};

const TopBarMenu topBarMenus[] = { { "main menu", "menu", menuButton, { 400, 60, 100, 60 } },
                                   { "preset browser", "browser", presetNameButton, { 500, 24, 100, 6 } } };

// A preset archive holding `document` as another tool would write it: one stored entry.
void writePresetArchive (const juce::XmlElement& document, const juce::File& archive)
{
    juce::MemoryOutputStream text;
    document.writeTo (text);

    juce::ZipFile::Builder builder;
    builder.addEntry (new juce::MemoryInputStream (text.getMemoryBlock(), true), 0,
                      archive.getFileNameWithoutExtension() + ".nqkelvo", juce::Time::getCurrentTime());
    archive.getParentDirectory().createDirectory();
    juce::FileOutputStream out (archive);
    ASSERT_TRUE (out.openedOk());
    ASSERT_TRUE (builder.writeToStream (out, nullptr));
}

class EditorShell : public ::testing::TestWithParam<PluginFormat>
{
protected:
    // The plug-in's fresh state as the preset "First" in sub-folder "a" of the preset folder the
    // settings name, so the browser has a menu and ">" a preset to load.
    juce::File writePresetFolder()
    {
        const auto presetFolder = host.home().getChildFile ("presets");
        const auto archive = presetFolder.getChildFile ("a/First.zip");
        auto plugin = loadBuiltPlugin (GetParam());
        const auto document = plugin != nullptr ? getPluginDocument (*plugin, GetParam()) : nullptr;

        if (document == nullptr)
        {
            ADD_FAILURE() << "no state of the built plug-in";
            return archive;
        }

        writePresetArchive (*document, archive);
        host.writeSettings ({ { "presetLocation", presetFolder.getFullPathName().toRawUTF8() } });
        return archive;
    }

    EditorHostRun host { GetParam() };
};

TEST_P (EditorShell, MuteClickStopsNewNotesAndAutomationLightsTheButton)
{
    // Blocks run after each automation step, as a host delivers parameter changes with them.
    // Each shot waits for the button to have been drawn in its new state.
    const auto report = host.run (juce::String ("settle shot unlit.png play 1 click ") + mute + " until-param \"Midi Mute\" 1 params play 2 "
                                  "shot-changed lit.png unlit.png" + areaOption (muteArea)
                                  + " param \"Midi Mute\" 0 play 1 stopped shot-changed off.png lit.png" + areaOption (muteArea)
                                  + " param \"Midi Mute\" 1 play 1 stopped shot-changed on.png off.png" + areaOption (muteArea));
    ASSERT_TRUE (ran (report));

    EXPECT_GT (noteOns (report.events (1, 3)), 0);
    EXPECT_EQ (report.parameterValue ("Midi Mute"), std::optional<double> (1.0));
    EXPECT_EQ (noteOns (report.events (1, 7)), 0);

    // The lit button shows its caption in its on colour.
    const auto off = shot (report, "off.png"), on = shot (report, "on.png");
    ASSERT_TRUE (off.isValid() && on.isValid());
    EXPECT_GT (brightPixels (on, muteArea), brightPixels (off, muteArea));
}

TEST_P (EditorShell, ThruClickPassesIncomingMidiThrough)
{
    const auto report = host.run (juce::String ("settle click ") + thru + " until-param \"Midi Thru\" 1 play 1 in=300:903c64");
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
    const auto first = host.run (juce::String ("settle click ") + channelLock + " until-changed save-chunk locked.bin");
    ASSERT_TRUE (ran (first));
    auto document = readChunkDocument (locked);
    ASSERT_NE (document, nullptr);
    EXPECT_EQ (document->getChildByName ("param")->getIntAttribute ("p0_midichlock"), 1);

    // With the editor open: the fresh chunk, then the locked one. The first load ends the window
    // after the instance's start in which a load restores a project, locks included; later loads
    // keep the live locks, so the lock stays off whenever the machine gets to the loads. A click
    // after them still reaches the live tree.
    const auto second = host.run (juce::String ("settle save-chunk fresh.bin load-chunk fresh.bin load-chunk locked.bin "
                                                "save-chunk loaded.bin click ") + channelLock
                                  + " until-state param p0_midichlock 1 save-chunk after.bin");
    ASSERT_TRUE (ran (second));
    ASSERT_TRUE (fresh.existsAsFile());

    auto loaded = readChunkDocument (host.file ("loaded.bin"));
    ASSERT_NE (loaded, nullptr);
    EXPECT_EQ (loaded->getChildByName ("param")->getIntAttribute ("p0_midichlock"), 0);

    auto after = readChunkDocument (host.file ("after.bin"));
    ASSERT_NE (after, nullptr);
    EXPECT_EQ (after->getChildByName ("param")->getIntAttribute ("p0_midichlock"), 1);
}

TEST_P (EditorShell, TooltipLineFollowsTheMouse)
{
    const auto report = host.run (juce::String ("settle shot start.png move ") + mute + " shot-changed over.png start.png"
                                  + areaOption (tooltipText) + " move 500 200 shot-changed away.png over.png" + areaOption (tooltipText));
    ASSERT_TRUE (ran (report));

    const auto over = shot (report, "over.png"), away = shot (report, "away.png");
    ASSERT_TRUE (over.isValid() && away.isValid());
    EXPECT_GT (brightPixels (over, tooltipText, 0.4f), 0);
    EXPECT_EQ (brightPixels (away, tooltipText, 0.4f), 0);
}

// The state text of a chunk file without "dummy", which the plug-in flips some time after an edit
// to tell the host the project changed; empty when the file holds no state.
juce::String stateText (const juce::File& chunkFile, bool withPresetName = true, bool withChannelLock = true)
{
    auto document = readChunkDocument (chunkFile);

    if (document == nullptr)
        return {};

    document->removeAttribute ("dummy");

    if (auto* param = document->getChildByName ("param"); param != nullptr && ! withPresetName)
        param->removeAttribute ("presetname");

    if (auto* param = document->getChildByName ("param"); param != nullptr && ! withChannelLock)
        param->removeAttribute ("p0_midichlock");

    return document->toString();
}

// The preset is saved by the product itself ("Save", then "Overwrite" over the preset ">" loaded),
// after edits of steps and global controls; a fresh run's ">" loads it back.
TEST_P (EditorShell, NextPresetButtonLoadsBackAPresetTheSaveButtonWrote)
{
    const auto archive = writePresetFolder();
    juce::MemoryBlock fixture;
    archive.loadFileAsData (fixture);

    const auto saved = host.run (juce::String ("settle click ") + nextPreset + " until-changed param Swing 0.7 click "
                                 + channelLock + " click " + thru + " click " + step3OnOff + " drag " + step1NoteLabel
                                 + " 199 70 until-changed save-chunk edited.bin play 2 shot unasked.png click " + saveButton
                                 + " shot-changed asked.png unasked.png" + areaOption (overwriteArea) + " click " + overwriteAnswer
                                 + " shot-changed answered.png asked.png" + areaOption (overwriteArea));
    ASSERT_TRUE (ran (saved));

    juce::MemoryBlock written;
    archive.loadFileAsData (written);
    EXPECT_NE (written, fixture) << "the Save button wrote the archive";

    // The fresh run loads its own state first: that ends the window after the start in which a
    // load restores a project, locks included. The preset then loads as a user's later choice
    // does, keeping the live channel lock (off), whenever the machine gets to the click.
    const auto loaded = host.run (juce::String ("settle save-chunk live.bin load-chunk live.bin click ") + nextPreset
                                  + " until-changed save-chunk loaded.bin play 2");
    ASSERT_TRUE (ran (loaded));

    const auto edited = stateText (host.file ("edited.bin"), false, false);
    ASSERT_TRUE (edited.isNotEmpty());
    EXPECT_EQ (stateText (host.file ("loaded.bin"), false, false), edited);
    auto editedDocument = readChunkDocument (host.file ("edited.bin")), loadedDocument = readChunkDocument (host.file ("loaded.bin"));
    ASSERT_TRUE (editedDocument != nullptr && loadedDocument != nullptr);
    EXPECT_EQ (loadedDocument->getChildByName ("param")->getStringAttribute ("presetname"), "First");
    EXPECT_EQ (editedDocument->getChildByName ("param")->getIntAttribute ("p0_midichlock"), 1);
    EXPECT_EQ (loadedDocument->getChildByName ("param")->getIntAttribute ("p0_midichlock"), 0) << "the live lock stays";

    const auto before = noteOnsOf (playedEvents (saved, 0)), after = noteOnsOf (playedEvents (loaded, 0));
    ASSERT_FALSE (before.empty());
    ASSERT_EQ (before.size(), after.size());

    for (size_t i = 0; i < before.size(); ++i)
    {
        EXPECT_EQ (before[i].samplePosition, after[i].samplePosition) << i;
        EXPECT_EQ (before[i].message.getNoteNumber(), after[i].message.getNoteNumber()) << i;
    }
}

// A menu still open when the editor closes goes with it and its answer reaches nobody; the
// plug-in then opens its editor again, draws it and plays.
TEST_P (EditorShell, ClosingTheEditorWithEitherMenuOpenIsClean)
{
    writePresetFolder();

    for (const auto& menu : topBarMenus)
    {
        const auto report = host.run (juce::String ("settle shot before.png click ") + menu.button + " shot-changed open.png before.png"
                                      + areaOption (menu.covered) + " close key Escape open settle shot reopened.png play 1");
        ASSERT_TRUE (ran (report)) << menu.description;

        const auto before = shot (report, "before.png"), open = shot (report, "open.png"),
                   reopened = shot (report, "reopened.png");
        ASSERT_TRUE (before.isValid() && open.isValid() && reopened.isValid()) << menu.description;
        EXPECT_TRUE (menu.shows (open, before)) << menu.description;
        EXPECT_TRUE (menu.isGone (reopened, before)) << menu.description;
        EXPECT_EQ (noteOns (playedEvents (report, 0)), 16) << menu.description;
    }
}

TEST_P (EditorShell, EscapeDismissesEitherMenuAndChangesNothing)
{
    writePresetFolder();

    juce::String script ("settle save-chunk before.bin shot before.png");

    for (const auto& menu : topBarMenus)
        script << " click " << menu.button << " shot-changed " << menu.name << "-open.png before.png" << areaOption (menu.covered)
               << " key Escape shot-same " << menu.name << "-closed.png before.png" << areaOption (menu.covered)
               << " save-chunk " << menu.name << ".bin";

    const auto report = host.run (script);
    ASSERT_TRUE (ran (report));

    const auto before = stateText (host.file ("before.bin"));
    ASSERT_TRUE (before.isNotEmpty());
    const auto beforeShot = shot (report, "before.png");

    for (const auto& menu : topBarMenus)
    {
        const juce::String name (menu.name);
        const auto open = shot (report, name + "-open.png"), closed = shot (report, name + "-closed.png");
        ASSERT_TRUE (beforeShot.isValid() && open.isValid() && closed.isValid()) << menu.description;
        EXPECT_TRUE (menu.shows (open, beforeShot)) << menu.description;
        EXPECT_TRUE (menu.isGone (closed, beforeShot)) << menu.description;

        EXPECT_EQ (stateText (host.file (name + ".bin")), before) << menu.description;
    }
}

INSTANTIATE_TEST_SUITE_P (Formats, EditorShell, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);
} // namespace

// Faults found from outside, through the built plug-ins:
// - Character references in an attribute value cost the square of their number: a chunk with
//   400,000 took 13 s (VST3) and over 120 s (VST2) to load, a 28 kB main preset reached by ">"
//   over 300 s, a 4 MB scale preset 122 s, a settings file 87 s at instance creation.
// - The settings file was checked, then read again by path by JUCE's own reader (six more opens);
//   a preset was checked by path, then opened with a blocking open. A file swapped in between (a
//   FIFO, the endless-loop text x<?a?>y, a DTD naming another file) hung the instance or made it
//   open that file.
// Each run has a bound of its own (the test host's --timeout), so the old code fails rather than
// hangs; the time of each run is printed. A preload records every path the test host opens and
// swaps a file at the open its reader makes.
#include "support/EditorHostChecks.h"
#include "support/RawStateFiles.h"

#include <gtest/gtest.h>

#if ! JUCE_WINDOWS
 #include <sys/stat.h>

namespace
{
const char* const mute = "16 15";
const char* const nextPreset = "631 12";
const char* const scaleNext = "698 364";   // the custom scale's ">"
const juce::StringArray bounded { "--timeout", "60" };

juce::String manyReferences (int count)
{
    return juce::String::repeatedString ("x&lt;", count);
}

juce::String stateWithMainTreeValue (const juce::String& value)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NQKELVOFREE p0_swing=\"0.7\"><maintree junk=\"" + value
           + "\"/><param presetname=\"Hostile\"/></NQKELVOFREE>";
}

class HostileFileReads : public ::testing::TestWithParam<PluginFormat>
{
protected:
    // Runs `script` and prints how long the whole run (instance creation included) took.
    EditorReport timedRun (const juce::String& what, const juce::String& script)
    {
        const auto start = juce::Time::getMillisecondCounterHiRes();
        auto report = host.run (script, bounded);
        std::cout << (GetParam() == PluginFormat::vst3 ? "VST3 " : "VST2 ") << what << ": run of "
                  << juce::roundToInt (juce::Time::getMillisecondCounterHiRes() - start) << " ms\n";
        return report;
    }

    juce::File presetFolder() const { return host.home().getChildFile ("presets"); }

    // The only preset of the folder the settings name, for ">" to load.
    juce::File writePreset (const juce::MemoryBlock& bytes)
    {
        const auto archive = presetFolder().getChildFile ("a/First.zip");
        archive.getParentDirectory().createDirectory();
        EXPECT_TRUE (archive.replaceWithData (bytes.getData(), bytes.getSize()));
        host.writeSettings ({ { "presetLocation", presetFolder().getFullPathName().toRawUTF8() } });
        return archive;
    }

    // Records the opens of the test host in "opens.txt"; swaps `source` over `target` at its
    // `at`-th open.
    void recordOpens (const juce::File& target = {}, const juce::File& source = {}, int at = 1)
    {
        host.environment = { "LD_PRELOAD=" NQ_OPEN_RECORDER_PATH, "NQ_OPEN_LOG=" + host.file ("opens.txt").getFullPathName(),
                             "ASAN_OPTIONS=" + juce::SystemStats::getEnvironmentVariable ("ASAN_OPTIONS", {})
                                 + ":verify_asan_link_order=0" };

        if (target != juce::File())
            host.environment.addArray ({ "NQ_SWAP_PATH=" + target.getFullPathName(), "NQ_SWAP_SOURCE=" + source.getFullPathName(),
                                         "NQ_SWAP_AT=" + juce::String (at) });
    }

    int opensOf (const juce::File& file) const
    {
        juce::StringArray lines;
        lines.addLines (host.file ("opens.txt").loadFileAsString());
        return std::count (lines.begin(), lines.end(), file.getFullPathName());
    }

    // What may be put in place of a file: a FIFO, the text that sent JUCE's parser into an endless
    // loop, and a DTD naming a file the plug-in has no business opening.
    struct Swap
    {
        const char* what;
        std::function<void (const juce::File&)> make;
    };

    std::vector<Swap> swaps() const
    {
        return {
            { "FIFO", [] (const juce::File& f) { ASSERT_EQ (mkfifo (f.getFullPathName().toRawUTF8(), 0600), 0); } },
            { "endless loop", [] (const juce::File& f) { ASSERT_TRUE (f.replaceWithText ("<PROPERTIES>x<?a?>y</PROPERTIES>")); } },
            { "DTD", [this] (const juce::File& f)
              {
                  ASSERT_TRUE (f.replaceWithText ("<!DOCTYPE PROPERTIES SYSTEM \"" + secret().getFullPathName() + "\"><PROPERTIES/>"));
              } },
        };
    }

    juce::File secret() const { return host.file ("secret.txt"); }

    EditorHostRun host { GetParam() };
};

juce::String textOf (const juce::File& chunk)
{
    juce::MemoryBlock bytes;
    chunk.loadFileAsData (bytes);
    return bytes.getSize() > 8 ? juce::String::fromUTF8 (static_cast<const char*> (bytes.getData()) + 8, (int) bytes.getSize() - 9)
                               : juce::String();
}
} // namespace

TEST_P (HostileFileReads, ChunkWithManyReferencesIsRefusedAndTheStateStays)
{
    const auto chunk = rawStateChunk (stateWithMainTreeValue (manyReferences (400000)).toStdString());
    ASSERT_TRUE (host.file ("hostile.chunk").replaceWithData (chunk.getData(), chunk.getSize()));

    const auto report = timedRun ("400k-reference chunk", "--closed save-chunk before.bin load-chunk hostile.chunk "
                                                          "save-chunk after.bin play 1");
    ASSERT_TRUE (ran (report));
    EXPECT_EQ (textOf (host.file ("after.bin")), textOf (host.file ("before.bin")));
    EXPECT_GT (noteOns (report.events()), 0);
}

// The 28 kB archive inflates to 3.2 MB of state text: the size limits let it through.
TEST_P (HostileFileReads, PresetWithManyReferencesReachedByNextIsRefused)
{
    const auto archive = writePreset (rawPresetArchive (stateWithMainTreeValue (manyReferences (800000)).toStdString()));
    std::cout << "archive of " << archive.getSize() << " bytes\n";

    // The mute click is handled after the load, so the state saved after it is the one the load left.
    const auto report = timedRun ("800k-reference preset by \">\"", juce::String ("settle click ") + nextPreset
                                                                      + " click " + mute + " until-changed save-chunk after.bin");
    ASSERT_TRUE (ran (report));
    EXPECT_FALSE (textOf (host.file ("after.bin")).contains ("\"First\"")) << "the preset was loaded";
    EXPECT_TRUE (textOf (host.file ("after.bin")).contains ("presetname=\"Preset\""));
}

// A scale preset whose keys all read "0" and whose name holds the references: accepted, it would
// switch every key of the custom scale off.
TEST_P (HostileFileReads, ScalePresetWithManyReferencesReachedByNextIsRefused)
{
    const auto folder = host.home().getChildFile ("scales");
    ASSERT_TRUE (folder.createDirectory());
    juce::String keys;

    for (const auto& key : { "wkey1", "wkey2", "wkey3", "wkey4", "wkey5", "wkey6", "wkey7", "bkey1", "bkey2", "bkey3", "bkey4", "bkey5" })
        keys << " scale_type1_" << key << "=\"0\"";

    ASSERT_TRUE (folder.getChildFile ("First.scaletype1").replaceWithText ("<Preset presetname=\"" + manyReferences (800000) + "\"" + keys + "/>"));
    host.writeSettings ({ { "presetLocation_scale", folder.getFullPathName().toRawUTF8() } });

    const auto report = timedRun ("800k-reference scale preset by \">\"", juce::String ("settle save-chunk before.bin click ") + scaleNext
                                                                             + " click " + mute + " until-changed save-chunk after.bin");
    ASSERT_TRUE (ran (report));
    const auto before = textOf (host.file ("before.bin")), after = textOf (host.file ("after.bin"));
    EXPECT_FALSE (after.contains ("p8_scale_type1_wkey1=\"0\"")) << "the preset was loaded";
    EXPECT_EQ (after.fromFirstOccurrenceOf ("p8_scale_type1_wkey1=", false, false).substring (0, 3),
               before.fromFirstOccurrenceOf ("p8_scale_type1_wkey1=", false, false).substring (0, 3));
}

TEST_P (HostileFileReads, SettingsFileWithManyReferencesIsRefusedAndTheInstanceStarts)
{
    const auto text = "<PROPERTIES><VALUE name=\"presetLocation\" val=\"" + manyReferences (800000) + "\"/></PROPERTIES>";
    host.settingsFile().getParentDirectory().createDirectory();
    ASSERT_TRUE (host.settingsFile().replaceWithText (text));

    const auto report = timedRun ("800k-reference settings file", "--closed play 1");
    ASSERT_TRUE (ran (report));
    EXPECT_GT (noteOns (report.events()), 0);
    EXPECT_EQ (host.settingsFile().loadFileAsString(), text) << "a refused file stays until a setting changes";
}

// Swapped at the first open (what a check then an open meets) and at the second (what a reader
// reading the path again meets): the instance starts, each instance opens the file once, the file
// a DTD names is never opened.
TEST_P (HostileFileReads, SettingsFileSwappedBetweenCheckAndReadNeitherHangsNorIsReadTwice)
{
    ASSERT_TRUE (secret().replaceWithText ("secret"));

    for (const auto& swap : swaps())
    {
        for (const int at : { 1, 2 })
        {
            SCOPED_TRACE (juce::String (swap.what) + " at open " + juce::String (at));
            host.settingsFile().deleteFile();
            host.writeSettings ({ { "skinmode", "1" } });
            const auto source = host.file ("swap.ini");
            source.deleteFile();
            swap.make (source);
            host.file ("opens.txt").deleteFile();
            recordOpens (host.settingsFile(), source, at);

            const auto report = timedRun (juce::String ("settings swapped to ") + swap.what, "--closed play 1");
            ASSERT_TRUE (ran (report));
            EXPECT_GT (noteOns (report.events()), 0);
            // The test host makes two instances (one to describe the plug-in, one to play), each
            // opening the file once; JUCE's own reader opened it six more times for each.
            EXPECT_LE (opensOf (host.settingsFile()), 2);
            EXPECT_EQ (opensOf (secret()), 0);
        }
    }
}

TEST_P (HostileFileReads, PresetSwappedBetweenCheckAndReadNeitherHangsNorIsReadTwice)
{
    ASSERT_TRUE (secret().replaceWithText ("secret"));

    for (const auto& swap : swaps())
    {
        SCOPED_TRACE (swap.what);
        const auto archive = writePreset (rawPresetArchive (stateWithMainTreeValue ("1").toStdString()));
        const auto source = host.file ("swap.zip");
        source.deleteFile();
        swap.make (source);
        host.file ("opens.txt").deleteFile();
        recordOpens (archive, source);

        const auto report = timedRun (juce::String ("preset swapped to ") + swap.what, juce::String ("settle click ") + nextPreset
                                                                                     + " click " + mute + " until-changed save-chunk after.bin");
        ASSERT_TRUE (ran (report));
        EXPECT_FALSE (textOf (host.file ("after.bin")).contains ("\"First\"")) << "the preset was loaded";
        EXPECT_EQ (opensOf (archive), 1);
        EXPECT_EQ (opensOf (secret()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P (Formats, HostileFileReads, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);
#endif

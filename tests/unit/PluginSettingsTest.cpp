/*
 * Checks how PluginSettingState turns its settings file into values and back. Tests put a file at
 * the real settings location, load it, and compare the fields with defaults, limited values or the
 * stored ones; for saves they read the file back or load it into a second instance, so a value can
 * only have come through the disk. Files that are refused must survive loading and end up as a
 * copy once a setting is saved. All tests share that one location, so they must not run in
 * parallel for the same user.
 */
#include "core/PluginSettingState.h"
#include "support/BoundedRun.h"
#include "support/SettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#if ! JUCE_WINDOWS
 #include <sys/stat.h>
#endif

namespace
{
// An empty relative path gives the product folder itself, which the missing-file test uses to show
// that no folder was made.
juce::String documents (const char* relativePath)
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
        .getChildFile (juce::String ("Norquill/NQ-KELVO free/") + relativePath)
        .getFullPathName();
}

// Removes the files before and after a test, so leftovers of an aborted run do not reach the next
// one. Members are built before the constructor body runs, so the files go after settings exists
// but before a test calls loadSettings.
struct Settings : ::testing::Test
{
    Settings() { removeFiles(); }
    ~Settings() override { removeFiles(); }

    static void removeFiles()
    {
        settingsfile::remove();
        // The refused copy has to go too, or a copy from an earlier test could pass for one made
        // by the current test.
        PluginSettingState::refusedSettingsCopy().deleteFile();
    }

    // Passed to settings on construction, so it must stay declared first: it is then built before
    // settings and destroyed after it.
    juce::CriticalSection lock;
    PluginSettingState settings { lock };
};

bool hasNoAssignment (const PluginSettingState& s)
{
    // An empty id is a controller without a learnt parameter. Controller n, stored as "midimap" +
    // n, sits at index n - 1.
    return std::all_of (s.midiMap.begin(), s.midiMap.end(), [] (const juce::String& id) { return id.isEmpty(); });
}
} // namespace

TEST_F (Settings, FileLiesInTheVendorFolderOfTheUsersApplicationData)
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    // The path is spelt out from the home folder, so the check does not depend on the helper. The
    // next line then ties the helper to the same file, without which the other tests would write
    // where nothing is loaded.
    EXPECT_EQ (PluginSettingState::getSettingsFile(), home.getChildFile (".config/Norquill/NQ-KELVO free.ini"));
    EXPECT_EQ (PluginSettingState::getSettingsFile(), settingsfile::location());
}

TEST_F (Settings, MissingFileGivesTheDefaultsAndCreatesNothing)
{
    settings.loadSettings();

    EXPECT_EQ (settings.presetFolder.toString(), documents ("KELVO free Preset"));
    EXPECT_EQ (settings.scalePresetFolder, documents ("Scale"));
    EXPECT_EQ (settings.chordPresetFolder, documents ("Chord"));
    EXPECT_EQ (settings.customChordPresetFolder, documents ("Custom Chord"));
    EXPECT_EQ (settings.pitchSeqPresetFolder, documents ("SEQ Unit/Pitch SEQ"));
    EXPECT_EQ (settings.paramSeqPresetFolder, documents ("SEQ Unit/Param SEQ"));
    EXPECT_EQ (settings.ccSeqPresetFolder, documents ("SEQ Unit/CC SEQ"));
    EXPECT_EQ (settings.octTpSeqPresetFolder, documents ("SEQ Unit/OctTp SEQ"));
    EXPECT_EQ (settings.ccRackPresetFolder, documents ("SEQ Unit/CC Rack"));
    EXPECT_EQ (settings.windowWidth, 1140);
    EXPECT_EQ (settings.windowHeight, 650);
    EXPECT_FLOAT_EQ (settings.windowScaleFactor, 1.0f);
    EXPECT_TRUE (settings.resizeRightCorner);
    EXPECT_FALSE (settings.openGlOn);
    EXPECT_EQ (settings.skinMode, 0);
    EXPECT_TRUE (hasNoAssignment (settings));

    // Loading neither writes the file nor makes any preset folder.
    EXPECT_FALSE (settingsfile::location().exists());
    EXPECT_FALSE (juce::File (documents ("")).exists());
}

// Files that a user, another version or a damaged disk may leave: each loads into the values
// the check expects, never a crash.
TEST_F (Settings, LoadsEveryKindOfFileIntoDefaultsOrLimitedValues)
{
    // One file and what it must load into. The file is written by a function, so it is created
    // just before its own load and not while the table is built.
    struct Case
    {
        const char* name;
        std::function<void()> writeFile;
        std::function<void (const PluginSettingState&)> check;
    };

    auto defaultsOnly = [] (const PluginSettingState& s)
    {
        EXPECT_EQ (s.presetFolder.toString(), documents ("KELVO free Preset"));
        EXPECT_EQ (s.windowWidth, 1140);
        EXPECT_FLOAT_EQ (s.windowScaleFactor, 1.0f);
        EXPECT_EQ (s.skinMode, 0);
        EXPECT_TRUE (hasNoAssignment (s));
    };

    // Builds a case named after its text. The lambdas capture by value because they run after this
    // call has returned.
    auto scale = [] (const char* text, float expected)
    {
        return Case { text, [text] { settingsfile::write ({ { "window_scalefactor", text } }); },
                      [expected] (const PluginSettingState& s) { EXPECT_FLOAT_EQ (s.windowScaleFactor, expected); } };
    };

    // The scale is held between 0.4 and 8. Text that is not a finite number ends at 0.4, even
    // "inf", and not at 8 or the default 1. A stored height counts only when the stored width
    // differs from the current 1140: 1140 x 700 loads as 1140 x 650, but 1200 x 700 loads as it
    // stands. The keys midimap0 and midimap129 lie just outside the valid 1 to 128.
    const Case cases[] = {
        { "empty file", [] { settingsfile::writeText ({}); }, defaultsOnly },
        { "corrupt file", [] { settingsfile::writeText ("<PROPERTIES><VALUE name=\"window_width\" val="); }, defaultsOnly },
        { "binary junk", [] { settingsfile::writeText (juce::String::repeatedString ("\x01\xff", 300)); }, defaultsOnly },
        { "foreign keys", [] { settingsfile::write ({ { "colour", "red" }, { "midimap0", "p0_swing" },
                                                      { "midimap129", "p0_swing" } }); }, defaultsOnly },
        scale ("0.1", 0.4f),
        scale ("20", 8.0f),
        scale ("2.5", 2.5f),
        scale ("not a number", 0.4f),
        scale ("nan", 0.4f),
        scale ("inf", 0.4f),
        scale ("-inf", 0.4f),
        { "width equal to the current one keeps the height",
          [] { settingsfile::write ({ { "window_width", "1140" }, { "window_height", "700" } }); },
          [] (const PluginSettingState& s) { EXPECT_EQ (s.windowWidth, 1140); EXPECT_EQ (s.windowHeight, 650); } },
        { "other width takes both",
          [] { settingsfile::write ({ { "window_width", "1200" }, { "window_height", "700" } }); },
          [] (const PluginSettingState& s) { EXPECT_EQ (s.windowWidth, 1200); EXPECT_EQ (s.windowHeight, 700); } },
        { "stored switches and folders",
          [] { settingsfile::write ({ { "openglonoff", "1" }, { "resize_rightcorner", "0" }, { "skinmode", "3" },
                                      { "presetLocation", "/presets" }, { "preset_pchseq", "/units/pitch" } }); },
          [] (const PluginSettingState& s)
          {
              EXPECT_TRUE (s.openGlOn);
              EXPECT_FALSE (s.resizeRightCorner);
              EXPECT_EQ (s.skinMode, 3);
              EXPECT_EQ (s.presetFolder.toString(), "/presets");
              EXPECT_EQ (s.pitchSeqPresetFolder, "/units/pitch");
              // A folder without a stored key keeps its default, whatever the other folder keys
              // hold.
              EXPECT_EQ (s.scalePresetFolder, documents ("Scale"));
          } },
        { "legacy folder key wins over the current one",
          [] { settingsfile::write ({ { "preset_scale", "/new/scale" }, { "presetLocation_scale", "/old/scale" },
                                      { "presetLocation_chord", "/old/chord" } }); },
          [] (const PluginSettingState& s)
          {
              EXPECT_EQ (s.scalePresetFolder, "/old/scale");
              // The legacy key also works alone, without a current key beside it.
              EXPECT_EQ (s.chordPresetFolder, "/old/chord");
          } },
        { "learnt controllers, known or not",
          [] { settingsfile::write ({ { "midimap12", "p0_swing" }, { "midimap1", "p0_midimute" },
                                      { "midimap128", "no_such_parameter" } }); },
          [] (const PluginSettingState& s)
          {
              EXPECT_EQ (s.midiMap[11], "p0_swing");
              EXPECT_EQ (s.midiMap[0], "p0_midimute");
              // An id that matches no parameter is kept as it is, and loading does not drop the
              // assignment.
              EXPECT_EQ (s.midiMap[127], "no_such_parameter");
              // Guards the offset: "midimap12" belongs at index 11 and would land here if its
              // number were used directly.
              EXPECT_TRUE (s.midiMap[12].isEmpty());
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The fixture clears the files only around the whole test, so the previous case's file is
        // removed here.
        settingsfile::remove();
        c.writeFile();

        // A new instance for each case starts from the defaults, so no value of the case before
        // can satisfy a check.
        juce::CriticalSection caseLock;
        PluginSettingState loaded (caseLock);
        loaded.loadSettings();
        c.check (loaded);
    }
}

TEST_F (Settings, SaveWritesEveryKeyAtOnceAndReloadsTheSameValues)
{
    settings.loadSettings();
    settings.presetFolder = "/my/presets";
    settings.ccRackPresetFolder = "/my/racks";
    settings.openGlOn = true;
    settings.skinMode = 2;
    settings.setWindowSize (1500, 800);
    settings.midiMap[11] = "p0_swing";
    // The fields above were set without saving. This one save has to write them all, along with
    // the new scale.
    settings.setWindowScaleFactor (1.5f); // saves

    const auto saved = settingsfile::read();
    const char* const keys[] = { "presetLocation", "openglonoff", "window_width", "window_height",
                                 "window_scalefactor", "resize_rightcorner", "skinmode", "preset_scale",
                                 "preset_chord", "preset_customchord", "preset_pchseq", "preset_prmseq",
                                 "preset_ccseq", "preset_octseq", "preset_ccrk" };

    for (const auto* key : keys)
        EXPECT_TRUE (saved.containsKey (key)) << key;

    // Controllers without an assignment get a key as well, although only controller 12 has a
    // parameter here.
    for (int n = 1; n <= 128; ++n)
        EXPECT_TRUE (saved.containsKey ("midimap" + juce::String (n))) << n;

    EXPECT_EQ (saved["midimap12"], "p0_swing");

    juce::CriticalSection otherLock;
    PluginSettingState reloaded (otherLock);
    reloaded.loadSettings();

    EXPECT_EQ (reloaded.presetFolder.toString(), "/my/presets");
    EXPECT_EQ (reloaded.ccRackPresetFolder, "/my/racks");
    EXPECT_TRUE (reloaded.openGlOn);
    EXPECT_EQ (reloaded.skinMode, 2);
    EXPECT_EQ (reloaded.windowWidth, 1500);
    EXPECT_EQ (reloaded.windowHeight, 800);
    EXPECT_FLOAT_EQ (reloaded.windowScaleFactor, 1.5f);
    EXPECT_EQ (reloaded.midiMap[11], "p0_swing");
}

TEST_F (Settings, SaveLimitsTheScaleAndReplacesAnUnsetWindowSize)
{
    // The fields are assigned directly, past the setters, so the limits must be applied by the
    // save itself: 12 becomes 8, and the size 0 x 3 is replaced as a pair by 1140 x 650.
    settings.windowScaleFactor = 12.0f;
    settings.windowWidth = 0;
    settings.windowHeight = 3;
    settings.saveSettings();

    const auto saved = settingsfile::read();
    EXPECT_DOUBLE_EQ (saved["window_scalefactor"].getDoubleValue(), 8.0);
    EXPECT_EQ (saved["window_width"], "1140");
    EXPECT_EQ (saved["window_height"], "650");
}

TEST_F (Settings, LegacyFolderKeyIsDroppedOnSaveSoTheSavedFolderHolds)
{
    settingsfile::write ({ { "preset_scale", "/new/scale" }, { "presetLocation_scale", "/old/scale" } });
    // After this load the folder is "/old/scale", since the legacy key wins.
    settings.loadSettings();
    settings.scalePresetFolder = "/chosen/scale";
    settings.saveSettings();

    const auto saved = settingsfile::read();
    EXPECT_EQ (saved["preset_scale"], "/chosen/scale");
    // If the legacy key stayed in the file, it would win again on the next load and undo the
    // user's choice.
    EXPECT_FALSE (saved.containsKey ("presetLocation_scale"));

    juce::CriticalSection otherLock;
    PluginSettingState reloaded (otherLock);
    reloaded.loadSettings();
    EXPECT_EQ (reloaded.scalePresetFolder, "/chosen/scale");
}

TEST_F (Settings, ChangesSaveAtOnceOnlyWhenTheyChangeSomething)
{
    settings.loadSettings();

    // This and the next call pass the values already loaded, so neither may write. An empty file
    // from the chooser is ignored as well.
    settings.setWindowScaleFactor (1.0f);
    settings.setResizeRightCorner (true);
    settings.presetFolderChosen (juce::File()); // chooser cancelled
    settings.setWindowSize (1300, 700);          // stored, not saved
    EXPECT_FALSE (settingsfile::location().exists());
    EXPECT_EQ (settings.presetFolder.toString(), documents ("KELVO free Preset"));

    settings.presetFolderChosen (juce::File ("/chosen/presets"));
    EXPECT_EQ (settingsfile::read()["presetLocation"], "/chosen/presets");
    // The size set earlier without a save goes out with the first save that follows.
    EXPECT_EQ (settingsfile::read()["window_width"], "1300");

    settings.setResizeRightCorner (false);
    EXPECT_EQ (settingsfile::read()["resize_rightcorner"], "0");

    settings.setPresetFolder ("/set/presets");
    EXPECT_EQ (settingsfile::read()["presetLocation"], "/set/presets");
}

namespace
{
// Opens all elements and then closes them, so depth 2 gives "<e><e></e></e>". It uses loops, so
// the depth costs no stack here.
std::string nestedElements (int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<e>";
    for (int i = 0; i < depth; ++i) text += "</e>";
    return text;
}

// Returns the bytes for a case name, which must match one of the strings below exactly; an unknown
// name gives an empty block.
juce::MemoryBlock hostileSettingsFile (const char* what)
{
    const std::string header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The refused load must report 1.0, so a scale of 2.5 would reveal that a shape holding this
    // value had been read after all.
    const std::string scale = "<VALUE name=\"window_scalefactor\" val=\"2.5\"/>";
    std::string text;

    if (juce::String (what) == "nested 100000 deep")   text = header + "<PROPERTIES>" + scale + nestedElements (100000) + "</PROPERTIES>";
    // Expanded, the folder would be just 100 letters (2 times 5 times 10), so this file is refused
    // for its DTD and not for its size.
    if (juce::String (what) == "DTD")                  text = "<!DOCTYPE PROPERTIES [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
                                                              "<PROPERTIES><VALUE name=\"presetLocation\" val=\"&b;&b;\"/></PROPERTIES>";
    if (juce::String (what) == "cut inside a tag")     text = header + "<PROPERTIES>" + scale + "<VALUE name=\"skinmode\" val=\"2";
    if (juce::String (what) == "mismatched tags")      text = header + "<PROPERTIES>" + scale + "<VALUE></PROPERTIES>";
    if (juce::String (what) == "invalid UTF-8")        text = header + "<PROPERTIES><VALUE name=\"presetLocation\" val=\"\xff\"/></PROPERTIES>";
    // Well-formed, with one ordinary value: the 1,100,000 characters of padding in the comment are
    // what takes it over the size limit.
    if (juce::String (what) == "larger than allowed")  text = header + "<PROPERTIES>" + scale + "<!--" + std::string (1100000, 'x') + "--></PROPERTIES>";
    if (juce::String (what) == "JUCE's binary form with a huge count")
        text = std::string ("PROP\xff\xff\xff\x7f", 8);
    if (juce::String (what) == "another root")         text = header + "<OTHER>" + scale + "</OTHER>";

    if (juce::String (what) == "more values than allowed")
    {
        text = header + "<PROPERTIES>" + scale;

        // Together with the scale value this makes one more than maxSettingsValues, the smallest
        // count that is refused.
        for (int i = 0; i < PluginSettingState::maxSettingsValues; ++i)
            text += "<VALUE name=\"k" + std::to_string (i) + "\" val=\"1\"/>";

        text += "</PROPERTIES>";
    }

    return juce::MemoryBlock (text.data(), text.size());
}
} // namespace

// Fault: a settings file nesting 100,000 elements deep crashed the host as soon as it created an
// instance (JUCE's recursive parser saw it unchecked). Every hostile shape is now refused before
// parsing, read as a missing file, and left as it is until the user changes a setting.
// Fault: a settings file with 36,000 values took 11.7 s per instance (each value read searches
// those before it). Fault: the save after a refusal replaced the refused file without a copy, so
// an oversized or unreadable file lost the user's window scale and learnt controllers; it is now
// kept as the file name + ".bad".
TEST_F (Settings, HostileSettingsFilesReadAsMissingAndStayUntilASettingChanges)
{
    for (const char* what : { "nested 100000 deep", "DTD", "cut inside a tag", "mismatched tags", "invalid UTF-8",
                              "larger than allowed", "JUCE's binary form with a huge count", "another root",
                              "more values than allowed" })
    {
        SCOPED_TRACE (what);
        const auto bytes = hostileSettingsFile (what);
        // The folder may not exist yet, and the raw write on the next line needs it.
        settingsfile::location().getParentDirectory().createDirectory();
        ASSERT_TRUE (settingsfile::location().replaceWithData (bytes.getData(), bytes.getSize()));

        {
            // The inner scope destroys the instance before the file is compared, so a write on
            // destruction would be noticed too.
            juce::CriticalSection lock2;
            PluginSettingState loaded (lock2);
            loaded.loadSettings();

            EXPECT_FLOAT_EQ (loaded.windowScaleFactor, 1.0f);
            EXPECT_EQ (loaded.presetFolder.toString(), documents ("KELVO free Preset"));
            EXPECT_EQ (loaded.skinMode, 0);
        }

        juce::MemoryBlock after;
        settingsfile::location().loadFileAsData (after);
        EXPECT_TRUE (after == bytes) << "the refused file was changed";

        juce::CriticalSection lock3;
        PluginSettingState changed (lock3);
        changed.loadSettings();
        // The scale must differ from the loaded 1.0, because setting an equal value saves nothing
        // and the refused file would stay in place.
        changed.setWindowScaleFactor (2.0f);
        EXPECT_EQ (settingsfile::read()["window_scalefactor"], "2.0");

        juce::MemoryBlock kept;
        PluginSettingState::refusedSettingsCopy().loadFileAsData (kept);
        // The copy of the previous shape is still there on later passes, so this also shows that a
        // newer refused file replaces an older copy.
        EXPECT_TRUE (kept == bytes) << "the refused file was not kept";
    }
}

TEST_F (Settings, FileWithAsManyValuesAsAllowedIsRead)
{
    juce::XmlElement root ("PROPERTIES");

    // One value fewer than the limit, leaving room for the scale: the total is exactly
    // maxSettingsValues, the largest count that is read.
    for (int i = 0; i < PluginSettingState::maxSettingsValues - 1; ++i)
    {
        auto* value = root.createNewChildElement ("VALUE");
        value->setAttribute ("name", "k" + juce::String (i));
        value->setAttribute ("val", "1");
    }

    // Placed last, so a reader that stopped before the end of the list would miss it and report
    // 1.0.
    auto* scale = root.createNewChildElement ("VALUE");
    scale->setAttribute ("name", "window_scalefactor");
    scale->setAttribute ("val", "2.5");
    settingsfile::writeText (root.toString());

    settings.loadSettings();
    EXPECT_FLOAT_EQ (settings.windowScaleFactor, 2.5f);
}

// The save writes what the settings hold and nothing else, so a file full of keys nothing reads
// does not carry them from save to save.
TEST_F (Settings, KeysNothingWritesAreNotCarriedIntoTheSavedFile)
{
    settingsfile::write ({ { "window_scalefactor", "1.5" }, { "someone_elses", "x" }, { "midimap999", "p0_swing" } });
    settings.loadSettings();
    settings.saveSettings();

    const auto saved = settingsfile::read();
    // Seven general keys, eight unit preset folders and one key per controller. Nothing else may
    // be in the file, so a newly saved key means changing this sum.
    EXPECT_EQ (saved.size(), 7 + 8 + PluginSettingState::numControllers);
    EXPECT_FALSE (saved.containsKey ("someone_elses"));
    EXPECT_FALSE (saved.containsKey ("midimap999"));
    EXPECT_EQ (saved["window_scalefactor"], "1.5");
}

#if ! JUCE_WINDOWS
// Fault: a FIFO in place of the settings file blocked instance creation in open() (and with it a
// host's plug-in scan). A file that is not a regular file is refused unopened; the next save keeps
// it as the ".bad" copy and writes a new file.
TEST_F (Settings, FifoInPlaceOfTheFileIsRefusedUnopenedAndKeptAsideOnSave)
{
    const auto file = settingsfile::location();
    file.getParentDirectory().createDirectory();
    // Creating the FIFO fails if something already exists under that name, so it relies on the
    // fixture having removed the settings file.
    ASSERT_EQ (mkfifo (file.getFullPathName().toRawUTF8(), 0600), 0);

    // Shared with the lambda by value, so the float stays valid if the body is still blocked when
    // the wait ends and the test returns.
    auto scale = std::make_shared<float> (0.0f);
    // Opening a FIFO for reading normally blocks until a writer appears, so the load runs under a
    // time limit. The instance and its lock live inside the lambda for the same reason as the
    // shared float: a blocked body may outlast the test. The save is in there too, since it also
    // has to deal with the FIFO.
    ASSERT_TRUE (finishesWithin ([scale] {
        juce::CriticalSection ownLock;
        PluginSettingState loaded (ownLock);
        loaded.loadSettings();
        *scale = loaded.windowScaleFactor;
        loaded.setWindowScaleFactor (2.0f);
    })) << "reading the settings blocks";

    // The float started at 0, so 1.0 shows that the load finished and gave the default.
    EXPECT_FLOAT_EQ (*scale, 1.0f);
    EXPECT_EQ (settingsfile::read()["window_scalefactor"], "2.0");
    const auto kept = PluginSettingState::refusedSettingsCopy().getFullPathName().toStdString();
    // The kept entry is itself still a FIFO, so it was moved aside and not read and written out as
    // a regular file.
    EXPECT_TRUE (std::filesystem::is_fifo (kept));
}
#endif

// ".chord" presets of the chord editor, in a folder chosen through the side-panel base (the tests
// run with a private home folder).
#include "gui/unbuilt/SEQ1ChordModeEditPanel.h"
#include "gui/unbuilt/SEQ1ChordModePanel.h"

#include <gtest/gtest.h>

namespace
{
using chords::Boxes;

constexpr int none = -1;
constexpr int dash = 0;
constexpr int n (int note) { return note + 1; }

struct ChordPresets : ::testing::Test
{
    ChordPresets()
    {
        folder.createDirectory();
        // Records the request instead of opening a file dialog; a test answers by calling its
        // completion.
        editor.launchChooser = [this] (const PresetChooserRequest& request) { requests.push_back (request); };
        // Comes after createDirectory, so the folder chosen already exists.
        editor.onPresetFolderChosen (folder);
    }

    ~ChordPresets() override { folder.deleteRecursively(); }

    // Saved through Save as, the chooser answering with `name`.
    juce::File saveAs (const juce::String& name)
    {
        // Earlier saves leave their requests behind, and the count below must cover this save
        // alone.
        requests.clear();
        editor.savePreset (1001);
        EXPECT_EQ (requests.size(), 1u);

        if (! requests.empty())
            requests.front().completion (folder.getChildFile (name));

        // The chooser's answer has no extension; saving adds ".chord". Callers parse this file, so
        // a save that wrote nothing shows up there.
        return folder.getChildFile (name + ".chord");
    }

    // Lists the folder and loads the named file.
    void load (const juce::String& fileName)
    {
        juce::PopupMenu menu;
        // Listing fills presetFiles, in which the next line looks up the index. Without it a file
        // written a moment ago would not be found. The menu itself is thrown away.
        editor.addPresetFilesToMenu (menu, editor.presetFolder);
        editor.loadPresetAt (editor.presetFiles.indexOf (folder.getChildFile (fileName).getFullPathName()));
    }

    // Picks a name not yet in use, so the recursive delete in the destructor cannot hit a folder
    // that was there before.
    juce::File folder = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
                            .getNonexistentChildFile ("Custom Chord", {}, false);
    SEQ1ChordModePanel owner;
    std::array<juce::Value, chords::numBoxes> chord;
    // Declared after owner and chord, which are therefore built before it and destroyed after it.
    SEQ1ChordModeEditPanel editor { owner, chord, juce::Colour (0xff38bdc5) };
    std::vector<PresetChooserRequest> requests;
};
} // namespace

TEST_F (ChordPresets, ATriadIsWrittenAsItemIndicesAndLoadsBack)
{
    EXPECT_EQ (editor.presetExtension, ".chord");
    editor.setChord ({ n (60), n (64), n (67), dash, dash });

    const auto file = saveAs ("Triad");
    const auto document = juce::parseXML (file);
    ASSERT_NE (document, nullptr);
    EXPECT_EQ (document->getTagName(), "Triad");
    EXPECT_EQ (document->getStringAttribute ("presetname"), "Triad");

    // The file holds item indices as decimal text, not notes: note 60 is "61" and a dash is "0".
    const char* expected[] = { "61", "65", "68", "0", "0" };

    for (int i = 0; i < chords::numBoxes; ++i)
        EXPECT_EQ (document->getStringAttribute ("chordnote" + juce::String (i + 1)), expected[i]) << i;

    EXPECT_EQ (editor.presetButton.getButtonText(), "Triad");

    // Initialising sets the boxes to dashes but leaves the preset name on the button.
    editor.initialisePreset();
    EXPECT_EQ (editor.getChord(), (Boxes { dash, dash, dash, dash, dash }));
    EXPECT_EQ (editor.presetButton.getButtonText(), "Triad");

    // Another text first, so that the name seen after loading must come from the load.
    editor.presetButton.setButtonText ("Preset");
    load ("Triad.chord");
    EXPECT_EQ (editor.getChord(), (Boxes { n (60), n (64), n (67), dash, dash }));
    EXPECT_EQ (editor.presetButton.getButtonText(), "Triad");
}

// Preset names that are no XML element name used to give files that no reader could parse.
TEST_F (ChordPresets, NamesThatAreNoXmlNameGetAValidTagAndKeepTheirName)
{
    struct Case
    {
        const char* name;
        const char* tag;
    };

    // Both ends of the note range, a dash and an unselected box, so each kind of stored value
    // makes the round trip.
    editor.setChord ({ n (62), none, dash, n (0), n (127) });

    // An XML name may not start with a digit or contain spaces or brackets. Each such character
    // becomes its own underscore, so " (" gives two, and a leading digit gets one put in front.
    // Hyphens are allowed and stay. The attribute keeps the name as typed.
    for (const auto& c : { Case { "Triad", "Triad" }, Case { "My Triad", "My_Triad" }, Case { "9th chord", "_9th_chord" },
                           Case { "Dm7-b5", "Dm7-b5" }, Case { "Cmaj7 (add 9)", "Cmaj7__add_9_" } })
    {
        const auto document = juce::parseXML (saveAs (c.name));
        ASSERT_NE (document, nullptr) << c.name;
        EXPECT_EQ (document->getTagName(), c.tag) << c.name;
        EXPECT_EQ (document->getStringAttribute ("presetname"), c.name) << c.name;

        editor.initialisePreset();
        load (juce::String (c.name) + ".chord");
        EXPECT_EQ (editor.getChord(), (Boxes { n (62), none, dash, n (0), n (127) })) << c.name;
    }
}

TEST_F (ChordPresets, ValuesReadAsTheirIndexAsZeroOrAsNothingSelected)
{
    struct Case
    {
        const char* what;
        const char* attributes;
        Boxes expected;
    };

    // Whole numbers from -1 to 128 are taken as they are, and numbers outside that become none,
    // even those too large for an int: 2147483648 is one more than the largest 32-bit value. A
    // missing attribute or text without a number reads as 0, the dash. In the last row presetname
    // alone still marks the file as a chord preset, so it loads as five dashes.
    const Case cases[] = {
        { "missing fourth", R"(chordnote1="61" chordnote2="65" chordnote3="68" chordnote5="0")", { n (60), n (64), n (67), dash, dash } },
        { "-1 and the ends of the range", R"(chordnote1="-1" chordnote2="128" chordnote3="0" chordnote4="1" chordnote5="-1")",
          { none, n (127), dash, n (0), none } },
        { "outside the range", R"(chordnote1="129" chordnote2="-2" chordnote3="99999999999999999999" chordnote4="-99999999999" chordnote5="2147483648")",
          { none, none, none, none, none } },
        { "not numbers", R"(chordnote1="abc" chordnote2="" chordnote3="  " chordnote4="x12" chordnote5="-")", { dash, dash, dash, dash, dash } },
        { "no attributes", "", { dash, dash, dash, dash, dash } },
    };

    for (const auto& c : cases)
    {
        // A different note in each box, so a box that the load skipped would keep its old value
        // and fail.
        editor.setChord ({ n (1), n (2), n (3), n (4), n (5) });
        // The tag and presetname differ from the file name on purpose: the button must show
        // "case", taken from the file.
        folder.getChildFile ("case.chord").replaceWithText (juce::String ("<Any presetname=\"Other\" ") + c.attributes + "/>");
        load ("case.chord");
        EXPECT_EQ (editor.getChord(), c.expected) << c.what;
        EXPECT_EQ (editor.presetButton.getButtonText(), "case") << c.what;
    }
}

// Fault: any XML was taken as a chord preset: <Nothing/> cleared the chord. A document without
// any attribute of the format now loads nothing, as a broken file.
TEST_F (ChordPresets, FilesThatAreNoDocumentChangeNothingButTheCurrentFile)
{
    // The fourth text contains a zero byte, so its length of 5 is given; without it the string
    // would end there. The third is cut off before its closing bracket, and the last has an
    // attribute, but none of the format's.
    const std::string texts[] = { "", "not xml at all", "<Triad chordnote1=\"61\"", std::string ("\xff\xfe<\x00>", 5),
                                  "<Nothing/>", "<Triad other=\"1\"/>" };

    for (size_t i = 0; i < std::size (texts); ++i)
    {
        editor.setChord ({ n (1), n (2), n (3), n (4), n (5) });
        editor.presetButton.setButtonText ("Before");
        const auto file = folder.getChildFile ("broken.chord");
        // appendData adds to what is there, so the file of the previous pass must go first. It
        // writes raw bytes, which keeps the zero byte and the invalid text intact.
        file.deleteFile();
        file.create();
        file.appendData (texts[i].data(), texts[i].size());

        load ("broken.chord");
        EXPECT_EQ (editor.getChord(), (Boxes { n (1), n (2), n (3), n (4), n (5) })) << i;
        EXPECT_EQ (editor.presetButton.getButtonText(), "Before") << i;
        // The file counts as the current one even though its chord and name were not taken.
        EXPECT_EQ (editor.currentPresetFile, file.getFullPathName()) << i;
    }
}

TEST_F (ChordPresets, PreviousAndNextStepThroughTheChosenFolder)
{
    // The numbers are item indices, compared below without n ().
    for (const auto* name : { "A", "B" })
        folder.getChildFile (juce::String (name) + ".chord").replaceWithText ("<" + juce::String (name) + " chordnote1=\"" + (name[0] == 'A' ? "10" : "20") + "\"/>");

    // With no current file yet, the first step forward lands on the first file.
    editor.nextButton.onClick();
    EXPECT_EQ (editor.getChord()[0], 10);
    editor.nextButton.onClick();
    EXPECT_EQ (editor.getChord()[0], 20);
    editor.previousButton.onClick();
    EXPECT_EQ (editor.getChord()[0], 10);
    EXPECT_EQ (editor.presetButton.getButtonText(), "A");

    // "Menu" and "Preset" open nothing.
    EXPECT_FALSE ((bool) editor.menuButton.onClick);
    EXPECT_FALSE ((bool) editor.presetButton.onClick);
}

TEST (ChordPresetFolder, StartsEmptySoStepsFindNothing)
{
    // Built without the fixture, whose constructor would already have chosen a folder.
    SEQ1ChordModePanel owner;
    std::array<juce::Value, chords::numBoxes> chord;
    SEQ1ChordModeEditPanel editor { owner, chord, juce::Colour (0xff38bdc5) };
    editor.setChord ({ n (1), dash, dash, dash, dash });

    EXPECT_TRUE (editor.presetFolder.isEmpty());
    editor.nextButton.onClick();
    editor.previousButton.onClick();
    EXPECT_EQ (editor.getChord(), (Boxes { n (1), dash, dash, dash, dash }));
}

// The pitch unit's panel through the built plug-ins under Xvfb, with real clicks, drags, keys and
// a running transport: step edits change the notes played next, the page button brings steps
// 17..32 under the mouse, the snapshot buttons recall what each snapshot holds, automation lights
// its button, and a controller learnt through the button's menu drives the snapshot.
#include "support/EditorHostChecks.h"
#include "support/SnapshotDocument.h"

#include <gtest/gtest.h>

namespace
{
// Editor coordinates at 100 %: a page shows sixteen steps side by side, 50 pixels apart.
juce::String stepOnOff (int column) { return juce::String (198 + 50 * (column - 1)) + " 194"; }
const char* const step1NoteLabel = "199 98";
const char* const pageButton = "551 216";
juce::String snapshotButton (int slot) { return "163 " + juce::String (81 + 14 * slot); }
juce::Rectangle<int> snapshotButtonArea (int slot) { return { 157, 75 + 14 * slot, 12, 13 }; }
const juce::Rectangle<int> pitchPanelArea { 4, 40, 992, 278 }, snapshotMenuItems { 180, 110, 70, 40 };

juce::XmlElement* liveUnit (juce::XmlElement& document)
{
    return childAt (&document, { "param", "seqmain", "ptchsq1" });
}

class PitchPanel : public ::testing::TestWithParam<PluginFormat>
{
protected:
    EditorHostRun host { GetParam() };
};

// Each "play 1" plays the first bar again: sixteen steps, one note each.
TEST_P (PitchPanel, StepEditsWithTheMouseChangeTheNextNotes)
{
    const auto report = host.run ("settle play 1 click " + stepOnOff (3) + " until-changed play 1 drag "
                                  + step1NoteLabel + " 199 70 until-changed play 1");
    ASSERT_TRUE (ran (report));

    const auto before = noteOnsOf (report.events (1, 2));
    ASSERT_EQ (before.size(), 16u);

    // Step 3's note is gone and nothing else moved.
    auto expected = noteOnPositions (before);
    expected.erase (expected.begin() + 2);
    EXPECT_EQ (noteOnPositions (report.events (1, 5)), expected);

    // Dragging the note label up raised step 1's note.
    const auto raised = noteOnsOf (report.events (1, 8));
    ASSERT_FALSE (raised.empty());
    EXPECT_EQ (raised[0].samplePosition, before[0].samplePosition);
    EXPECT_GT (raised[0].message.getNoteNumber(), before[0].message.getNoteNumber());
    EXPECT_EQ (raised[1].message.getNoteNumber(), before[1].message.getNoteNumber());
}

TEST_P (PitchPanel, PageButtonPutsSteps17To32UnderTheMouse)
{
    // Step 1's button is clicked once the panel shows the second page.
    const auto report = host.run ("settle shot first-page.png click " + juce::String (pageButton)
                                  + " until-state param/seqmain/ptchsq1 p1m11_page 1 shot-changed second-page.png first-page.png"
                                  + areaOption (pitchPanelArea) + " click " + stepOnOff (1) + " until-changed save-chunk edited.bin");
    ASSERT_TRUE (ran (report));

    const auto document = readChunkDocument (host.file ("edited.bin"));
    ASSERT_NE (document, nullptr);
    auto* unit = liveUnit (*document);
    ASSERT_NE (unit, nullptr);
    EXPECT_EQ (unit->getIntAttribute ("p1m11_page"), 1);
    EXPECT_EQ (unit->getIntAttribute ("p1m11_spwr17"), 0);
    EXPECT_EQ (unit->getIntAttribute ("p1m11_spwr1"), 1);
}

// B is edited (step 1 off) while A keeps step 1: each click recalls what its snapshot holds.
TEST_P (PitchPanel, SnapshotButtonsRecallWhatEachSnapshotHoldsAndAutomationLightsItsButton)
{
    // Each recall follows its button through the snapshot queue: the live unit's step 1 shows it.
    const juce::String step1Is (" until-state param/seqmain/ptchsq1 p1m11_spwr1 ");
    const auto report = host.run ("settle click " + snapshotButton (1) + " until-param \"PitchSQ1 Snapshot\" 0.1428571 click "
                                  + stepOnOff (1) + step1Is + "0 play 1 click " + snapshotButton (0) + step1Is + "1 play 1 click "
                                  + snapshotButton (1) + step1Is + "0 play 1 params settle shot before.png "
                                  + "param \"PitchSQ1 Snapshot\" 0.7142857 play 1 stopped shot-changed after.png before.png"
                                  + areaOption (snapshotButtonArea (1).getUnion (snapshotButtonArea (5))) + " params");
    ASSERT_TRUE (ran (report));

    const auto firstStepPlays = [&report] (int step)
    {
        const auto notes = noteOnsOf (report.events (1, step));
        return ! notes.empty() && notes[0].samplePosition == 0;
    };

    EXPECT_FALSE (firstStepPlays (6)) << "B";
    EXPECT_TRUE (firstStepPlays (9)) << "A";
    EXPECT_FALSE (firstStepPlays (12)) << "B again";

    const auto snapshotValue = [&report] (int step)
    {
        for (const auto& line : report.all ("param"))
            if (line.getInt ("step") == step && line["name"] == "PitchSQ1 Snapshot")
                return line["text"];

        return juce::String();
    };

    EXPECT_EQ (snapshotValue (13), "1");
    EXPECT_EQ (snapshotValue (19), "5");

    const auto before = shot (report, "before.png"), after = shot (report, "after.png");
    ASSERT_TRUE (before.isValid() && after.isValid());
    EXPECT_GT (brightPixels (after, snapshotButtonArea (5)), brightPixels (before, snapshotButtonArea (5))) << "F lit";
    EXPECT_LT (brightPixels (after, snapshotButtonArea (1)), brightPixels (before, snapshotButtonArea (1))) << "B dark";
}

// The button's menu through the X server: "Midi Learn" is its first item; controller 7 then
// moves the snapshot (127 is the last one) and the settings file keeps the mapping.
TEST_P (PitchPanel, ControllerLearntThroughTheSnapshotMenuDrivesTheSnapshot)
{
    // The controller comes once the menu has gone (its answer arms the learning); the plug-in
    // learns it on the audio thread during that play, and saves the settings file at the latest
    // when it goes.
    const auto report = host.run ("settle shot closed.png right-click " + snapshotButton (1) + " shot-changed menu.png closed.png"
                                  + areaOption (snapshotMenuItems) + " key Down key Return shot-same answered.png closed.png"
                                  + areaOption (snapshotMenuItems) + " play 1 in=0:b00740 play 1 in=0:b0077f"
                                  + " until-param \"PitchSQ1 Snapshot\" 1 params");
    ASSERT_TRUE (ran (report));

    EXPECT_EQ (report.parameterValue ("PitchSQ1 Snapshot"), std::optional<double> (1.0));

    const auto settings = juce::parseXML (host.settingsFile());
    ASSERT_NE (settings, nullptr);
    juce::String mapped;

    for (auto* value : settings->getChildWithTagNameIterator ("VALUE"))
        if (value->getStringAttribute ("name") == "midimap8")
            mapped = value->getStringAttribute ("val");

    EXPECT_EQ (mapped, "p1m11_snp");
}

INSTANTIATE_TEST_SUITE_P (Formats, PitchPanel, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);
} // namespace

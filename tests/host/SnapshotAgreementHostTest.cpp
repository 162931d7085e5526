// What the editor shows after a switch is what the plug-in plays, through the built plug-ins
// with the editor open and the transport running: after a state with an empty snapshot 4 is
// loaded over one whose snapshot 4 held other steps, and after a unit preset holding only
// snapshot 1 is chosen from the unit's menu while on snapshot 4.
#include "support/EditorHostChecks.h"
#include "support/SnapshotDocument.h"

#include <gtest/gtest.h>

namespace
{
const char* const panelSurface = "12 150";
const char* const snapshotParameter = "\"PitchSQ1 Snapshot\"";

juce::XmlElement* liveUnit (juce::XmlElement& document) { return childAt (&document, { "param", "seqmain", "ptchsq1" }); }

// Step 2 at velocity 31, five semitones up, in the live unit and in snapshot 4. (Step 2: the bar
// played right after the transport ran and stopped may leave out the note at its very start.)
void holdInSnapshot4 (juce::XmlElement& document)
{
    auto* live = liveUnit (document);
    auto* snap4 = childAt (&document, { "snapmain", "ptchsq1", "snap4" });

    for (int i = 0; i < live->getNumAttributes(); ++i)
        snap4->setAttribute (live->getAttributeName (i), live->getAttributeValue (i));

    snap4->setAttribute ("p1m11_vel2", 31);
    snap4->setAttribute ("p1m11_pch2", 5);
}

struct NotePlayed
{
    juce::int64 sample;
    int note, velocity;
    bool operator== (const NotePlayed& o) const { return sample == o.sample && note == o.note && velocity == o.velocity; }
};

std::vector<NotePlayed> notesOf (const std::vector<TimedMidiEvent>& events)
{
    std::vector<NotePlayed> notes;

    for (const auto& e : noteOnsOf (events))
        notes.push_back ({ e.samplePosition, e.message.getNoteNumber(), e.message.getVelocity() });

    return notes;
}

juce::String describe (const std::vector<NotePlayed>& notes)
{
    juce::String text;

    for (const auto& n : notes)
        text << " " << n.sample << ":" << n.note << "/" << n.velocity;

    return text;
}

class SnapshotAgreementHost : public ::testing::TestWithParam<PluginFormat>
{
protected:
    // The editor shows the defaults of step 1 in the saved chunk, and the bar played after the
    // switch (the `play` at step `afterSwitch`) is the default bar played at step `reference`.
    void expectDefaultsShownAndPlayed (const EditorReport& report, int reference, int afterSwitch)
    {
        const auto after = readChunkDocument (host.file ("after.chunk"));
        ASSERT_NE (after, nullptr);
        EXPECT_EQ (liveUnit (*after)->getIntAttribute ("p1m11_vel2"), 100);
        EXPECT_EQ (liveUnit (*after)->getIntAttribute ("p1m11_pch2"), 0);

        auto expected = notesOf (report.events (1, reference));
        auto played = notesOf (report.events (1, afterSwitch));
        // The bar's first note may be missing, or fall on one of its first samples, depending on
        // where the stopped transport left the step clock; the notes after it are compared.
        const auto atBarStart = [] (const NotePlayed& n) { return n.sample < 64; };
        expected.erase (std::remove_if (expected.begin(), expected.end(), atBarStart), expected.end());
        played.erase (std::remove_if (played.begin(), played.end(), atBarStart), played.end());
        ASSERT_GE (expected.size(), 2u);
        ASSERT_FALSE (played.empty());
        EXPECT_EQ (played.front().velocity, 100);
        EXPECT_TRUE (played == expected) << "the bar after the switch is not the one the editor shows:" << describe (played) << " /" << describe (expected);
    }

    EditorHostRun host { GetParam() };
};

// The host loads the state of a fresh instance (snapshot 4 empty) over a project whose snapshot 4
// held velocity 31 and a raised note; the live unit (marked by step 3's pitch) then switches to
// snapshot 4, which shows the defaults.
TEST_P (SnapshotAgreementHost, StateWithAnEmptySnapshotLoadedOverAHeldOnePlaysWhatTheSwitchShows)
{
    ASSERT_TRUE (writeEditedDefaultChunk (host, "held.chunk", holdInSnapshot4));
    ASSERT_TRUE (writeEditedDefaultChunk (host, "fresh.chunk", [] (juce::XmlElement& document)
    {
        liveUnit (document)->setAttribute ("p1m11_pch3", 9);
        childAt (&document, { "snapmain", "ptchsq1", "snap1" })->setAttribute ("p1m11_pch3", 9);
    }));

    const auto report = host.run (juce::String ("play 1 load-chunk held.chunk start load-chunk fresh.chunk param-plain ")
                                  + snapshotParameter + " 3 0 7 until-state param/seqmain/ptchsq1 p1m11_pch3 0 "
                                  "stop play 1 save-chunk after.chunk");
    ASSERT_TRUE (ran (report));
    expectDefaultsShownAndPlayed (report, 1, 8);
}

// On snapshot 4 holding velocity 31 and a raised note, the unit's "Preset" menu applies a preset
// that holds only snapshot 1: the live unit shows the defaults, and so do the notes, also after
// switching to snapshot 6 and back.
TEST_P (SnapshotAgreementHost, UnitPresetWithoutTheCurrentSnapshotPlaysWhatTheEditorShows)
{
    const auto folder = host.file ("pitch presets");
    ASSERT_TRUE (folder.createDirectory());
    host.writeSettings ({ { "preset_pchseq", folder.getFullPathName().toRawUTF8() } });

    ASSERT_TRUE (writeEditedDefaultChunk (host, "on4.chunk", [] (juce::XmlElement& document)
    {
        holdInSnapshot4 (document);
        liveUnit (document)->setAttribute ("p1m11_vel2", 31);
        liveUnit (document)->setAttribute ("p1m11_pch2", 5);
        document.setAttribute ("p1m11_snp", 3);
    }));

    // The preset: a fresh unit's values as snapshot 1, the other snapshots empty.
    const auto fresh = readChunkDocument (host.file ("default.chunk"));
    ASSERT_NE (fresh, nullptr);
    juce::XmlElement preset ("Preset");
    auto* snapshots = preset.createNewChildElement ("snapmain");
    auto* snap1 = snapshots->createNewChildElement ("snap1");
    const auto* live = liveUnit (*fresh);

    for (int i = 0; i < live->getNumAttributes(); ++i)
        snap1->setAttribute (live->getAttributeName (i).substring (6), live->getAttributeValue (i));

    for (int n = 2; n <= 8; ++n)
        snapshots->createNewChildElement ("snap" + juce::String (n));

    ASSERT_TRUE (preset.writeTo (folder.getChildFile ("only snapshot 1.pchsq")));

    const auto report = host.run (juce::String ("play 1 load-chunk on4.chunk start right-click ") + panelSurface
                                  + " settle key Down key Right settle key Return "
                                  "until-state param/seqmain/ptchsq1 p1m11_vel2 100 "
                                  "param-plain " + snapshotParameter + " 5 0 7 until-state snapmain/ptchsq1/snap4 p1m11_vel2 100 "
                                  "param-plain " + snapshotParameter + " 3 0 7 until-state snapmain/ptchsq1/snap6 p1m11_vel2 100 "
                                  "stop play 1 save-chunk after.chunk");
    ASSERT_TRUE (ran (report));
    expectDefaultsShownAndPlayed (report, 1, 16);
}

INSTANTIATE_TEST_SUITE_P (Formats, SnapshotAgreementHost, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2),
                          formatName);
} // namespace

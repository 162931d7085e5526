#include "support/SettingsFile.h"
#include "support/SnapshotDocument.h"
#include "support/WaitUntil.h"

namespace
{
constexpr int snapshotIndex = 2;

struct SnapshotSwitch : ::testing::TestWithParam<PluginFormat>
{
    ~SnapshotSwitch() override { settingsfile::remove(); }
};
} // namespace

// A project whose snapshot 4 holds other steps than the live unit: moving the host parameter
// "PitchSQ1 Snapshot" keeps the live steps in snapshot 1 and brings snapshot 4's in.
TEST_P (SnapshotSwitch, HostParameterSwitchesTheLiveUnit)
{
    auto plugin = loadBuiltPlugin (GetParam());
    ASSERT_NE (plugin, nullptr);

    auto document = getPluginDocument (*plugin, GetParam());
    ASSERT_NE (document, nullptr);
    auto* live = childAt (document.get(), { "param", "seqmain", "ptchsq1" });
    auto* snap4 = childAt (document.get(), { "snapmain", "ptchsq1", "snap4" });
    ASSERT_NE (live, nullptr);
    ASSERT_NE (snap4, nullptr);

    live->setAttribute ("p1m11_pch3", 1);

    for (int i = 0; i < live->getNumAttributes(); ++i)
        snap4->setAttribute (live->getAttributeName (i), live->getAttributeValue (i));

    snap4->setAttribute ("p1m11_pch3", 5);
    setPluginDocument (*plugin, GetParam(), *document);

    setPlainParameter (*plugin, snapshotIndex, 3.0f, 0.0f, 7.0f);

    std::unique_ptr<juce::XmlElement> after;
    const auto liveUnitRecalled = [&]
    {
        after = getPluginDocument (*plugin, GetParam());
        return after != nullptr && storedPitch3 (*after, { "param", "seqmain", "ptchsq1" }) == 5;
    };

    ASSERT_EVENTUALLY (liveUnitRecalled());
    EXPECT_EQ (storedPitch3 (*after, { "snapmain", "ptchsq1", "snap1" }), 1);
    EXPECT_EQ (storedPitch3 (*after, { "snapmain", "ptchsq1", "snap4" }), 5);
}

namespace
{
constexpr int raise = 7;
constexpr int blockSize = 512;
constexpr juce::int64 switchBlockStart = 40 * blockSize;

// Plays 80 blocks of a state whose snapshot 4 is raised; `atSwitch` runs before the block that
// starts at switchBlockStart, on the audio thread.
PluginRunner::Result playAcrossASwitch (PluginFormat format, std::function<void (juce::AudioPluginInstance&, juce::MidiBuffer&)> atSwitch)
{
    auto plugin = loadBuiltPlugin (format, 48000.0, blockSize);

    if (plugin == nullptr)
        return {};

    const auto document = stateWithRaisedSnapshot4 (*plugin, format, raise);
    EXPECT_NE (document, nullptr);

    if (document == nullptr)
        return {};

    setPluginDocument (*plugin, format, *document);
    PluginRunner::pumpMessages (20);

    SimulatedTransport transport ({});
    return PluginRunner::render (*plugin, transport, 80 * blockSize, fixedBlocks (blockSize),
                                 [&] (juce::int64 blockStart, SimulatedTransport&, juce::MidiBuffer& input)
                                 {
                                     if (blockStart == switchBlockStart)
                                         atSwitch (*plugin, input);
                                 });
}

// Every note before the switch block plays the old snapshot's pitch, every note from it on the
// raised one.
void expectNotesRaisedFromTheSwitchBlock (const PluginRunner::Result& result)
{
    std::vector<TimedMidiEvent> before, after;

    for (const auto& event : result.events)
        if (event.message.isNoteOn())
            (event.samplePosition < switchBlockStart ? before : after).push_back (event);

    ASSERT_GE (before.size(), 2u);
    ASSERT_GE (after.size(), 2u);
    const int oldNote = before.front().message.getNoteNumber();

    for (const auto& event : before)
        EXPECT_EQ (event.message.getNoteNumber(), oldNote) << event.samplePosition;

    for (const auto& event : after)
        EXPECT_EQ (event.message.getNoteNumber(), oldNote + raise) << event.samplePosition;
}
} // namespace

TEST_P (SnapshotSwitch, NotesComeFromTheNewSnapshotFromTheBlockOfTheParameterChange)
{
    expectNotesRaisedFromTheSwitchBlock (playAcrossASwitch (GetParam(), [] (juce::AudioPluginInstance& plugin, juce::MidiBuffer&)
    {
        plugin.getParameters()[snapshotIndex]->setValueNotifyingHost (3.0f / 7.0f);
    }));
}

// Controller 21 learnt for the snapshot in an earlier session: value 50 selects snapshot 4
// (7 x 50 x 0.0078741 + 0.5, truncated) in the very block it arrives.
TEST_P (SnapshotSwitch, NotesFollowALearntSnapshotControllerFromItsBlock)
{
    settingsfile::write ({ { "midimap22", "p1m11_snp" } });

    expectNotesRaisedFromTheSwitchBlock (playAcrossASwitch (GetParam(), [] (juce::AudioPluginInstance&, juce::MidiBuffer& input)
    {
        input.addEvent (juce::MidiMessage::controllerEvent (1, 21, 50), 0);
    }));
}

INSTANTIATE_TEST_SUITE_P (Formats, SnapshotSwitch, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);

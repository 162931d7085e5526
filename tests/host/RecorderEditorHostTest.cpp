// The MIDI recorder through the built plug-in with its editor open under this process's X server:
// the user arms it, the host plays, and pressing the drag item writes the take as "file.mid" in
// the run's private runtime folder. The press also starts the platform's drag; one test follows
// it to a window of another program.
#include "support/DropReceiver.h"
#include "support/EditorHostChecks.h"

namespace
{
// At the editor's base size (1000 x 398): the centres of the rec button and of slot 0's item.
const char* const recButton = "896 360";
const char* const dragItem = "975 360";
const juce::Rectangle<int> recButtonArea { 884, 352, 24, 16 }, dragItemArea { 965, 352, 20, 16 };

// The editor shows the rec button a while after it opens: the script waits for the button to be
// drawn, clicks it and waits for it to light, then plays.
juce::String armSteps()
{
    return " settle shot-drawn shown.png" + areaOption (recButtonArea) + " click " + recButton + " shot-changed armed.png shown.png"
           + areaOption (recButtonArea);
}

constexpr double ticksPerSample = 960.0 / 24000.0;   // 120 BPM at 48 kHz
constexpr double endTick = 0.9997 * 3840.0 + 3840.0;        // of a two-bar take
constexpr double lastNoteOnTick = 0.9945 * 3840.0 + 3840.0;
constexpr double closingTick = 7668.0;                       // open notes end 10 ticks before the end

struct Note
{
    double tick;
    int number;
    bool on;
};

// What a two-bar take must hold of the events the plug-in wrote from the transport's start.
std::vector<Note> expectedTake (const std::vector<TimedMidiEvent>& written)
{
    std::vector<Note> notes;
    std::map<int, bool> open;

    for (const auto& e : written)
    {
        const double tick = (double) e.samplePosition * ticksPerSample;
        if (tick >= endTick || (e.message.isNoteOn() && tick >= lastNoteOnTick) || ! e.message.isNoteOnOrOff())
            continue;

        notes.push_back ({ tick, e.message.getNoteNumber(), e.message.isNoteOn() });
        open[e.message.getNoteNumber()] = e.message.isNoteOn();
    }

    for (const auto& [number, isOpen] : open)
        if (isOpen)
            notes.push_back ({ closingTick, number, false });

    return notes;
}

std::unique_ptr<juce::MidiFile> readMidiFile (const juce::File& file)
{
    juce::FileInputStream in (file);
    auto midi = std::make_unique<juce::MidiFile>();
    return in.openedOk() && midi->readFrom (in) ? std::move (midi) : nullptr;
}

// A chunk of the plug-in's default state with the take length set.
void writeChunkWithLength (const EditorHostRun& host, int bars, const juce::String& name)
{
    ASSERT_TRUE (writeEditedDefaultChunk (host, name, [bars] (juce::XmlElement& document)
    {
        auto* other = document.getChildByName ("param")->getChildByName ("otherparams");
        ASSERT_NE (other, nullptr);
        other->setAttribute ("p0_recleng", bars);
    }));
}
} // namespace

TEST (RecorderEditorHost, ArmedTwoBarTakeDragsOutAsTheNotesThePluginWrote)
{
    EditorHostRun host (PluginFormat::vst3);
    writeChunkWithLength (host, 2, "two-bars.chunk");

    // Steps: 1 load, 2-5 arm, 6 play, 7 stop, 8 once the item shows, 9 press it.
    const auto report = host.run ("load-chunk two-bars.chunk" + armSteps() + " play 3 play 1 stopped shot-changed taken.png armed.png"
                                  + areaOption (dragItemArea) + " click " + dragItem);
    ASSERT_TRUE (ran (report));
    EXPECT_EQ (report.last ("click")["handled"], "plugin");

    const auto file = host.runtimeFolder().getChildFile ("file.mid");
    ASSERT_TRUE (file.existsAsFile()) << report.output;

    // Header as written: format 1, one track, 960 ticks per quarter note.
    juce::MemoryBlock bytes;
    ASSERT_TRUE (file.loadFileAsData (bytes));
    const juce::uint8 header[] = { 'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0x03, 0xc0, 'M', 'T', 'r', 'k' };
    ASSERT_GE (bytes.getSize(), sizeof (header));
    EXPECT_EQ (std::memcmp (bytes.getData(), header, sizeof (header)), 0);

    const auto midi = readMidiFile (file);
    ASSERT_NE (midi, nullptr);
    ASSERT_EQ (midi->getNumTracks(), 1);
    const auto& track = *midi->getTrack (0);
    ASSERT_GT (track.getNumEvents(), 2);
    EXPECT_TRUE (track.getEventPointer (0)->message.isTempoMetaEvent());
    EXPECT_DOUBLE_EQ (track.getEventPointer (0)->message.getTempoSecondsPerQuarterNote(), 0.5);

    std::vector<Note> recorded;
    for (const auto* holder : track)
        if (holder->message.isNoteOnOrOff())
            recorded.push_back ({ holder->message.getTimeStamp(), holder->message.getNoteNumber(),
                                  holder->message.isNoteOn() });

    const auto expected = expectedTake (report.events (1, 6));
    ASSERT_FALSE (expected.empty());
    ASSERT_EQ (recorded.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_NEAR (recorded[i].tick, expected[i].tick, 1.0) << i;
        EXPECT_EQ (recorded[i].number, expected[i].number) << i;
        EXPECT_EQ (recorded[i].on, expected[i].on) << i;
    }
}

TEST (RecorderEditorHost, TakeWithoutNotesLeavesTheItemHidden)
{
    EditorHostRun host (PluginFormat::vst3);
    writeChunkWithLength (host, 1, "one-bar.chunk");

    // Muted, the take holds only its tempo: no data, so there is no item to press. The item of a
    // take shows 100 ms after the rec button went off (the panel's item refresh), so the click
    // comes once the button is off and that time has passed.
    const auto report = host.run ("load-chunk one-bar.chunk param \"Midi Mute\" 1" + armSteps() + " play 2 play 1 stopped"
                                  + " shot-changed taken.png armed.png" + areaOption (recButtonArea) + " wait 200 click " + dragItem);
    ASSERT_TRUE (ran (report));
    EXPECT_FALSE (host.runtimeFolder().getChildFile ("file.mid").exists());
}

// The platform's own drag: the pointer, held down on the item, goes through XTest onto a window
// of another program, which must receive the written file, complete. Opt-in (see the README).
TEST (RecorderEditorHost, TakeDraggedOntoAnotherProgramsWindowArrivesAsTheWrittenFile)
{
    if (juce::SystemStats::getEnvironmentVariable ("NQ_EXTERNAL_DRAG_TEST", {}).isEmpty())
        GTEST_SKIP() << "set NQ_EXTERNAL_DRAG_TEST=1 to run it";

    EditorHostRun host (PluginFormat::vst3);
    writeChunkWithLength (host, 1, "one-bar.chunk");

    // Right of the editor's window (at the screen's top left, 1000 x 398 at 100 %), so editor
    // coordinates there are screen coordinates.
    DropReceiver receiver ({ 1500, 0, 300, 200 });
    ASSERT_TRUE (receiver.isReady());

    // The pointer lingers over the receiver so the two programs finish their exchange before
    // the release: their messages go between them and the X server, where the script has nothing
    // to watch, hence the waits (and the test is opt-in).
    const auto report = host.run ("load-chunk one-bar.chunk" + armSteps() + " play 2 play 1 stopped shot-changed taken.png armed.png"
                                  + areaOption (dragItemArea) + " press " + dragItem
                                  + " wait 300 move 1600 80 wait 300 move 1650 100 wait 300 move 1660 110 wait 500"
                                  + " release 1660 110 wait 1000");
    ASSERT_TRUE (ran (report));
    EXPECT_EQ (report.last ("press")["handled"], "plugin");

    const auto drops = receiver.waitForDrops (10000);
    ASSERT_EQ (drops.size(), 1u) << receiver.getOutput() << report.output;

    const auto file = host.runtimeFolder().getChildFile ("file.mid");
    EXPECT_EQ (juce::File (drops[0]["file"]), file);

    juce::MemoryBlock written, received;
    ASSERT_TRUE (file.loadFileAsData (written));
    received.loadFromHexString (drops[0]["bytes"]);
    EXPECT_GT (written.getSize(), 22u);
    EXPECT_EQ (received, written);
}

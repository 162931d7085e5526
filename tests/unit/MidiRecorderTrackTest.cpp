#include "core/Marlov3GlobalData.h"
#include "engine/MidiFileExport.h"
#include "engine/MidiRecorderTrack.h"

#include <gtest/gtest.h>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr double bpm = 120.0;
constexpr int samplesPerBeat = 24000;          // at 120 BPM and 48 kHz
constexpr double ticksPerSample = 0.04;        // 960 ticks per 24000 samples
constexpr int samplesPerBar = 4 * samplesPerBeat;

struct TimedMessage
{
    int sample;   // from the start of the take
    juce::MidiMessage message;
};

juce::MidiMessage on (int note)  { return juce::MidiMessage::noteOn (1, note, (juce::uint8) 100); }
juce::MidiMessage off (int note) { return juce::MidiMessage::noteOff (1, note, (juce::uint8) 0); }

juce::MidiFile readBack (const juce::MidiMessageSequence& take)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE (writeRecorderMidiFile (take, out));

    juce::MemoryInputStream in (out.getData(), out.getDataSize(), false);
    juce::MidiFile file;
    EXPECT_TRUE (file.readFrom (in));
    return file;
}

struct RecorderTest : ::testing::Test
{
    RecorderTest()
    {
        track.prepare ({ sampleRate, (juce::uint32) blockSize, 2 });
        track.setTempo (bpm);
    }

    void armAndReset (int bars)
    {
        global.recleng = bars;
        global.arm[0] = true;
        track.reset();
    }

    // Plays blocks from the take's start, the host position following the samples, until
    // `endSample`; messages go into the block that holds their sample.
    void play (const std::vector<TimedMessage>& messages, int endSample)
    {
        for (; playedSamples < endSample; playedSamples += blockSize)
        {
            juce::MidiBuffer buffer;
            for (const auto& m : messages)
                if (m.sample >= playedSamples && m.sample < playedSamples + blockSize)
                    buffer.addEvent (m.message, m.sample - playedSamples);

            track.recordBlock (buffer, (double) playedSamples / hostSamplesPerBeat, blockSize);
        }
    }

    // Notes of a published take as (tick, note, isOn), tempo and other events left out.
    static std::vector<std::tuple<double, int, bool>> notesOf (const juce::MidiMessageSequence& sequence)
    {
        std::vector<std::tuple<double, int, bool>> notes;
        for (const auto* holder : sequence)
            if (holder->message.isNoteOnOrOff())
                notes.emplace_back (holder->message.getTimeStamp(), holder->message.getNoteNumber(),
                                    holder->message.isNoteOn());
        return notes;
    }

    int blockSize = 480;
    int hostSamplesPerBeat = samplesPerBeat;
    int playedSamples = 0;
    Marlov3GlobalData global;
    MidiRecorderTrack track { &global, 0 };
};
} // namespace

TEST_F (RecorderTest, oneBarTakeDropsLateNoteOnsClosesOpenNotesAndPublishes)
{
    armAndReset (1);
    EXPECT_TRUE (global.recording[0].load());

    // The last note-on tick of a one-bar take is 3818.88 (sample 95472).
    play ({ { 0, on (60) }, { 12000, off (60) }, { 48000, on (62) }, { 95471, on (64) }, { 95472, on (65) } },
          2 * samplesPerBar);

    EXPECT_TRUE (global.hasData[0].load());
    EXPECT_FALSE (global.arm[0].load());
    EXPECT_FALSE (global.recording[0].load());

    const auto published = track.copyPublished();
    using Note = std::tuple<double, int, bool>;
    const std::vector<Note> expected { { 0.0, 60, true }, { 480.0, 60, false }, { 1920.0, 62, true },
                                       { 95471 * ticksPerSample, 64, true },
                                       { 3828.0, 62, false }, { 3828.0, 64, false } };
    const auto notes = notesOf (published);
    ASSERT_EQ (notes.size(), expected.size());
    for (size_t i = 0; i < notes.size(); ++i)
    {
        EXPECT_NEAR (std::get<0> (notes[i]), std::get<0> (expected[i]), 1.0e-6) << i;
        EXPECT_EQ (std::get<1> (notes[i]), std::get<1> (expected[i])) << i;
        EXPECT_EQ (std::get<2> (notes[i]), std::get<2> (expected[i])) << i;
    }
}

// A held note ends inside the next note (legato), so a note-off follows the last note-on; the
// note that is still open must be closed anyway.
TEST_F (RecorderTest, legatoNoteStillOpenAtTheEndIsClosed)
{
    armAndReset (1);
    play ({ { 0, on (60) }, { 24000, on (67) }, { 25000, off (60) } }, 2 * samplesPerBar);

    const auto notes = notesOf (track.copyPublished());
    ASSERT_EQ (notes.size(), 4u);
    EXPECT_EQ (notes.back(), std::make_tuple (3828.0, 67, false));
}

TEST_F (RecorderTest, takeLengthFollowsReclengWithZeroMeaningTheLongest)
{
    blockSize = samplesPerBar;
    // One block per bar: the take ends in the block that starts at or after its end tick and
    // is published in the block after that.
    const struct { int recleng; int publishingBlock; } cases[] = {
        { 1, 2 }, { 4, 5 }, { -3, 2 }, { 0, 129 }, { 128, 129 }, { 500, 129 },
    };

    for (const auto& c : cases)
    {
        Marlov3GlobalData g;
        MidiRecorderTrack t (&g, 0);
        t.prepare ({ sampleRate, (juce::uint32) blockSize, 2 });
        t.setTempo (bpm);
        g.recleng = c.recleng;
        g.arm[0] = true;
        t.reset();

        juce::MidiBuffer firstBlock;
        firstBlock.addEvent (on (60), 0);
        int block = 0;
        for (; block < 200; ++block)
        {
            t.recordBlock (block == 0 ? firstBlock : juce::MidiBuffer(), 4.0 * block, blockSize);
            if (g.hasData[0].load())
                break;
        }

        EXPECT_EQ (block, c.publishingBlock) << "recleng " << c.recleng;
    }
}

TEST_F (RecorderTest, positionFollowsTheHostBeat)
{
    armAndReset (1);
    juce::MidiBuffer quiet, note;
    note.addEvent (on (60), 0);

    track.recordBlock (quiet, 0.0, blockSize);
    // The host reports the middle of a beat although only one block has been recorded: the
    // position moves to the same place within the beat it has reached.
    track.recordBlock (note, 1.5, blockSize);
    EXPECT_EQ (global.recorderPosition.load(), samplesPerBeat / 2);

    play ({}, 3 * samplesPerBar);
    const auto notes = notesOf (track.copyPublished());
    ASSERT_FALSE (notes.empty());
    EXPECT_NEAR (std::get<0> (notes.front()), 0.5 * 960.0, 1.0e-6);
}

TEST_F (RecorderTest, takeWithoutNotesIsNotPublishedAndUnarmedTracksDoNotRecord)
{
    armAndReset (1);
    play ({}, 2 * samplesPerBar);
    EXPECT_FALSE (global.hasData[0].load());
    EXPECT_FALSE (global.arm[0].load());

    // Not armed: a reset starts no take, so nothing is published.
    playedSamples = 0;
    track.reset();
    play ({ { 0, on (60) } }, 2 * samplesPerBar);
    EXPECT_FALSE (global.hasData[0].load());
    EXPECT_EQ (track.copyPublished().getNumEvents(), 0);
}

TEST_F (RecorderTest, exportedFileReadsBackWithTempoNameAndNotes)
{
    const int samplesPerBeatAt90 = 32000;
    hostSamplesPerBeat = samplesPerBeatAt90;
    track.setTempo (90.0);
    armAndReset (1);

    play ({ { 0, on (60) }, { samplesPerBeatAt90, off (60) }, { 2 * samplesPerBeatAt90 + 100, on (72) },
            { 3 * samplesPerBeatAt90, off (72) } },
          2 * 4 * samplesPerBeatAt90);
    ASSERT_TRUE (global.hasData[0].load());

    const auto file = readBack (track.copyPublished());
    EXPECT_EQ (file.getTimeFormat(), 960);
    ASSERT_EQ (file.getNumTracks(), 1);

    // Tempo, the note-on at tick 0, then the track name.
    const auto& events = *file.getTrack (0);
    ASSERT_GE (events.getNumEvents(), 3);
    EXPECT_TRUE (events.getEventPointer (0)->message.isTempoMetaEvent());
    EXPECT_NEAR (events.getEventPointer (0)->message.getTempoSecondsPerQuarterNote(), 0.666666, 1.0e-6);
    EXPECT_TRUE (events.getEventPointer (1)->message.isNoteOn());
    EXPECT_TRUE (events.getEventPointer (2)->message.isTrackNameEvent());
    EXPECT_EQ (events.getEventPointer (2)->message.getTextFromTextMetaEvent(), "MidiRec");
    EXPECT_EQ (events.getEventPointer (2)->message.getTimeStamp(), 0.0);

    using Note = std::tuple<double, int, bool>;
    const std::vector<Note> expected { { 0.0, 60, true }, { 960.0, 60, false },
                                       { 1920.0 + 100 * 960.0 / samplesPerBeatAt90, 72, true }, { 2880.0, 72, false } };
    const auto notes = notesOf (events);
    ASSERT_EQ (notes.size(), expected.size());
    for (size_t i = 0; i < notes.size(); ++i)
    {
        EXPECT_NEAR (std::get<0> (notes[i]), std::get<0> (expected[i]), 1.0) << i;
        EXPECT_EQ (std::get<1> (notes[i]), std::get<1> (expected[i])) << i;
        EXPECT_EQ (std::get<2> (notes[i]), std::get<2> (expected[i])) << i;
    }
}

TEST (MidiFileExport, emptyTakeGivesAValidFileWithOnlyTheTrackName)
{
    const auto file = readBack ({});
    ASSERT_EQ (file.getNumTracks(), 1);

    const auto& events = *file.getTrack (0);
    int nonEndEvents = 0;
    for (const auto* holder : events)
        if (! holder->message.isEndOfTrackMetaEvent())
        {
            ++nonEndEvents;
            EXPECT_EQ (holder->message.getTextFromTextMetaEvent(), "MidiRec");
        }
    EXPECT_EQ (nonEndEvents, 1);
}

TEST (MidiFileExport, exportReplacesAnExistingFile)
{
    Marlov3GlobalData global;
    MidiRecorderTrack track (&global, 2);
    const auto file = juce::File::createTempFile (".mid");
    ASSERT_TRUE (file.replaceWithText (juce::String::repeatedString ("x", 10000)));

    ASSERT_TRUE (exportRecorderTrack (track, file));

    juce::FileInputStream in (file);
    juce::MidiFile read;
    EXPECT_TRUE (read.readFrom (in));
    EXPECT_LT (file.getSize(), 100);
    file.deleteFile();
}

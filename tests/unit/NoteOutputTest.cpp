/*
 * Feeds hand-made notes to the engine's note output one block at a time and checks which MIDI
 * messages come out and at which sample. The fixture keeps its sounding lists from one block to
 * the next, so a note started in one call can end in a later one. Within a block the fresh notes
 * go first and the note-offs second, which lets a short note start and end in the same block.
 */
#include <gtest/gtest.h>

#include "core/NqMarlov3AudioProcessor.h"

namespace
{
// Unit number 1 matches the index the tests use in lists[1] and unitOn[1]. The velocity is a
// fraction of full scale, so 100/127 stands for MIDI velocity 100.
NoteEvent note (int number, int remaining, int onset = 0, bool hold = false)
{
    NoteEvent e;
    e.note = number;
    e.remaining = remaining;
    e.onset = onset;
    e.hold = hold;
    e.velocity = 100.0f / 127.0f;
    e.channel = 1;
    e.unitNumber = 1;
    return e;
}

struct Emitted
{
    int sample;
    bool on;
    int note;
    int velocity;
};

struct NoteOutputFixture
{
    NqMarlov3AudioProcessor processor;
    MainEngine& engine = processor.getEngine();
    MainEngine::SoundingLists lists;
    MainEngine::TrackBuffers tracks;
    MainEngine::TrackUnitLists units;
    std::array<bool, numNoteUnits> unitOn { true, true, true, true, true };
    juce::MidiBuffer out;

    std::vector<Emitted> block (std::initializer_list<NoteEvent> fresh, int numSamples = 512)
    {
        NewNoteList notes;

        for (const auto& n : fresh)
            notes.push_back (n);

        // The MIDI buffer starts empty for this block, but the sounding lists are left alone
        // because they carry the running notes over.
        out.clear();
        engine.emitNoteEvents (lists, out, tracks, units, notes, numSamples, 0);
        engine.emitNoteOffs (lists, out, tracks, units, unitOn, numSamples, 0);

        std::vector<Emitted> result;

        // A MidiBuffer iterates in order of sample position, so the results can be checked by
        // index in time order.
        for (const auto m : out)
        {
            const auto message = m.getMessage();
            result.push_back ({ m.samplePosition, message.isNoteOn(), message.getNoteNumber(), message.getVelocity() });
        }

        return result;
    }
};
} // namespace

TEST (NoteOutput, newNoteAtOnsetZeroEndsThePreviousNoteFirst)
{
    NoteOutputFixture f;
    f.block ({ note (48, 5000) });
    // Note 48 still has samples left here. Its note-off takes sample 0 and pushes the new note-on
    // to sample 1, yet the new note still ends at 100.
    const auto events = f.block ({ note (50, 100) });

    ASSERT_EQ (events.size(), 3u);
    EXPECT_FALSE (events[0].on);
    EXPECT_EQ (events[0].note, 48);
    EXPECT_EQ (events[0].sample, 0);
    EXPECT_TRUE (events[1].on);
    EXPECT_EQ (events[1].sample, 1);
    EXPECT_FALSE (events[2].on);  // the short new note ends in the same block
    EXPECT_EQ (events[2].sample, 100);
}

TEST (NoteOutput, heldNoteAndTheSamePitchMerge)
{
    NoteOutputFixture f;
    f.block ({ note (48, 1000, 0, true) });
    // The length counts from the block start, not the onset: with onset 10 and 300 remaining, the
    // end is at 300, not 310.
    const auto events = f.block ({ note (48, 300, 10) });

    // No second note-on: the held note takes the new note's length and ends with it.
    ASSERT_EQ (events.size(), 1u);
    EXPECT_FALSE (events[0].on);
    EXPECT_EQ (events[0].sample, 300);
    EXPECT_TRUE (f.lists[1].empty());
}

TEST (NoteOutput, heldNoteAndAnotherPitchOverlapLegato)
{
    NoteOutputFixture f;
    f.block ({ note (48, 1000, 0, true) });
    const auto events = f.block ({ note (50, 400, 20) }, 1024);

    // The held note ends inside the new one, one sample before it.
    ASSERT_EQ (events.size(), 3u);
    EXPECT_TRUE (events[0].on);
    EXPECT_EQ (events[0].note, 50);
    EXPECT_EQ (events[1].note, 48);
    EXPECT_EQ (events[1].sample, 399);
    EXPECT_EQ (events[2].note, 50);
    EXPECT_EQ (events[2].sample, 400);
}

TEST (NoteOutput, remainingEqualToTheBlockEndsAtTheStartOfTheNext)
{
    NoteOutputFixture f;
    // Sample 512 lies just past a block of samples 0 to 511, so only the note-on comes out now.
    auto events = f.block ({ note (60, 512) });
    EXPECT_EQ (events.size(), 1u);
    events = f.block ({});
    ASSERT_EQ (events.size(), 1u);
    EXPECT_EQ (events[0].sample, 0);
}

TEST (NoteOutput, tinyVelocityAndUnitOffReleasingHeldNotes)
{
    NoteOutputFixture f;
    auto quiet = note (60, 100);
    // 0.001 of 127 is about 0.13, which becomes 0. JUCE's isNoteOn() is false at velocity 0, so
    // only the velocity is checked.
    quiet.velocity = 0.001f;
    auto events = f.block ({ quiet });
    ASSERT_FALSE (events.empty());
    EXPECT_EQ (events[0].velocity, 0);

    NoteOutputFixture held;
    held.block ({ note (48, 700, 0, true) });
    EXPECT_TRUE (held.block ({}).empty());
    held.unitOn[1] = false;
    held.block ({});                       // released: counts down from the next block
    EXPECT_TRUE (held.block ({}).empty());
    events = held.block ({});
    ASSERT_EQ (events.size(), 1u);
    // The held blocks took nothing off the length: 700 samples remain at release, the next block
    // uses 512, and the end falls at 188.
    EXPECT_EQ (events[0].sample, 700 - 512);
}

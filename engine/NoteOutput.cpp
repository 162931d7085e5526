/*
 * Turns generated notes into MIDI and tracks what sounds until its note-off. New notes are first
 * matched against the sounding ones of their unit, which ties, shortens or ends those; then the
 * note-ons go out and join the per-unit lists, where emitNoteOffs() counts them down. The block's
 * output gets each message shifted by the sub-block's offset, the recorder buffers get it
 * unshifted. Note-offs forced by new notes are added before the note-ons, since a MidiBuffer keeps
 * insertion order at equal samples.
 */
#include "engine/MainEngine.h"

#include <cmath>

namespace
{
juce::uint8 statusByte (int kind, int channel) noexcept
{
    // Channels 1..16 become the low four bits 0..15: a note-on for channel 10 is 0x90 | 9 = 0x99.
    return (juce::uint8) (kind | juce::jlimit (0, 15, channel - 1));
}

juce::MidiMessage noteOnFor (const NoteEvent& note)
{
    const auto velocity = juce::jlimit (0, 127, (int) std::nearbyint (note.velocity * 127.0f));
    return juce::MidiMessage (statusByte (0x90, note.channel), note.note & 0x7f, velocity);
}

juce::MidiMessage noteOffFor (const NoteEvent& note)
{
    return juce::MidiMessage (statusByte (0x80, note.channel), note.note & 0x7f, 0);
}

size_t listIndex (int unitNumber) noexcept
{
    return (size_t) juce::jlimit (0, numNoteUnits - 1, unitNumber);
}
} // namespace

void MainEngine::sendToTracks (const juce::MidiMessage& message, int unitNumber, int sample, TrackBuffers& buffers,
                               const TrackUnitLists& unitLists)
{
    buffers[0].addEvent (message, sample);

    // Track 0 has taken the message already; the assignable tracks list units from 0, so unit
    // number 1 is looked up as 0.
    for (size_t k = 0; k < unitLists.size(); ++k)
        if (std::find (unitLists[k].begin(), unitLists[k].end(), unitNumber - 1) != unitLists[k].end())
            buffers[k + 1].addEvent (message, sample);
}

void MainEngine::emitNoteEvents (SoundingLists& lists, juce::MidiBuffer& outMidi, TrackBuffers& buffers,
                                 const TrackUnitLists& unitLists, NewNoteList& notes, int numSamples, int blockOffset)
{
    auto send = [&] (const juce::MidiMessage& message, const NoteEvent& note, int sample)
    {
        outMidi.addEvent (message, blockOffset + sample);
        sendToTracks (message, note.unitNumber, sample, buffers, unitLists);
    };

    for (auto& list : lists)
    {
        std::array<bool, SoundingNoteList::capacity()> ended {};

        for (size_t i = 0; i < list.size(); ++i)
        {
            auto& p = list[i];

            for (auto& q : notes)
            {
                if (q.unitNumber != p.unitNumber)
                    continue;

                if (p.hold)
                {
                    if (q.note == p.note)
                    {
                        // The new note continues the held one.
                        q.merged = true;

                        if (! q.hold)
                        {
                            p.tiePending = true;
                            p.tiedRemaining = q.remaining;
                        }
                        else if (p.tiePending)
                        {
                            p.tiePending = false;
                        }

                        break;
                    }

                    // Legato: the held note ends inside the new one.
                    p.tiePending = true;
                    // A new length of 100 against a held 400 gives 99; 400 against 100 gives 200.
                    // The search goes on, as a later new note of the same pitch can still override
                    // this.
                    p.tiedRemaining = q.remaining < p.remaining ? juce::jmax (q.remaining - 1, 0)
                                                                : juce::jmax (q.remaining / 2, 1);
                    continue;
                }

                // Leaves sample 0 free for the old note's note-off, so that it precedes the new
                // note-on.
                if (q.onset == 0)
                    q.onset = 1;

                // The old note ends at its own time or one sample before the new onset, whichever
                // is first: with onset 100, 40 remaining gives 40 and 300 gives 99.
                send (noteOffFor (p), p, juce::jlimit (0, juce::jmax (q.onset - 1, 0), p.remaining));
                ended[i] = true;
            }
        }

        size_t index = 0;
        // The flags are matched by counting calls, so entries must be visited once each, in list
        // order.
        list.removeIf ([&] (const NoteEvent&) { return ended[index++]; });
    }

    // Must follow the matching, which compares pitches, and precede the replacement below, which
    // would otherwise drop the held entry that carries the merged note on.
    for (auto& q : notes)
        if (q.merged)
            q.note = -1;

    for (auto& list : lists)
    {
        for (auto& p : list)
        {
            // The tie is settled in the same call: the note stops being held and counts down from
            // the length chosen above.
            if (p.tiePending)
            {
                p.tiePending = false;
                p.hold = false;
                p.remaining = p.tiedRemaining;
            }
        }

        // A new note-on of the same note and channel replaces a sounding one.
        list.removeIf ([&notes] (const NoteEvent& p)
        {
            // Checks the lists of all units, not just the new note's own. The old entry goes
            // without a note-off, so its count-down cannot cut the new note short.
            return std::any_of (notes.begin(), notes.end(), [&p] (const NoteEvent& q)
                                { return q.note >= 0 && q.note == p.note && q.channel == p.channel; });
        });
    }

    for (const auto& q : notes)
    {
        if (q.note < 0)
            continue;

        auto& list = lists[listIndex (q.unitNumber)];

        // A full list takes no more notes: a note-on it could not end is not sent.
        if (list.full())
            continue;

        send (noteOnFor (q), q, juce::jlimit (0, juce::jmax (numSamples - 1, 0), q.onset));
        list.push_back (q);
    }
}

void MainEngine::emitNoteOffs (SoundingLists& lists, juce::MidiBuffer& outMidi, TrackBuffers& buffers,
                               const TrackUnitLists& unitLists, const std::array<bool, numNoteUnits>& unitOn,
                               int numSamples, int blockOffset)
{
    for (auto& list : lists)
    {
        list.removeIf ([&] (NoteEvent& p)
        {
            if (p.hold)
            {
                // Only releases the hold; the count-down starts with the next call, from the
                // unchanged `remaining`.
                if (! unitOn[listIndex (p.unitNumber)])
                    p.hold = false;

                return false;
            }

            const int old = p.remaining;
            p.remaining -= numSamples;

            // Zero still counts as sounding: 64 left in a 64-sample block ends at sample 0 of the
            // next. With 100 left, the first block leaves 36 and the second ends the note at
            // sample 36.
            if (p.remaining >= 0)
                return false;

            const auto message = noteOffFor (p);
            const int sample = juce::jlimit (0, juce::jmax (numSamples - 1, 0), old);
            outMidi.addEvent (message, blockOffset + sample);
            sendToTracks (message, p.unitNumber, sample, buffers, unitLists);
            return true;
        });
    }
}

void MainEngine::endSoundingNotes (juce::MidiBuffer& outMidi, int sample)
{
    // Held notes end here too. The note-offs go to the block's output alone, not to the recorder
    // buffers, and `sample` is used without an offset.
    for (auto& list : soundingNotes)
    {
        for (const auto& note : list)
            outMidi.addEvent (noteOffFor (note), sample);

        list.clear();
    }
}

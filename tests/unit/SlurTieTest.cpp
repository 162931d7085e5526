// A note held by a slur into a note of another pitch ends at the new note's block start +
// max (remaining / 2, 1), remaining counted from the start of the host block: sub-blocks must not
// move that note-off (they once did, by up to about 190 samples at 512-sample blocks).
#include "EngineHarness.h"

#include <gtest/gtest.h>

TEST (SubBlocksMoveNoEvent, slurIntoAnotherPitchEndsWhereTheFormulaPutsIt)
{
    constexpr int gateSamples = 3000;   // gate 50 of a 6000-sample step (1/16 at 120 BPM, 48 kHz)

    for (const int blockSize : { 512, 441, 300 })
    {
        EngineHarness h (48000.0, blockSize);

        // Odd steps slurred into even steps two semitones up.
        for (int s = 1; s <= 16; ++s)
        {
            h.set ("p1m11_slr" + juce::String (s), s % 2 == 1 ? 1.0f : 0.0f);
            h.set ("p1m11_pch" + juce::String (s), s % 2 == 1 ? 0.0f : 2.0f);
        }

        h.play (4 * 96000, blockSize);

        int pairs = 0;

        for (size_t i = 0; i < h.events.size(); ++i)
        {
            const auto& held = h.events[i];

            if (! held.message.isNoteOn() || held.message.getNoteNumber() != 48)
                continue;

            const auto next = std::find_if (h.events.begin() + (long) i + 1, h.events.end(), [] (const EngineEvent& e)
                                            { return e.message.isNoteOn() && e.message.getNoteNumber() == 50; });
            const auto off = std::find_if (h.events.begin() + (long) i + 1, h.events.end(), [] (const EngineEvent& e)
                                           { return e.message.isNoteOff() && e.message.getNoteNumber() == 48; });

            if (next == h.events.end() || off == h.events.end())
                continue;

            const auto blockStart = next->sample / blockSize * blockSize;
            const auto remaining = next->sample - blockStart + gateSamples;
            EXPECT_EQ (off->sample, blockStart + std::max<juce::int64> (remaining / 2, 1))
                << "block " << blockSize << ", new note at " << next->sample;
            ++pairs;
        }

        EXPECT_GE (pairs, 30) << "block " << blockSize;
    }
}

// What a host may hand over besides a sane transport: blocks of 0 samples or larger than
// prepared, sample rates from 8 kHz to 384 kHz, tempos and positions that are no numbers, jump
// back or are missing. No crash, no note started from a position that is no number, and once
// the input is sane again the steps play on, none skipped.
#include "EngineHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace
{
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Step k of the 16-step window plays note 24 + k.
void numberTheSteps (EngineHarness& h)
{
    for (int s = 1; s <= 16; ++s)
    {
        h.set ("p1m11_pch" + juce::String (s), (float) ((s - 1) % 12));
        h.set ("p1m11_oct" + juce::String (s), (float) ((s - 1) / 12));
    }
}

int noteOnsFrom (const EngineHarness& h, size_t firstEvent)
{
    int count = 0;
    for (size_t i = firstEvent; i < h.events.size(); ++i)
        count += h.events[i].message.isNoteOn() ? 1 : 0;
    return count;
}

// Every note-on from `firstEvent` on plays the step after the one before.
void expectConsecutiveSteps (const EngineHarness& h, size_t firstEvent, const std::string& where)
{
    int previous = -1, count = 0;

    for (size_t i = firstEvent; i < h.events.size(); ++i)
    {
        if (! h.events[i].message.isNoteOn())
            continue;

        const int step = h.events[i].message.getNoteNumber() - 24;

        if (previous >= 0)
        {
            EXPECT_EQ (step, (previous + 1) % 16) << where << " at sample " << h.events[i].sample;
        }

        previous = step;
        ++count;
    }

    EXPECT_GE (count, 12) << where;
}
} // namespace

TEST (BadHostInput, garbageStartsNoNoteAndSaneInputPlaysOnWithoutSkipping)
{
    struct Case
    {
        const char* what;
        std::function<void (EngineHarness&)> spoil;
        bool notesAllowed;   // whether notes may play while the input is spoilt
    };

    const Case cases[] {
        { "position NaN", [] (EngineHarness& h) { h.playHead.ppq = notANumber; }, false },
        { "position infinite", [] (EngineHarness& h) { h.playHead.ppq = -inf; }, false },
        { "no play head", [] (EngineHarness& h) { h.processor.setPlayHead (nullptr); }, false },
        { "tempo NaN", [] (EngineHarness& h) { h.playHead.bpm = notANumber; }, true },
        { "tempo infinite", [] (EngineHarness& h) { h.playHead.bpm = inf; }, true },
        { "tempo 0", [] (EngineHarness& h) { h.playHead.bpm = 0.0; }, true },
        { "tempo negative", [] (EngineHarness& h) { h.playHead.bpm = -120.0; }, true },
        { "position jumps back", [] (EngineHarness& h) { h.playHead.ppq = juce::jmax (0.0, h.playHead.ppq - 5.3); }, true },
    };

    for (const auto& c : cases)
    {
        EngineHarness h (48000.0, 512);
        numberTheSteps (h);
        h.play (48000, 512);

        // The spoilt input stays for a quarter of a second (the play head keeps what was spoilt).
        const double saneBpm = h.playHead.bpm, sanePpq = h.playHead.ppq;
        c.spoil (h);
        const size_t spoiltFrom = h.events.size();
        h.play (12000, 512);

        if (! c.notesAllowed)
        {
            EXPECT_EQ (noteOnsFrom (h, spoiltFrom), 0) << c.what;
        }

        h.processor.setPlayHead (&h.playHead);
        const double ppq = std::isfinite (h.playHead.ppq) ? h.playHead.ppq : sanePpq;
        h.playHead.bpm = saneBpm;
        h.playHead.ppq = ppq;

        // One step in, so that the first sane block finds its step under way.
        h.play (6000, 512);
        const size_t saneFrom = h.events.size();
        h.play (96000, 512);
        expectConsecutiveSteps (h, saneFrom, c.what);
    }
}

TEST (BadHostInput, oddBlocksAndSampleRatesPlayTheGrid)
{
    for (const double rate : { 8000.0, 22050.0, 192000.0, 384000.0 })
    {
        EngineHarness h (rate, 64);
        numberTheSteps (h);

        h.playBlock (0);                       // nothing happens
        h.play ((juce::int64) rate, 4096);     // larger than prepared: re-prepared first
        h.play ((juce::int64) rate, 77);
        expectConsecutiveSteps (h, 0, std::to_string ((int) rate) + " Hz");
    }
}

// Fault: with the loop switched off close to its end, the engine kept waiting for a jump back
// that never came and started no step again.
TEST (LoopSwitchedOffNearItsEnd, stepsKeepPlaying)
{
    EngineHarness h (48000.0, 512);
    h.playHead.looping = true;
    h.playHead.loopStart = 0.0;
    h.playHead.loopEnd = 4.0;
    h.play (94000, 512);                       // just before the loop end

    h.playHead.looping = false;
    h.playHead.playing = false;
    h.play (4096, 512);
    h.playHead.playing = true;

    const size_t from = h.events.size();
    h.play (96000, 512);
    EXPECT_GE (noteOnsFrom (h, from), 15);
}

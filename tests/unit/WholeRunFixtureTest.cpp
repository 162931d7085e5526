// A long mixed run (tempos, divisions, clock types, swing, directions, windows, LFO modulation,
// slurs, loop jumps, a stop, odd block sizes) must put every note-on and note-off on the sample
// recorded in the fixture, which was taken with every block run whole, as the engine's own
// definition plays it. Steps stay longer than the blocks, so sub-blocking must change nothing.
//
// To record the fixture again: NQ_RECORD_FIXTURE=1 nq_unit_tests --gtest_filter='WholeRun*'
#include "EngineHarness.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// One stretch of the run. All segments play on the same harness, so a setting stays in force until
// a later segment changes it.
struct Segment
{
    double beats;
    double bpm;
    int maxBlock;                                 // block sizes are drawn from 1..maxBlock
    std::function<void (EngineHarness&)> set;
};

void setUnit (EngineHarness& h, const char* key, float value)
{
    h.set (juce::String ("p1m11_") + key, value);
}

void setSteps (EngineHarness& h, const char* field, const std::function<float (int)>& value)
{
    // The temporary string behind toRawUTF8 lives until the end of the full expression, which is
    // long enough because setUnit builds its own string from the pointer before returning.
    for (int step = 1; step <= 32; ++step)
        setUnit (h, (juce::String (field) + juce::String (step)).toRawUTF8(), value (step));
}

void setModulator (EngineHarness& h, int modulator, const char* key, float value)
{
    // The modulator number becomes part of the name: modulator 2 with "kfr" addresses p6m112_kfr.
    // The value is written directly to the LFO data.
    h.processor.lfoData.setParameter ("p6m11" + juce::String (modulator) + "_" + key, value);
}

void setGlobal (EngineHarness& h, const char* name, float value)
{
    h.processor.globalData.setParameter (name, value);
}

// Every step different: pitches, gates, velocities and octaves that make the notes tell apart.
void varySteps (EngineHarness& h)
{
    // As 5 and 13 share no factor, a pitch returns only after 13 steps: steps 1, 2 and 3 get 5, 10
    // and 2. Gates stay within 20 to 94, velocities within 40 to 119 and octaves within 1 to 3.
    setSteps (h, "pch", [] (int s) { return (float) ((s * 5) % 13); });
    setSteps (h, "gate", [] (int s) { return (float) (20 + (s * 17) % 75); });
    setSteps (h, "vel", [] (int s) { return (float) (40 + (s * 11) % 80); });
    setSteps (h, "oct", [] (int s) { return (float) (1 + s % 3); });
}

// Two LFOs (one synced, one free) and the fields they move.
void modulate (EngineHarness& h)
{
    setModulator (h, 1, "pwr", 1.0f);
    setModulator (h, 1, "bwf", 1.0f);
    setModulator (h, 1, "csync", 1.0f);
    setModulator (h, 1, "ksr", 9.0f);
    setModulator (h, 2, "pwr", 1.0f);
    setModulator (h, 2, "bwf", 0.0f);
    setModulator (h, 2, "kfr", 0.45f);
    setModulator (h, 2, "bbi", 1.0f);

    // Replaces the varied pitches with a single value, so the pitch field differs between steps
    // only through modulation; the octaves set by varySteps remain.
    setSteps (h, "pch", [] (int) { return 6.0f; });
    for (int step = 1; step <= 32; ++step)
    {
        const juce::String n (step);
        h.set ("p1m11_pch" + n + "_ms1", 1.0f);
        h.set ("p1m11_pch" + n + "_md1", 0.7f);
        h.set ("p1m11_gate" + n + "_ms1", 2.0f);
        h.set ("p1m11_gate" + n + "_md1", 0.5f);
        h.set ("p1m11_vel" + n + "_ms1", 2.0f);
        h.set ("p1m11_vel" + n + "_md1", -0.4f);
    }

    h.set ("p1m11_strt_ms1", 2.0f);
    h.set ("p1m11_strt_md1", 0.3f);
}

const std::vector<Segment>& segments()
{
    // The order matters because the setters list only what changes. Moving or editing one entry
    // alters everything played after it, and the fixture would have to be recorded again.
    static const std::vector<Segment> all {
        { 8.0, 120.0, 1500, [] (EngineHarness&) {} },
        { 8.0, 93.7, 2047, varySteps },
        { 6.0, 174.0, 900, [] (EngineHarness& h) { setUnit (h, "clktyp", 1.0f); } },
        { 6.0, 140.0, 900, [] (EngineHarness& h) { setUnit (h, "clktyp", 2.0f); setGlobal (h, "p0_swing", 0.55f); } },
        { 8.0, 120.0, 700, [] (EngineHarness& h) { setUnit (h, "clktyp", 0.0f); setGlobal (h, "p0_swing", -0.8f);
                                                   setUnit (h, "dir", 2.0f); setUnit (h, "size", 7.0f); } },
        { 8.0, 110.0, 600, [] (EngineHarness& h) { setUnit (h, "dir", 3.0f); setUnit (h, "strt", 29.0f);
                                                   // The size of 7 from the previous segment still
                                                   // holds, so a window starting at 29 would reach step
                                                   // 35 and runs over the end of the 32 steps.
                                                   setUnit (h, "rst", 5.0f); setGlobal (h, "p0_swing", 0.0f); } },
        { 6.0, 66.0, 1200, [] (EngineHarness& h) { setUnit (h, "dir", 1.0f); setUnit (h, "sclk", 12.0f);
                                                   setUnit (h, "size", 16.0f); setUnit (h, "strt", 1.0f);
                                                   setUnit (h, "rst", 0.0f); } },
        { 12.0, 85.0, 400, [] (EngineHarness& h) { setUnit (h, "sclk", 10.0f); setUnit (h, "dir", 0.0f); } },
        { 8.0, 128.0, 1000, [] (EngineHarness& h) { setUnit (h, "sclk", 11.0f); setUnit (h, "size", 32.0f); modulate (h); } },
        { 6.0, 150.0, 1000, [] (EngineHarness& h) { setSteps (h, "slr", [] (int s) { return s % 4 == 1 ? 1.0f : 0.0f; });
                                                    setSteps (h, "pch", [] (int s) { return (float) (s % 3); }); } },
        // A one-bar loop, entered in its middle, played round three times.
        { 12.0, 120.0, 777, [] (EngineHarness& h) { h.playHead.loopStart = std::floor (h.playHead.ppq / 4.0) * 4.0;
                                                    // Rounds down to a multiple of four beats: a
                                                    // position of 70.5 gives a loop from 68 to 72.
                                                    h.playHead.loopEnd = h.playHead.loopStart + 4.0;
                                                    h.playHead.looping = true; } },
        { 2.0, 120.0, 512, [] (EngineHarness& h) { h.playHead.looping = false; h.playHead.playing = false; } },
        { 8.0, 133.0, 1333, [] (EngineHarness& h) { h.playHead.playing = true; setSteps (h, "slr", [] (int) { return 0.0f; });
                                                    setUnit (h, "sclk", 9.0f); setUnit (h, "clktyp", 1.0f); } },
    };

    return all;
}

// Plays the run and lists every note event as "sample status note".
std::vector<std::string> playWholeRun (double sampleRate, bool subBlocking)
{
    // A new harness for each call keeps the runs independent. Its size of 2048 lies above the
    // largest block a segment can draw, which is 2047.
    EngineHarness h (sampleRate, 2048);
    h.processor.getEngine().setSubBlocking (subBlocking);
    // The fixed seed makes the recording and both checked modes receive the same sequence of block
    // sizes.
    juce::Random random (20240917);

    for (const auto& segment : segments())
    {
        segment.set (h);
        h.playHead.bpm = segment.bpm;
        // Beats become samples, cut to a whole number: 8 beats at 120 bpm and 48000 Hz are 192000
        // samples, and at 93.7 bpm 245891.
        const auto length = (juce::int64) (segment.beats * 60.0 / segment.bpm * sampleRate);

        for (juce::int64 done = 0; done < length;)
        {
            // The upper end of nextInt is exclusive, hence the added 1. Limiting to what is left
            // ends the segment exactly on its length, and a block of at least one sample
            // guarantees progress.
            const int n = (int) std::min<juce::int64> (random.nextInt ({ 1, segment.maxBlock + 1 }), length - done);
            h.playBlock (n);
            done += n;
        }
    }

    std::vector<std::string> lines;

    // Only the first two bytes of a message are written, so the velocity byte does not take part
    // in the comparison. A note-on for note 60 on channel 1 at sample 4800 reads "4800 90 3c".
    for (const auto& e : h.events)
        if (e.message.isNoteOnOrOff())
            lines.push_back (std::to_string (e.sample) + " " + juce::String::toHexString (e.message.getRawData(), 2).toStdString());

    return lines;
}

juce::File fixtureFile (double sampleRate)
{
    return juce::File (NQ_FIXTURE_DIR).getChildFile ("whole-run-" + juce::String ((int) sampleRate) + ".txt");
}
} // namespace

TEST (WholeRun, everyNoteEventSitsWhereTheRecordedRunPutIt)
{
    const double sampleRates[] { 48000.0, 44100.0 };

    // Any non-empty value starts a recording, even "0". The comparison below then runs against the
    // new files as well.
    if (juce::SystemStats::getEnvironmentVariable ("NQ_RECORD_FIXTURE", {}).isNotEmpty())
    {
        for (const double sampleRate : sampleRates)
        {
            juce::StringArray text;
            // Recording uses whole blocks, which makes that mode the reference for the other.
            for (const auto& line : playWholeRun (sampleRate, false))
                text.add (line);
            fixtureFile (sampleRate).getParentDirectory().createDirectory();
            ASSERT_TRUE (fixtureFile (sampleRate).replaceWithText (text.joinIntoString ("\n") + "\n"));
        }
    }

    for (const double sampleRate : sampleRates)
    {
        juce::StringArray recorded;
        recorded.addLines (fixtureFile (sampleRate).loadFileAsString());
        recorded.removeEmptyStrings();
        // A missing file loads as empty text, so this also stops a comparison against nothing from
        // passing.
        ASSERT_GT (recorded.size(), 500) << fixtureFile (sampleRate).getFullPathName();

        for (const bool subBlocking : { true, false })
        {
            const auto played = playWholeRun (sampleRate, subBlocking);
            const auto where = std::to_string ((int) sampleRate) + (subBlocking ? " Hz, sub-blocking" : " Hz, whole blocks");
            // The counts are compared first because the loop runs over the played events only and
            // would not notice surplus recorded ones.
            ASSERT_EQ (played.size(), (size_t) recorded.size()) << where;

            // Stops at the first difference, since one shifted event tends to displace many that
            // follow.
            for (size_t i = 0; i < played.size(); ++i)
                ASSERT_EQ (played[i], recorded[(int) i].toStdString()) << where << ", event " << i;
        }
    }
}

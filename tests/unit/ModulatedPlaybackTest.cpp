// The modulators, the snapshot step sequencer and the recorder as the plug-in runs them: the
// processor in-process against a simple host transport.
#include "AllocationCounter.h"
#include "EngineHarness.h"
#include "engine/MidiFileExport.h"

#include <gtest/gtest.h>

namespace
{
constexpr int blockSize = 480;
// One beat at 120 BPM lasts 24000 samples and holds 960 ticks, which makes 0.04 ticks per sample:
// 96000 samples are 3840 ticks, one 4/4 bar.
constexpr double ticksPerSample = 960.0 / 24000.0;   // at 120 BPM and 48 kHz

struct Playback : EngineHarness
{
    // Hides the harness's own play, so the base class has to be named in the call.
    void play (juce::int64 numSamples) { EngineHarness::play (numSamples, blockSize); }

    std::vector<int> notesPlayed() const
    {
        std::vector<int> notes;
        for (const auto& e : noteOns())
            notes.push_back (e.message.getNoteNumber());
        return notes;
    }

    // Every step one octave up from the bottom, so that modulation can move it both ways.
    void raiseAllSteps()
    {
        for (int step = 1; step <= 32; ++step)
            set ("p1m11_pch" + juce::String (step), 12.0f);
    }

    // Powers MOD1 of pitch unit 1 as a constant 1 (offset knob at full).
    void constantFirstModulator()
    {
        processor.lfoData.setParameter ("p6m111_pwr", 1.0f);
        processor.lfoData.setParameter ("p6m111_kos", 1.0f);
    }
};

// Takes its list by value, so the caller's reference notes stay as they were and can serve both
// depths.
std::vector<int> shifted (std::vector<int> notes, int semitones)
{
    for (auto& n : notes)
        n += semitones;
    return notes;
}
} // namespace

TEST (ModulatedPlayback, modulatedStepPitchMovesTheNotesBothWays)
{
    Playback plain;
    plain.raiseAllSteps();
    plain.play (96000);
    const auto base = plain.notesPlayed();
    // Guards the comparison below, which two empty lists would also pass.
    ASSERT_GE (base.size(), 8u);

    // Full depth reads 0.999999 of MOD1's constant 1: twelve semitones up or down.
    for (const float depth : { 1.0f, -1.0f })
    {
        // A new instance for each depth, so neither playback position nor modulation carries over
        // from the other.
        Playback modulated;
        modulated.raiseAllSteps();
        modulated.constantFirstModulator();

        for (int step = 1; step <= 32; ++step)
        {
            modulated.set ("p1m11_pch" + juce::String (step) + "_ms1", 1.0f);
            modulated.set ("p1m11_pch" + juce::String (step) + "_md1", depth);
        }

        modulated.play (96000);
        // Comparing whole lists also demands the same number of notes in the same order. A base
        // note 60 has to come out as 72 at depth 1 and as 48 at depth -1.
        EXPECT_EQ (modulated.notesPlayed(), shifted (base, depth > 0 ? 12 : -12)) << depth;
    }
}

TEST (ModulatedPlayback, modulatorOffOrZeroDepthLeavesTheNotes)
{
    Playback plain;
    plain.play (48000);

    Playback idle;
    // Two ways to have no effect. Step 1 has a source at full depth, but its modulator is off;
    // step 2 has a powered modulator, but a depth of zero.
    idle.processor.lfoData.setParameter ("p6m111_kos", 1.0f);     // MOD1 not powered
    idle.set ("p1m11_pch1_ms1", 1.0f);
    idle.set ("p1m11_pch1_md1", 1.0f);
    idle.set ("p1m11_pch2_ms1", 2.0f);
    idle.set ("p1m11_pch2_md1", 0.0f);
    idle.processor.lfoData.setParameter ("p6m112_pwr", 1.0f);
    idle.play (48000);

    EXPECT_EQ (idle.notesPlayed(), plain.notesPlayed());
}

TEST (ModulatedPlayback, snapshotSequencerAlternatesTheSnapshotUnitOnePlays)
{
    Playback p;
    auto& unit = p.processor.pitchData.units[0];
    // Only snapshot index 3 is raised by 5; snapshot 0 keeps its default pitches, so the two
    // differ by 5 on every step.
    for (auto& step : unit.snapshots[3].steps)
        step.pch.value = 5;

    auto& global = p.processor.globalData;
    global.chrpwr = true;
    global.chrsize = 16;
    global.chrspd = 8;           // one column per sixteenth, as the unit's steps
    global.chrtar[0] = 2;
    // Even columns pick snapshot 0 and odd ones snapshot 3, so each new sixteenth changes the
    // snapshot.
    for (int column = 0; column < 16; ++column)
        global.chrt[1][(size_t) column] = column % 2 == 0 ? 0 : 3;

    p.play (96000);
    const auto notes = p.notesPlayed();
    ASSERT_GE (notes.size(), 8u);
    // The jump is upwards into snapshot 3 and downwards out of it, hence the absolute value. A
    // snapshot held for two notes would show up as a difference of 0.
    for (size_t i = 1; i < notes.size(); ++i)
        EXPECT_EQ (std::abs (notes[i] - notes[i - 1]), 5) << i;
}

TEST (ModulatedPlayback, recordedTakeExportsWhatThePluginWrote)
{
    Playback p;
    p.processor.globalData.recleng = 1;
    p.processor.globalData.arm[0] = true;

    // Three bars of playback leave time for the one-bar take to finish, after which the arm flag
    // has to have cleared itself.
    p.play (3 * 96000);
    ASSERT_TRUE (p.processor.globalData.hasData[0].load());
    EXPECT_FALSE (p.processor.globalData.arm[0].load());

    juce::MemoryOutputStream out;
    ASSERT_TRUE (writeRecorderMidiFile (p.processor.getEngine().getRecorderTrack (0).copyPublished(), out));
    // The last argument makes the stream read the output's memory without copying it, so out has
    // to outlive in.
    juce::MemoryInputStream in (out.getData(), out.getDataSize(), false);
    juce::MidiFile file;
    ASSERT_TRUE (file.readFrom (in));
    ASSERT_EQ (file.getNumTracks(), 1);
    EXPECT_EQ (file.getTimeFormat(), 960);

    const auto& track = *file.getTrack (0);
    ASSERT_GE (track.getNumEvents(), 3);
    EXPECT_TRUE (track.getEventPointer (0)->message.isTempoMetaEvent());
    EXPECT_DOUBLE_EQ (track.getEventPointer (0)->message.getTempoSecondsPerQuarterNote(), 0.5);

    // The track name follows every event at tick 0.
    int name = 0;
    while (name < track.getNumEvents() && ! track.getEventPointer (name)->message.isTrackNameEvent())
        ++name;
    // Asks for at least one event after the name, which keeps the access to name + 1 below within
    // the track.
    ASSERT_LT (name, track.getNumEvents() - 1);
    EXPECT_EQ (track.getEventPointer (name)->message.getTextFromTextMetaEvent(), "MidiRec");
    EXPECT_EQ (track.getEventPointer (name)->message.getTimeStamp(), 0.0);
    EXPECT_GT (track.getEventPointer (name + 1)->message.getTimeStamp(), 0.0);

    // What the plug-in wrote in the first bar, note-ons only before the last 0.0055 bar.
    std::vector<std::pair<double, juce::MidiMessage>> expected;
    for (const auto& m : p.events)
    {
        const double tick = (double) m.sample * ticksPerSample;
        // The bar ends at tick 3840, and 0.0055 of it is 21.12 ticks, hence 3818.88. At tick 3820,
        // for example, a note-off is still expected in the file but a note-on is not.
        if (tick >= 3838.848 || (m.message.isNoteOn() && tick >= 3818.88))
            continue;
        expected.emplace_back (tick, m.message);
    }

    std::vector<const juce::MidiMessageSequence::MidiEventHolder*> recorded;
    // Leaves out the tempo and track name events, so that recorded and expected notes line up by
    // index.
    for (const auto* holder : track)
        if (holder->message.isNoteOnOrOff())
            recorded.push_back (holder);

    ASSERT_EQ (recorded.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        // A MIDI file holds whole ticks while the expected positions are fractional, such as 19.2
        // for sample 480. One tick of tolerance equals 25 samples.
        EXPECT_NEAR (recorded[i]->message.getTimeStamp(), expected[i].first, 1.0) << i;
        EXPECT_EQ (recorded[i]->message.getNoteNumber(), expected[i].second.getNoteNumber()) << i;
        EXPECT_EQ (recorded[i]->message.isNoteOn(), expected[i].second.isNoteOn()) << i;
    }
}

// All eight modulators running in every mode, modulating each other and the steps: once the
// blocks are under way nothing on the audio thread allocates.
TEST (ModulatedPlayback, runningModulatorsAllocateNothing)
{
    Playback p;
    p.raiseAllSteps();

    auto& lfo = p.processor.lfoData;
    for (int m = 1; m <= 8; ++m)
    {
        const juce::String prefix = "p6m11" + juce::String (m) + "_";
        lfo.setParameter (prefix + "pwr", 1.0f);
        // Cycles through engine modes 1, 2, 0, so the eight modulators cover all three; the
        // waveform below takes each value from 0 to 7 once.
        lfo.setParameter (prefix + "engn", (float) (m % 3));
        lfo.setParameter (prefix + "bsahm", (float) (m % 2));
        lfo.setParameter (prefix + "bwf", (float) (m - 1));
        lfo.setParameter (prefix + "csync", (float) (m % 2));
        lfo.setParameter (prefix + "ksr", 12.0f);
        lfo.setParameter (prefix + "kfr", 0.9f);
        lfo.setParameter (prefix + "ksm", 0.3f);
        lfo.setParameter (prefix + "bsat", 1.0f);
        lfo.setParameter (prefix + "prb3", 0.5f);
        for (auto* knob : { "ksr", "kfr", "kph", "kos" })
        {
            // Each modulator is fed by the next one and MOD8 by MOD1, which closes a ring: no
            // modulator can be computed without the value of another.
            lfo.setParameter (prefix + knob + "_ms1", (float) (m % 8 + 1));
            lfo.setParameter (prefix + knob + "_md1", 0.4f);
        }
    }

    for (int step = 1; step <= 16; ++step)
    {
        // The sources run 2 to 8 and then 1, so the sixteen steps use each modulator twice.
        p.set ("p1m11_pch" + juce::String (step) + "_ms1", (float) (step % 8 + 1));
        p.set ("p1m11_pch" + juce::String (step) + "_md1", 0.6f);
    }

    // Two bars of warm-up come before the counting, so allocations made when playback starts are
    // left out.
    p.play (2 * 96000);
    const auto notesBefore = p.noteOns().size();
    // The harness appends to this log while the blocks run, and a reallocation there would be
    // counted against the plug-in.
    p.events.reserve (p.events.size() + 1000);   // the harness's own log

    {
        const ScopedAllocationCount allocations;
        // 400 blocks of 480 samples are 192000 samples, two more bars.
        for (int block = 0; block < 400; ++block)
            p.playBlock (blockSize);

        EXPECT_EQ (allocations.count(), 0);
    }

    // Shows that the zero above was not reached in silence. Two bars of sixteenths hold 32 steps,
    // so 30 allows for a little loss at the edges.
    EXPECT_GE (p.noteOns().size() - notesBefore, 30u);
}

// Checks the counter itself, since one that never counted would let the zero in the test above
// pass.
TEST (AllocationCounter, countsTheAllocationsOfItsThread)
{
    std::vector<std::unique_ptr<int>> v;
    // Room for all ten pointers is made before counting starts, so the only allocations left are
    // the ten from make_unique.
    v.reserve (10);
    const ScopedAllocationCount allocations;
    for (int i = 0; i < 10; ++i)
        v.push_back (std::make_unique<int> (i));
    EXPECT_EQ (allocations.count(), 10);
}

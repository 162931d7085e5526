/*
 * Runs the whole processor block by block under a simulated transport and judges the pitch engine
 * by the MIDI events that come out. Each test sets parameters or shared data on a harness, plays a
 * number of samples in blocks of a chosen length, then looks at note numbers, sample positions and
 * the balance of note-ons and note-offs. The harness keeps its position and events between calls,
 * so later plays continue the same run. The expected numbers rest on its defaults, where a beat
 * lasts 24000 samples and a bar 96000.
 */
#include <gtest/gtest.h>

#include "EngineHarness.h"

#include <cmath>

namespace
{
// Returns the notes in the order they were sent, so comparing with a list also checks the order
// within a chord.
std::vector<int> notesAt (const EngineHarness& h, juce::int64 sample)
{
    std::vector<int> notes;

    for (const auto& e : h.noteOns())
        if (e.sample == sample)
            notes.push_back (e.message.getNoteNumber());

    return notes;
}

// First sample of every step of a synced division from a start at ppq 0.
std::vector<juce::int64> expectedSteps (double sampleRate, double bpm, double barsPerCycle, double rateFactor,
                                        juce::int64 numSamples)
{
    // Phase advance per sample, rounded through float. At 120 BPM a quarter-bar cycle lasts 0.5 s;
    // with factor 1.5 at 48000 Hz that gives 3 / 48000 = 0.0000625, or a step about every 1000
    // samples.
    const double a = (double) (float) (1.0 / (60.0 / bpm * 4.0 * barsPerCycle) * rateFactor / sampleRate);
    std::vector<juce::int64> starts;
    // No step has this number, so sample 0 always counts as a start.
    int previous = -1;

    for (juce::int64 j = 0; j < numSamples; ++j)
    {
        // The phase is the one reached after sample j has advanced it, hence j + 1. Multiplying
        // instead of adding up keeps rounding errors from growing over the run.
        double phase = (double) (j + 1) * a;
        phase -= std::floor (phase);
        // The phase stays below 1, so 15.995 keeps the result within 0..15.
        const int step = (int) (15.995 * phase);

        if (step != previous)
            starts.push_back (j);

        previous = step;
    }

    return starts;
}

// Leaves one slurred note with nothing after it to replace it, so it sounds until something else
// ends it.
void onlyFirstStepOnWithSlur (EngineHarness& h)
{
    for (int step = 2; step <= 32; ++step)
        h.set ("p1m11_spwr" + juce::String (step), 0.0f);

    h.set ("p1m11_slr1", 1.0f);
}

// The transport has to be stopped before the blocks run, as they are what lets the engine notice
// the stop.
void stop (EngineHarness& h)
{
    h.playHead.playing = false;
    h.play (1024, 512);
}
} // namespace

TEST (PitchEngine, chordExpansionFromTheSlotOfThePitchClass)
{
    struct Case { int type; int inversion; int root; std::vector<int> expected; };
    // Inversions raise the lowest notes by an octave and the result is sorted. Maj9 is 48, 52, 55,
    // 59, 62; inversion 2 moves 48 and 52 to 60 and 64, giving 55, 59, 60, 62, 64.
    const Case cases[] {
        { 0, 0, 0, { 48, 52, 55 } },          // Maj
        { 0, 1, 0, { 52, 55, 60 } },          // first inversion: the root an octave up
        { 3, 2, 0, { 55, 59, 60, 62, 64 } },  // Maj9, the lowest two raised
        { 17, 3, 0, { 48, 51, 54 } },         // a triad has no third inversion
        { 4, 0, 2, { 50, 53, 57 } },          // min with the root offset 2
        { 25, 0, 0, { 48, 52, 56 } },         // beyond the list: the last chord, not a stray read
    };

    for (const auto& c : cases)
    {
        // A new harness for each case, so no note or chord setting carries over.
        EngineHarness h;
        auto& chords = h.processor.chordData;
        chords.chordOn = true;
        chords.targetUnits[0] = true;
        chords.chordSlots[0].chordType = c.type;
        chords.chordSlots[0].inversion = c.inversion;
        chords.chordSlots[0].chordRoot = c.root;

        h.play (512, 512);
        EXPECT_EQ (notesAt (h, 0), c.expected) << "type " << c.type << " inversion " << c.inversion;
    }
}

TEST (PitchEngine, customChordNotes)
{
    EngineHarness h;
    auto& chords = h.processor.chordData;
    chords.buildParameterIndex();
    chords.setParameter ("p9_chord_pwr", 1.0f);
    chords.setParameter ("p9_chordtar1", 1.0f);
    chords.setParameter ("p9_chord_custom1", 1.0f);
    chords.setParameter ("p9_chord1_cn1", 61.0f);
    chords.setParameter ("p9_chord1_cn2", 65.0f);
    // A stored 0 adds no note, so only two are expected. The others sound two below the stored
    // number: 61 gives 59 and 65 gives 63.
    chords.setParameter ("p9_chord1_cn3", 0.0f);

    h.play (512, 512);
    EXPECT_EQ (notesAt (h, 0), (std::vector<int> { 59, 63 }));
}

TEST (PitchEngine, unitPowerOffStartsNoNotesAndReleasesHeldOnes)
{
    EngineHarness h;
    h.set ("p1m11_pwr", 0.0f);
    h.play (96000, 512);
    EXPECT_TRUE (h.noteOns().empty());
    // A unit that is off reports -1, not the last step it played.
    EXPECT_EQ ((int) h.processor.globalData.currentStep[0], -1);

    EngineHarness held;
    onlyFirstStepOnWithSlur (held);
    held.play (3 * 96000, 512);
    ASSERT_EQ (held.noteOns().size(), 1u); // the held note continues through every bar
    EXPECT_EQ (held.countNoteOffs(), 0);

    // Switching off must end the held note exactly once.
    held.set ("p1m11_pwr", 0.0f);
    held.play (96000, 512);
    EXPECT_EQ (held.countNoteOffs(), 1);
}

TEST (PitchEngine, midiMuteEndsHeldNotesInsteadOfLettingThemHang)
{
    EngineHarness h;
    onlyFirstStepOnWithSlur (h);
    h.play (96000, 512);
    ASSERT_EQ (h.noteOns().size(), 1u);

    // Muted while the note is held: its note-off must still go out, but no further note-on.
    h.processor.globalData.midimute = true;
    h.play (2 * 96000, 512);
    EXPECT_EQ (h.noteOns().size(), 1u);
    EXPECT_EQ (h.countNoteOffs(), 1);
}

TEST (PitchEngine, longBlocksLoseNoStep)
{
    struct Case { double sampleRate, bpm; int division, clockType; };
    // The fastest case, 999 BPM at 48000 Hz with a quarter-bar cycle and factor 1.5, has a step
    // about every 120 samples, so one block of 8192 holds some 68 of them.
    const Case cases[] {
        { 48000.0, 999.0, 13, 1 }, { 44100.0, 999.0, 13, 0 }, { 96000.0, 999.0, 12, 1 },
        { 48000.0, 120.0, 13, 1 }, { 44100.0, 300.0, 11, 0 },
    };
    // Indexed by division. Only 11 to 13 are filled in, and a new case with another division needs
    // its entry here, as 0 would divide by zero.
    const double barsPerCycle[] { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, 0.5, 0.25 };

    for (const auto& c : cases)
    {
        EngineHarness h (c.sampleRate, 8192);
        h.playHead.bpm = c.bpm;
        h.set ("p1m11_sclk", (float) c.division);
        h.set ("p1m11_clktyp", (float) c.clockType);

        const juce::int64 length = 20 * 8192;
        h.play (length, 8192);

        const auto expected = expectedSteps (c.sampleRate, c.bpm, barsPerCycle[c.division], c.clockType == 1 ? 1.5 : 1.0, length);
        const auto played = h.noteOns();
        // Stops here on a mismatch, because the loop below indexes both lists together.
        ASSERT_EQ (played.size(), expected.size()) << c.sampleRate << " Hz " << c.bpm << " BPM division " << c.division;

        for (size_t i = 0; i < played.size(); ++i)
            ASSERT_LE (std::abs (played[i].sample - expected[i]), 1) << "step " << i;
    }
}

TEST (PitchEngine, firstStartInTheMiddleOfTheBarPlaysTheStepAtTheHostPosition)
{
    EngineHarness h;
    h.set ("p1m11_pch5", 7.0f);
    // Position 1.01 of a 4-beat bar is 1.01 / 4 * 16 = 4.04, the fifth step, whose pitch 7 sounds
    // as 48 + 7 = 55.
    h.playHead.ppq = 1.01; // inside step 5 of the bar, near its start
    h.play (512, 512);

    ASSERT_EQ (h.noteOns().size(), 1u);
    EXPECT_EQ (h.noteOns()[0].message.getNoteNumber(), 55);
}

TEST (PitchEngine, hostileStoredValuesStayInRange)
{
    EngineHarness h;
    const std::pair<const char*, float> values[] {
        { "p1m11_strt", 1.0e9f },   { "p1m11_size", -5.0f },       { "p1m11_dir", 77.0f },
        { "p1m11_rst", 2.0e9f },    { "p1m11_pch1", 2.0e9f },      { "p1m11_oct2", -2.0e9f },
        { "p1m11_pch3_ms1", 99.0f }, { "p1m11_pch3_md1", 1.0f },   { "p1m11_gate4", 1.0e30f },
        { "p1m11_vel5", NAN },      { "p1m11_relpch6", 1.0e9f },   { "p1m11_goct", 3.0e8f },
        { "p1m11_tp", -3.0e8f },    { "p1m11_dir_ms1", -4.0f },    { "p1m11_dir_md1", INFINITY },
    };

    for (const auto& [name, value] : values)
        h.set (name, value);

    h.play (4 * 96000, 512);

    h.set ("p1m11_sclk", 99.0f);   // a division the clock does not know: the unit stands still
    h.set ("p1m11_csync", 0.0f);
    // With sync off the free clock rate is what counts, and here it is infinite.
    h.set ("p1m11_fclk", INFINITY);
    h.play (96000, 777);
    h.set ("p1m11_relmode", 1.0f);
    h.set ("p1m11_relbn", -2.0e9f);
    h.set ("p1m11_csync", 1.0f);
    h.set ("p1m11_sclk", 11.0f);
    h.play (96000, 777);
    // Stopping releases whatever still sounds; without it the balance below could end above 0.
    stop (h);

    ASSERT_FALSE (h.noteOns().empty());
    // Note-ons minus note-offs: 0 at the end means that no note hangs and none is released twice.
    int balance = 0;

    for (const auto& e : h.events)
    {
        ASSERT_TRUE (e.message.isNoteOnOrOff());
        EXPECT_LE (e.message.getNoteNumber(), 127);
        balance += e.message.isNoteOn() ? 1 : -1;
    }

    EXPECT_EQ (balance, 0);
}

TEST (PitchEngine, stopEndsSoundingNotesAtTheLastSampleOfTheFirstStoppedBlock)
{
    EngineHarness h;
    h.play (1000, 500);               // note under way
    h.playHead.playing = false;
    h.play (0, 500);
    h.playBlock (300);
    ASSERT_EQ (h.countNoteOffs(), 1);
    // The stopped block covers samples 1000 to 1299, and the note-off belongs on its last one.
    EXPECT_EQ (h.events.back().sample, 1000 + 299);

    // Further stopped blocks must not send the note-off again.
    h.play (2000, 500);
    EXPECT_EQ (h.countNoteOffs(), 1);
}

TEST (PitchEngine, bypassEndsSoundingNotes)
{
    EngineHarness h;
    h.play (1024, 512);
    // The bypassed block gets its own buffers, so its events are read from midi and not from the
    // harness.
    juce::AudioBuffer<float> audio (2, 256);
    juce::MidiBuffer midi;
    h.processor.processBlockBypassed (audio, midi);

    ASSERT_EQ (midi.getNumEvents(), 1);
    EXPECT_TRUE ((*midi.begin()).getMessage().isNoteOff());
    EXPECT_EQ ((*midi.begin()).samplePosition, 255);
}

TEST (PitchEngine, alignedStartWaitsForABlockThatBeginsOnABeat)
{
    EngineHarness h;
    h.processor.getEngine().setAlignedStart (true);
    // Halfway through a beat. The 23 blocks below advance 23 * 512 / 24000 = 0.49 beat to about
    // 3.99, still short of beat 4.
    h.playHead.ppq = 3.5;

    // Blocks of 512 samples move 0.0213 beat: the first to begin within 0.09 beat after a beat
    // is the 24th, at beat 4.013.
    h.play (23 * 512, 512);
    EXPECT_TRUE (h.noteOns().empty());
    EXPECT_FALSE (h.processor.globalData.playing);

    h.play (20000, 512);
    ASSERT_FALSE (h.noteOns().empty());
    EXPECT_GE (h.noteOns()[0].sample, 23 * 512);
    EXPECT_TRUE (h.processor.globalData.playing);
}

TEST (PitchEngine, stopDisarmsTheRecorderTracks)
{
    EngineHarness h;
    auto& global = h.processor.globalData;
    h.play (2048, 512);
    global.arm[2] = true;
    global.recording[0] = true;
    global.recording[3] = true;
    // Cleared after playing, so that only the stop can have set it again.
    global.track0Changed = false;

    stop (h);
    EXPECT_FALSE (global.arm[2]);
    EXPECT_FALSE (global.recording[0]);
    EXPECT_FALSE (global.recording[3]);
    EXPECT_TRUE (global.track0Changed);
}

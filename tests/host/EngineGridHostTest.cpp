// The built plug-in plays the default pattern on the host's grid: positions are computed from the
// clock's definition (support/StepGrid.h), not taken from the engine.
#include <gtest/gtest.h>

#include "support/LoadedPlugin.h"
#include "support/StepGrid.h"

#include <cmath>

namespace
{
using stepgrid::expectedGrid;
using stepgrid::expectSameGrid;

// One note-on joined with the note-off that ends it, with positions in samples, so tests can check
// lengths, overlaps and hanging notes.
struct PlayedNote
{
    juce::int64 on = 0;
    juce::int64 off = -1;   // -1: no note-off seen
    int note = 0, velocity = 0, channel = 0;
};

// Turns the event list into notes ordered by their note-on. A note-off that matches no open note
// is dropped, and a note still sounding at the end keeps off = -1.
std::vector<PlayedNote> pairNotes (const std::vector<TimedMidiEvent>& events)
{
    std::vector<PlayedNote> notes;

    for (const auto& e : events)
    {
        if (e.message.isNoteOn())
        {
            notes.push_back ({ e.samplePosition, -1, e.message.getNoteNumber(), e.message.getVelocity(),
                               e.message.getChannel() });
        }
        else if (e.message.isNoteOff())
        {
            // Searches from the oldest note, so when the same pitch and channel sounds twice, the
            // first note-off ends the earlier one. The break keeps one note-off from ending both.
            for (auto& n : notes)
            {
                if (n.off < 0 && n.note == e.message.getNoteNumber() && n.channel == e.message.getChannel())
                {
                    n.off = e.samplePosition;
                    break;
                }
            }
        }
    }

    return notes;
}

// Gives null on failure after recording a non-fatal failure, so the caller needs its own ASSERT
// before using the instance. The block size given here must cover the largest block rendered
// later.
std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const char* path, double sampleRate, int blockSize)
{
    juce::String error;
    auto plugin = PluginRunner::load (juce::File (path), sampleRate, blockSize, error);
    EXPECT_NE (plugin, nullptr) << error;

    if (plugin != nullptr)
        plugin->prepareToPlay (sampleRate, blockSize);

    return plugin;
}

// Builds a new transport on every call, while the plug-in instance keeps its parameters: a second
// call on the same instance starts over with the settings made so far.
PluginRunner::Result play (juce::AudioPluginInstance& plugin, double sampleRate, double bpm, juce::int64 numSamples,
                           std::function<int()> blockSize, PluginRunner::BlockHook hook = {})
{
    SimulatedTransport::Settings settings;
    settings.sampleRate = sampleRate;
    settings.bpm = bpm;
    SimulatedTransport transport (settings);
    return PluginRunner::render (plugin, transport, numSamples, std::move (blockSize), std::move (hook));
}

// Counts four beats to the bar and drops the fraction of a sample: one bar at 120 BPM and 48000 Hz
// is 4 * 60 / 120 * 48000 = 96000.
juce::int64 barsToSamples (double bars, double sampleRate, double bpm)
{
    return (juce::int64) (bars * 4.0 * 60.0 / bpm * sampleRate);
}

// A missing note-off leaves -1, which is below any start position, so this one comparison catches
// both a hanging note and one that ends before it starts.
void expectEveryNoteEnded (const std::vector<PlayedNote>& notes, const std::string& where)
{
    for (const auto& n : notes)
        EXPECT_GE (n.off, n.on) << where << ": note " << n.note << " at " << n.on << " never ended";
}
} // namespace

TEST (EngineGrid, defaultPatternFollowsTheStepGridForEveryBlockSize)
{
    for (const double sampleRate : { 44100.0, 48000.0, 96000.0 })
    {
        for (const double bpm : { 120.0, 93.7, 174.0 })
        {
            // 6.3 bars are 100.8 sixteenth steps, so the run passes several bar lines and stops
            // inside a step. The expected grid depends on rate, tempo and length alone, hence one
            // grid for all block sizes.
            const auto length = barsToSamples (6.3, sampleRate, bpm);
            const auto expected = expectedGrid (sampleRate, bpm, length);

            // Size 0 stands for a new random size for each block.
            for (const int blockSize : { 64, 441, 512, 1024, 0 })
            {
                // The fixed seed repeats the same sizes in every run. The range's end is
                // exclusive, so they go from 1 to 2048, the size the plug-in is prepared for
                // below. The lambda holds the generator by reference and advances it at each call.
                juce::Random random (42 + blockSize);
                auto sizes = [&random, blockSize] { return blockSize > 0 ? blockSize : random.nextInt ({ 1, 2049 }); };
                auto plugin = loadPlugin (NQ_VST3_PATH, sampleRate, blockSize > 0 ? blockSize : 2048);
                ASSERT_NE (plugin, nullptr);

                const auto result = play (*plugin, sampleRate, bpm, length, sizes);
                const std::string where = std::to_string ((int) sampleRate) + " Hz, " + std::to_string (bpm)
                                        + " BPM, block " + std::to_string (blockSize);
                expectSameGrid (noteOnPositions (result.events), expected, where);
                expectEveryNoteEnded (pairNotes (result.events), where);
            }
        }
    }
}

namespace
{
void expectDefaultNotes (const char* path)
{
    auto plugin = loadPlugin (path, 48000.0, 512);
    ASSERT_NE (plugin, nullptr);

    // 96000 samples at 120 BPM are one bar, 16 steps of 6000 samples. The last note starts at
    // 90000 and ends at 93000, so its note-off still falls inside the run.
    const auto result = play (*plugin, 48000.0, 120.0, 96000, [] { return 512; });
    const auto notes = pairNotes (result.events);
    ASSERT_EQ (notes.size(), 16u) << path;

    for (const auto& n : notes)
    {
        EXPECT_EQ (n.note, 48);
        EXPECT_EQ (n.velocity, 100);
        EXPECT_EQ (n.channel, 1);
        EXPECT_EQ (n.off - n.on, 3000) << "note at " << n.on;
    }

    EXPECT_TRUE (result.audioSilent);
}
} // namespace

// One format per test: each test runs in its own process.
TEST (EngineGrid, freshVst3InstancePlaysNote48OfThreeThousandSamples) { expectDefaultNotes (NQ_VST3_PATH); }
TEST (EngineGrid, freshVst2InstancePlaysNote48OfThreeThousandSamples) { expectDefaultNotes (NQ_VST2_PATH); }

TEST (EngineGrid, swingMovesTheOffBeatStepsAsTheWarpTableSays)
{
    for (const double swing : { 0.6, -0.7, 1.0 })
    {
        auto plugin = loadPlugin (NQ_VST3_PATH, 48000.0, 512);
        ASSERT_NE (plugin, nullptr);
        // Maps swing from -1..1 to the host's 0..1: 0.6 becomes 0.8, -0.7 becomes 0.15.
        setNamedParameter (*plugin, "Swing", (float) ((swing + 1.0) / 2.0));

        const auto length = barsToSamples (3.2, 48000.0, 120.0);
        // A step of 6000 samples is 12.5 blocks of 480, so unswung steps fall by turns on a
        // block's start and in its middle.
        const auto result = play (*plugin, 48000.0, 120.0, length, [] { return 480; });
        expectSameGrid (noteOnPositions (result.events), expectedGrid (48000.0, 120.0, length, swing),
                        "swing " + std::to_string (swing));
    }
}

TEST (EngineGrid, globalOctaveTransposeChannelAndMute)
{
    auto plugin = loadPlugin (NQ_VST3_PATH, 48000.0, 512);
    ASSERT_NE (plugin, nullptr);
    // Normalised values are position over highest position: 3 of 0..4 counted from -2 gives +1, 9
    // of 0..24 counted from -12 gives -3, 4 of 0..15 counted from channel 1 gives 5.
    setNamedParameter (*plugin, "Global Oct", 3.0f / 4.0f);      // +1 octave
    setNamedParameter (*plugin, "Global TP", 9.0f / 24.0f);      // -3 semitones
    setNamedParameter (*plugin, "Global MidiCH", 4.0f / 15.0f);  // channel 5

    // 48000 samples are two beats at 120 BPM, hence eight notes.
    auto result = play (*plugin, 48000.0, 120.0, 48000, [] { return 512; });
    auto notes = pairNotes (result.events);
    ASSERT_EQ (notes.size(), 8u);
    EXPECT_EQ (notes[0].note, 48 + 12 - 3);
    EXPECT_EQ (notes[0].channel, 5);

    // Same instance as above, so the eight notes just heard show that the silence comes from the
    // mute.
    setNamedParameter (*plugin, "Midi Mute", 1.0f);
    result = play (*plugin, 48000.0, 120.0, 48000, [] { return 512; });
    EXPECT_TRUE (noteOnPositions (result.events).empty());
}

TEST (EngineGrid, noNoteHangsAfterStopTempoChangeOrLoopJump)
{
    const double sampleRate = 48000.0;
    auto plugin = loadPlugin (NQ_VST3_PATH, sampleRate, 512);
    ASSERT_NE (plugin, nullptr);

    // Tempo change, then a stop in the middle of a note, then a restart.
    auto result = play (*plugin, sampleRate, 120.0, 200000, [] { return 512; },
                        [] (juce::int64 start, SimulatedTransport& transport, juce::MidiBuffer&)
                        {
                            if (start >= 50000) transport.setTempo (90.0);
                            // Conditions are tested against block starts, so changes come at the
                            // next multiple of 512: the stop at 101376, the restart at 150016. The
                            // last stop, at 190464, leaves time for the final note-off before the
                            // render ends.
                            transport.setPlaying (! (start >= 101000 && start < 150000) && start < 190000);
                        });
    auto notes = pairNotes (result.events);
    ASSERT_FALSE (notes.empty());
    expectEveryNoteEnded (notes, "stop and tempo change");

    // A stopped transport ends the note under way in its first block and sends nothing later.
    for (const auto& n : notes)
        EXPECT_FALSE (n.on >= 101000 && n.on < 150000) << "note during the stop at " << n.on;

    // A one-bar loop played five times: every pass plays the sixteen steps once. Blocks of 375
    // samples are 2^-6 beat, so the simulated host wraps exactly at the loop end as a host does.
    SimulatedTransport::Settings settings;
    settings.sampleRate = sampleRate;
    settings.looping = true;
    // Four beats, which the sample counts below take as 96000 samples, or 256 blocks of 375.
    settings.loopEndPpq = 4.0;
    SimulatedTransport looping (settings);
    auto fresh = loadPlugin (NQ_VST3_PATH, sampleRate, 375);
    // The extra 3000 samples are eight stopped blocks, in which a note still sounding after the
    // fifth pass can end.
    result = PluginRunner::render (*fresh, looping, 5 * 96000 + 3000, [] { return 375; },
                                   [] (juce::int64 start, SimulatedTransport& transport, juce::MidiBuffer&)
                                   { transport.setPlaying (start < 5 * 96000); });
    notes = pairNotes (result.events);
    EXPECT_EQ (notes.size(), 5u * 16u);
    expectEveryNoteEnded (notes, "loop");

    // A note may start on the very sample where the previous one ends. An unended note has off =
    // -1 and would pass here, so the check above must come with this one.
    for (size_t i = 1; i < notes.size(); ++i)
        EXPECT_GE (notes[i].on, notes[i - 1].off) << "overlap at " << notes[i].on;
}

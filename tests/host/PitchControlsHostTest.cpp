// Control panel 1 and the step-shift arrows through the built plug-ins under Xvfb, with real
// clicks on a state loaded beforehand: "<" reverses the order in which the steps play, "sync" off
// plays the steps at the free rate, and the arrows move the set-all target's values within the
// start/size window.
#include "support/EditorHostChecks.h"
#include "support/PluginStateChunk.h"
#include "support/SnapshotDocument.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Editor coordinates at 100 %.
const char* const backwardButton = "50 70";
const char* const syncSwitch = "32 97";
const char* const leftArrow = "123 162";
const char* const rightArrow = "141 162";
const char* const upArrow = "132 157";
const juce::Rectangle<int> pitchPanelArea { 4, 40, 992, 278 };

constexpr double sampleRate = 48000.0;
// The free clock's default rate, shown as "1.54 Hz".
constexpr double defaultFreeRateHz = 1.54;

using UnitValues = std::initializer_list<std::pair<const char*, int>>;

std::vector<int> playedNotes (const EditorReport& report, int step)
{
    std::vector<int> notes;

    for (const auto& e : noteOnsOf (report.events (1, step)))
        notes.push_back (e.message.getNoteNumber());

    return notes;
}

std::vector<juce::int64> noteSpacings (const EditorReport& report, int step)
{
    const auto notes = noteOnsOf (report.events (1, step));
    std::vector<juce::int64> spacings;

    for (size_t i = 1; i < notes.size(); ++i)
        spacings.push_back (notes[i].samplePosition - notes[i - 1].samplePosition);

    return spacings;
}

// Every spacing within 1 % of the period (the clock's steps are not all of one length to the
// sample).
::testing::AssertionResult spacedAbout (const std::vector<juce::int64>& spacings, double period)
{
    for (const auto spacing : spacings)
        if (std::abs ((double) spacing - period) > 0.01 * period)
            return ::testing::AssertionFailure() << "a spacing of " << spacing << " samples";

    return ::testing::AssertionSuccess();
}

// Each note one above the one before, or down by the cycle's width where it starts again
// (`direction` -1: the other way round).
::testing::AssertionResult cyclesThrough (const std::vector<int>& notes, int width, int direction)
{
    for (size_t i = 1; i < notes.size(); ++i)
    {
        const int step = notes[i] - notes[i - 1];

        if (step != direction && step != -direction * (width - 1))
            return ::testing::AssertionFailure() << "note " << i << " moves by " << step;
    }

    return ::testing::AssertionSuccess();
}

class PitchControlsHost : public ::testing::TestWithParam<PluginFormat>
{
protected:
    // The plug-in's default state with these values of the live unit (keys without the unit
    // prefix), written for "load-chunk".
    bool writeStartingState (const juce::String& fileName, UnitValues values) const
    {
        auto plugin = loadBuiltPlugin (GetParam());
        auto document = plugin != nullptr ? getPluginDocument (*plugin, GetParam()) : nullptr;
        auto* unit = document != nullptr ? childAt (document.get(), { "param", "seqmain", "ptchsq1" }) : nullptr;

        if (unit == nullptr)
            return false;

        for (const auto& [key, value] : values)
            unit->setAttribute (juce::String ("p1m11_") + key, value);

        writeChunkDocument (*document, host.file (fileName));
        return true;
    }

    std::vector<int> storedPitches (const juce::String& chunkFile, int lastStep) const
    {
        std::vector<int> pitches;
        const auto document = readChunkDocument (host.file (chunkFile));
        auto* unit = document != nullptr ? childAt (document.get(), { "param", "seqmain", "ptchsq1" }) : nullptr;

        for (int step = 1; unit != nullptr && step <= lastStep; ++step)
            pitches.push_back (unit->getIntAttribute ("p1m11_pch" + juce::String (step), -1));

        return pitches;
    }

    int storedUnitValue (const juce::String& chunkFile, const juce::String& key) const
    {
        const auto document = readChunkDocument (host.file (chunkFile));
        auto* unit = document != nullptr ? childAt (document.get(), { "param", "seqmain", "ptchsq1" }) : nullptr;
        return unit != nullptr ? unit->getIntAttribute ("p1m11_" + key, -1) : -1;
    }

    EditorHostRun host { GetParam() };
};

// Steps 1..8 hold pitches 0..7 in a window of eight: a bar plays them twice, upward, and after
// "<" downward.
TEST_P (PitchControlsHost, BackwardDirectionReversesTheStepOrder)
{
    ASSERT_TRUE (writeStartingState ("ramp.chunk", { { "strt", 1 }, { "size", 8 }, { "pch1", 0 }, { "pch2", 1 }, { "pch3", 2 },
                                                     { "pch4", 3 }, { "pch5", 4 }, { "pch6", 5 }, { "pch7", 6 }, { "pch8", 7 } }));

    const auto report = host.run (loadShownSteps ("ramp.chunk", pitchPanelArea) + "play 1 click " + backwardButton
                                  + " until-changed play 1 save-chunk backward.chunk");
    ASSERT_TRUE (ran (report));
    EXPECT_EQ (storedUnitValue ("backward.chunk", "dir"), 1);

    const auto forward = playedNotes (report, 5), backward = playedNotes (report, 8);
    ASSERT_EQ (forward.size(), 16u);
    ASSERT_EQ (backward.size(), 16u);
    EXPECT_TRUE (cyclesThrough (forward, 8, 1));
    EXPECT_TRUE (cyclesThrough (backward, 8, -1));
    EXPECT_EQ (*std::min_element (backward.begin(), backward.end()), forward.front());
    EXPECT_EQ (*std::max_element (backward.begin(), backward.end()), forward.front() + 7);
}

// A sixteenth at 120 bpm is 6000 samples; the free rate's period is about 31000.
TEST_P (PitchControlsHost, SyncOffPlaysAtTheFreeRate)
{
    const auto report = host.run (juce::String ("settle play 1 click ") + syncSwitch + " until-changed play 2 save-chunk free.chunk");
    ASSERT_TRUE (ran (report));
    EXPECT_EQ (storedUnitValue ("free.chunk", "csync"), 0);

    const auto synced = noteSpacings (report, 2);
    ASSERT_EQ (synced.size(), 15u);

    EXPECT_TRUE (spacedAbout (synced, 6000.0));

    const auto free = noteSpacings (report, 5);
    ASSERT_GE (free.size(), 4u);
    EXPECT_TRUE (spacedAbout (free, sampleRate / defaultFreeRateHz));
}

// Note target, window 1..4 holding 0, 1, 2, 3, step 3 locked, step 5 outside the window.
TEST_P (PitchControlsHost, ArrowsShiftTheTargetValuesWithinTheWindow)
{
    ASSERT_TRUE (writeStartingState ("window.chunk", { { "strt", 1 }, { "size", 4 }, { "pch1", 0 }, { "pch2", 1 },
                                                       { "pch3", 2 }, { "pch4", 3 }, { "pch5", 7 }, { "slk3", 1 } }));

    const auto report = host.run (loadShownSteps ("window.chunk", pitchPanelArea) + "click " + rightArrow
                                  + " until-changed save-chunk right.chunk click " + leftArrow + " until-changed click " + leftArrow
                                  + " until-changed save-chunk left.chunk click " + upArrow + " until-changed save-chunk up.chunk");
    ASSERT_TRUE (ran (report));

    EXPECT_EQ (storedPitches ("right.chunk", 5), std::vector<int> ({ 3, 0, 1, 2, 7 }));
    EXPECT_EQ (storedPitches ("left.chunk", 5), std::vector<int> ({ 1, 2, 3, 0, 7 })) << "two steps left";
    EXPECT_EQ (storedPitches ("up.chunk", 5), std::vector<int> ({ 2, 3, 3, 1, 7 })) << "locked step 3 kept";
}

INSTANTIATE_TEST_SUITE_P (Formats, PitchControlsHost, ::testing::Values (PluginFormat::vst3, PluginFormat::vst2), formatName);
} // namespace

/*
 * Checks which step the sequencer engine picks next in each play direction, and how it fits notes
 * to a scale. The fixture wires one engine to its own data objects, and picks drives nextStep
 * repeatedly and collects the chosen steps. The order tests call resetPlayback before their first
 * pick, since picks itself leaves the engine's progress alone. The scale tests bypass the
 * stepping: they fill the engine's table, set root, shift and order on the shared scale data and
 * call quantiseToScale directly.
 */
#include <gtest/gtest.h>

#include "core/ChordData.h"
#include "core/CtrPtchSqData.h"
#include "core/LfoData.h"
#include "core/Marlov3GlobalData.h"
#include "core/ScaleData.h"
#include "engine/PtchSEQ_Engine.h"

#include <map>
#include <set>

namespace
{
struct EngineFixture
{
    Marlov3GlobalData global;
    ScaleData scale;
    ChordData chords;
    LfoData lfo;
    CtrPtchSqData pitch;
    // The engine is handed pointers to the five members above, so it must stay declared last.
    PtchSEQ_Engine engine { &global, &scale, &chords, &lfo, &pitch };

    // Progress carries over from one call to the next, so a test can split a run or change the
    // window midway.
    std::vector<int> picks (int direction, int start, int size, int count, int preset = 0)
    {
        engine.direction = direction;
        engine.start = start;
        engine.size = size;
        std::vector<int> result;

        for (int i = 0; i < count; ++i)
        {
            // Chosen step and recursion depth are rewritten before every pick. The advance seen in
            // the results therefore comes from the engine's other state, not from the previous
            // chosenStep.
            engine.chosenStep = preset;
            engine.recursionDepth = 0;
            engine.nextStep();
            result.push_back (engine.chosenStep);
        }

        return result;
    }
};

struct OrderCase
{
    int direction, start, size;
    std::vector<int> expected;
};
} // namespace

TEST (StepOrder, fixedDirections)
{
    // Windows wrap at 32, so start 30 with size 4 covers 30, 31, 0, 1. Direction 2 turns round
    // without repeating the end steps, a cycle of 6 for size 4; direction 3 plays each end twice,
    // a cycle of 8. With size 1 direction 2 has nowhere to turn and stays on its step.
    const OrderCase cases[] {
        { 0, 30, 4, { 30, 31, 0, 1, 30, 31 } },
        { 0, 0, 16, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0 } },
        { 1, 0, 4, { 3, 2, 1, 0, 3, 2 } },
        { 1, 30, 4, { 1, 0, 31, 30, 1 } },
        { 2, 0, 4, { 0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1 } },
        { 3, 0, 4, { 0, 1, 2, 3, 3, 2, 1, 0, 0, 1 } },
        { 2, 5, 1, { 5, 5, 5 } },
    };

    for (const auto& c : cases)
    {
        EngineFixture f;
        f.engine.resetPlayback();
        EXPECT_EQ (f.picks (c.direction, c.start, c.size, (int) c.expected.size()), c.expected)
            << "direction " << c.direction << " start " << c.start << " size " << c.size;
    }
}

TEST (StepOrder, changedStartRebuildsBeforeTheNextPick)
{
    EngineFixture f;
    f.engine.resetPlayback();
    EXPECT_EQ (f.picks (0, 0, 8, 3), (std::vector<int> { 0, 1, 2 }));
    // The second run starts at 20, not 23: a new start abandons the old position even without a
    // playback reset.
    EXPECT_EQ (f.picks (0, 20, 8, 2), (std::vector<int> { 20, 21 }));
}

TEST (StepOrder, randomStaysInTheWindowAndIsEvenlySpread)
{
    EngineFixture f;
    f.engine.resetPlayback();
    std::map<int, int> counts;

    for (int step : f.picks (4, 28, 8, 8000))
        ++counts[step];

    // A step that was never picked has no entry in the map, so the loop below could not notice it.
    ASSERT_EQ (counts.size(), 8u);

    for (const auto& [step, count] : counts)
    {
        EXPECT_TRUE (SeqEngineBase::isStepInWindow (step, 28, 8)) << step;
        // 8000 picks over 8 steps average 1000 each with a standard deviation of about 30, so 150
        // leaves some five deviations of room for chance.
        EXPECT_NEAR (count, 1000, 150) << step;
    }
}

TEST (StepOrder, randomWithoutRepeatPlaysTheWholeWindowEachRound)
{
    EngineFixture f;
    f.engine.resetPlayback();

    // The first pick of the first round is the step the caller preset.
    EXPECT_EQ (f.picks (5, 0, 6, 1, 3), (std::vector<int> { 3 }));

    for (int round = 0; round < 20; ++round)
    {
        const auto picks = f.picks (5, 0, 6, 6);
        // The set drops duplicates, so a size of 6 means that no step came twice within the group.
        EXPECT_EQ (std::set<int> (picks.begin(), picks.end()).size(), 6u) << "round " << round;
    }
}

TEST (StepOrder, everyPlaybackResetReseedsTheRandomOrders)
{
    std::set<std::vector<int>> randomRuns, shuffledRuns;
    EngineFixture f;

    for (int run = 0; run < 10; ++run)
    {
        f.engine.resetPlayback();
        // Clearing the queues as well keeps a run from continuing an order left by the run before.
        f.engine.clearStepQueues();
        randomRuns.insert (f.picks (4, 0, 32, 16));
        // One pick more than above, because the first is the preset step 0 in all runs and says
        // nothing about the shuffle.
        shuffledRuns.insert (f.picks (5, 0, 32, 17));
    }

    EXPECT_EQ (randomRuns.size(), 10u);
    EXPECT_EQ (shuffledRuns.size(), 10u);
}

TEST (StepOrder, windowMembership)
{
    EXPECT_TRUE (SeqEngineBase::isStepInWindow (1, 30, 4));
    EXPECT_FALSE (SeqEngineBase::isStepInWindow (2, 30, 4));
    EXPECT_TRUE (SeqEngineBase::isStepInWindow (17, 3, 32));
    EXPECT_FALSE (SeqEngineBase::isStepInWindow (29, 30, 4));
}

TEST (ScaleQuantise, tableRootShiftAndOrder)
{
    EngineFixture f;
    // The flags run from C to B and describe C major. A class outside the scale moves up to the
    // next one inside it.
    f.engine.scaleTable = ScaleData::makeQuantiseTable ({ true, false, true, false, true, true, false, true, false, true, false, true });

    struct Case { int root; bool rootShift; int order; int note; int transpose; int expected; };
    const Case cases[] {
        { 0, false, 0, 61, 0, 62 },    // C# moves up to D
        { 0, false, 0, 59, 2, 62 },    // transpose first: 61, then D
        { 0, false, 1, 59, 2, 61 },    // quantise first: B stays, then +2
        { 2, false, 0, 62, 0, 62 },    // the scale on D: D is its root
        { 2, false, 0, 63, 0, 64 },
        { 2, true, 0, 61, 0, 64 },     // root shift: class of 61 (C#) maps to D, then + root
        { 0, true, 0, 1, -3, -1 },     // below C: class 10 of octave -1 maps to 11, still below 0: no note
        { 0, false, 0, 127, 5, 127 },
        { 0, false, 1, 127, -200, 0 },
    };

    for (const auto& c : cases)
    {
        f.scale.root = c.root;
        f.scale.rootShift = c.rootShift;
        f.scale.order = c.order;
        // quantiseToScale rewrites the note it is given, so it gets a copy and the case keeps its
        // input for the message.
        int note = c.note;
        f.engine.quantiseToScale (note, c.transpose);
        EXPECT_EQ (note, c.expected) << "root " << c.root << " shift " << c.rootShift << " order " << c.order
                                     << " note " << c.note << " tp " << c.transpose;
    }
}

TEST (ScaleQuantise, negativeWorkingNoteWithRootShiftReadsTheTableByFloorModulo)
{
    EngineFixture f;
    // With C and G as the only scale notes, classes 1 to 7 go up to G and 8 to 11 go up to the
    // next C. The C++ remainder of -5 by 12 is -5, which is no table index; floor modulo gives 7.
    f.engine.scaleTable = ScaleData::makeQuantiseTable ({ true, false, false, false, false, false, false, true, false, false, false, false });
    f.scale.rootShift = true;
    f.scale.root = 0;

    int note = 0;
    f.engine.quantiseToScale (note, -5);   // -5 is G of octave -1: G maps to itself, -5 < -1: no note
    EXPECT_EQ (note, -1);

    note = 14;
    f.engine.quantiseToScale (note, -15);  // -1 is B of octave -1: maps to C (12) of that octave = 0
    EXPECT_EQ (note, 0);
}

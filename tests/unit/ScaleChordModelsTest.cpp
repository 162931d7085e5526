/*
 * Checks the scale, chord and macro models through their named parameters, and the rate curve
 * against its formula. In ScaleData, rebuildQuantiseTable turns the key flags of the attached tree
 * into a table and raises tableChanged; takeQuantiseTable then copies the table for the engine and
 * clears the flag. A tree must be attached before a rebuild has any effect. The tests that set
 * parameters by name call buildParameterIndex first.
 */
#include <gtest/gtest.h>

#include "core/ChordData.h"
#include "core/MacroData.h"
#include "core/ScaleData.h"
#include "engine/RateCurve.h"
#include "support/WaitUntil.h"

#include <cmath>

namespace
{
const char* const keyNames[] { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

// Classes must lie in 0 to 11, as they index the array unchecked.
std::array<bool, 12> classesOf (std::initializer_list<int> classes)
{
    std::array<bool, 12> inScale {};

    for (int c : classes)
        inScale[(size_t) c] = true;

    return inScale;
}

// expected[i] is the note that class i moves to. It may leave the octave: 12 is the C above and -1
// the B below.
struct TableCase
{
    std::array<bool, 12> inScale;
    ScaleData::QuantiseTable expected;
};

void setKeys (juce::ValueTree& tree, const ScaleData& scale, std::initializer_list<int> classes, int onValue = 1)
{
    // All twelve flags are cleared first, so keys from an earlier call do not stay on.
    for (size_t i = 0; i < 12; ++i)
        tree.setProperty (scale.keyFlagIds[i], 0, nullptr);

    for (int c : classes)
        tree.setProperty (scale.keyFlagIds[(size_t) c], onValue, nullptr);
}
} // namespace

TEST (ScaleData, quantiseTableNearestClassTiesUpward)
{
    // With only class 0 in the scale, 5 is nearer to 0, while 6 is six away from both 0 and 12 and
    // goes up to 12. With only 11, class 4 is five from -1 and seven from 11, so it goes down; 5
    // is a tie and goes up to 11. An empty scale leaves every note as it is.
    const TableCase cases[] {
        { classesOf ({}),                             { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 } },
        { classesOf ({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }), { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 } },
        { classesOf ({ 0, 2, 4, 5, 7, 9, 11 }),       { 0, 2, 2, 4, 4, 5, 7, 7, 9, 9, 11, 11 } },
        { classesOf ({ 0, 2, 4, 7, 9 }),              { 0, 2, 2, 4, 4, 4, 7, 7, 9, 9, 9, 12 } },
        { classesOf ({ 0 }),                          { 0, 0, 0, 0, 0, 0, 12, 12, 12, 12, 12, 12 } },
        { classesOf ({ 6 }),                          { 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6 } },
        { classesOf ({ 11 }),                         { -1, -1, -1, -1, -1, 11, 11, 11, 11, 11, 11, 11 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (ScaleData::makeQuantiseTable (c.inScale), c.expected);
}

TEST (ScaleData, rebuildReadsOnlyFlagsEqualToOneAndHandsTheTableOver)
{
    ScaleData scale;
    ScaleData::QuantiseTable engineCopy {};
    EXPECT_FALSE (scale.takeQuantiseTable (engineCopy, false));

    scale.rebuildQuantiseTable(); // no tree yet: nothing happens
    EXPECT_FALSE (scale.tableChanged.load());

    juce::ValueTree param ("param");
    setKeys (param, scale, { 0, 2, 4, 5, 7, 9, 11 });
    // If 2 counted as on, class 1 would stay 1; the table expected below moves it to 2.
    param.setProperty (scale.keyFlagIds[1], 2, nullptr); // 2 is not "in the scale"
    scale.setParamTree (param);
    scale.rebuildQuantiseTable();

    ASSERT_TRUE (scale.takeQuantiseTable (engineCopy, false));
    EXPECT_EQ (engineCopy, (ScaleData::QuantiseTable { 0, 2, 2, 4, 4, 5, 7, 7, 9, 9, 11, 11 }));
    EXPECT_FALSE (scale.tableChanged.load());
    // The first take cleared the flag, so there is nothing new to hand over.
    EXPECT_FALSE (scale.takeQuantiseTable (engineCopy, false));
}

TEST (ScaleData, engineKeepsItsCopyWhileTheLockIsBusy)
{
    ScaleData scale;
    juce::ValueTree param ("param");
    setKeys (param, scale, { 0 });
    scale.setParamTree (param);
    scale.rebuildQuantiseTable();

    ScaleData::QuantiseTable engineCopy {};
    bool copied = true;
    {
        const juce::ScopedLock sl (scale.tableLock);
        // The lock can be entered again by the thread that holds it, so the attempt has to come
        // from another thread. Joining while the lock is held also shows that takeQuantiseTable
        // does not wait for it: if it did, the test would hang.
        std::thread audio ([&] { copied = scale.takeQuantiseTable (engineCopy, false); });
        audio.join();
    }

    EXPECT_FALSE (copied);
    // The flag survives the failed attempt, so the next call still delivers the table.
    EXPECT_TRUE (scale.tableChanged.load());
    EXPECT_TRUE (scale.takeQuantiseTable (engineCopy, false));
    EXPECT_EQ (engineCopy[6], 12);
}

TEST (ScaleData, keyChangesRebuildOnTheTimerNotAtOnce)
{
    ScaleData scale;
    scale.buildParameterIndex();
    juce::ValueTree param ("param");
    setKeys (param, scale, { 0 });
    scale.setParamTree (param);

    // The first rebuild follows the attachment of the tree.
    ASSERT_EVENTUALLY (scale.tableChanged.load()) << "the model's timer rebuilt the table";
    ScaleData::QuantiseTable engineCopy {};
    // Taking the table clears the flag, without which the check for "nothing rebuilt yet" below
    // could not pass.
    ASSERT_TRUE (scale.takeQuantiseTable (engineCopy, false));

    setKeys (param, scale, { 0, 4 });
    for (int c : { 0, 4, 7 })
        scale.setParameter (scale.keyFlagIds[(size_t) c].toString(), 1.0f);

    EXPECT_FALSE (scale.tableChanged.load()); // debounced: nothing rebuilt yet
    ASSERT_EVENTUALLY (scale.tableChanged.load()) << "the model's timer rebuilt the table";
    ASSERT_TRUE (scale.takeQuantiseTable (engineCopy, false));
    EXPECT_EQ (engineCopy[2], 4); // tie between 0 and 4 goes up
}

TEST (ScaleData, settersByNameAndNoteNames)
{
    ScaleData scale;
    scale.buildParameterIndex();
    juce::ValueTree param ("param");
    setKeys (param, scale, { 0, 2, 4, 5, 7, 9, 11 });
    scale.setParamTree (param);
    // Rebuilding directly makes the table ready for getNoteName without waiting for the timer.
    scale.rebuildQuantiseTable();

    scale.setParameter ("p8_scale_pwr", 0.0f);
    for (int note = 0; note <= 12; ++note)
        EXPECT_EQ (scale.getNoteName (note), keyNames[note % 12]);

    scale.setParameter ("p8_scale_pwr", 1.0f);
    // The root is cut to a whole number, 2.7 to 2. Target numbers in the names start at 1, so
    // "p8_scaletar3" switches targetUnits[2], and the unknown name leaves the values checked below
    // alone.
    scale.setParameter ("p8_scale_root", 2.7f);
    scale.setParameter ("p8_scaletar3", 0.2f);
    scale.setParameter ("p8_unknown", 1.0f);
    EXPECT_EQ ((int) scale.root, 2);
    EXPECT_FALSE (scale.targetUnits[2]);
    EXPECT_TRUE (scale.targetUnits[0]);

    // Root 2 makes the scale D major. Without the shift, note 0 is taken relative to the root: -2
    // is class 10, which moves to 11, and adding 2 back gives 13, or C#. With the shift, the note
    // goes through the table first and the root is added after: 0 stays 0 and becomes 2, D.
    const int rootShiftOff[] { 1, 1, 2, 4, 4, 6, 6, 7, 9, 9, 11, 11, 1 };
    const int rootShiftOn[] { 2, 4, 4, 6, 6, 7, 9, 9, 11, 11, 1, 1, 2 };

    for (int note = 0; note <= 12; ++note)
        EXPECT_EQ (scale.getNoteName (note), keyNames[rootShiftOff[note]]) << note;

    scale.setParameter ("p8_scale_rootshift", 1.0f);
    for (int note = 0; note <= 12; ++note)
        EXPECT_EQ (scale.getNoteName (note), keyNames[rootShiftOn[note]]) << note;

    EXPECT_EQ (scale.getNoteName (-5), scale.getNoteName (7)); // negative notes stay in the table
}

TEST (ScaleData, resetKeepsTheEngineCopyUntilTheRebuild)
{
    ScaleData scale;
    juce::ValueTree param ("param");
    setKeys (param, scale, { 0 });
    scale.setParamTree (param);
    scale.rebuildQuantiseTable();
    ScaleData::QuantiseTable engineCopy {};
    ASSERT_TRUE (scale.takeQuantiseTable (engineCopy, false));

    scale.resetToDefaults();
    EXPECT_TRUE (scale.scaleOn);
    // The reset raises no flag, so the engine goes on with the table it took, while the model's
    // own table already maps 3 to 3 instead of 0.
    EXPECT_FALSE (scale.tableChanged.load());
    EXPECT_EQ (scale.quantiseTable[3], 3);
}

TEST (ChordData, settersConvertOneBasedValues)
{
    ChordData chords;
    chords.buildParameterIndex();

    // Types count from 1 in the parameter and from 0 in the slot, so 5 is stored as 4. Values
    // below 1, such as 0.9 or -2, end at 0.
    chords.setParameter ("p9_chord_type3", 1.0f);
    EXPECT_EQ ((int) chords.chordSlots[2].chordType, 0);
    chords.setParameter ("p9_chord_type3", 5.0f);
    EXPECT_EQ ((int) chords.chordSlots[2].chordType, 4);
    chords.setParameter ("p9_chord_type3", 0.9f);
    EXPECT_EQ ((int) chords.chordSlots[2].chordType, 0);
    chords.setParameter ("p9_chord_type3", -2.0f);
    EXPECT_EQ ((int) chords.chordSlots[2].chordType, 0);

    // Custom notes also drop by one but are not held at 0: 0 becomes -1. A value far below the
    // int32 range stops at its minimum and does not wrap round.
    chords.setParameter ("p9_chord4_cn2", 0.0f);
    EXPECT_EQ ((int) chords.chordSlots[3].customNotes[1], -1);
    chords.setParameter ("p9_chord4_cn2", 61.0f);
    EXPECT_EQ ((int) chords.chordSlots[3].customNotes[1], 60);
    chords.setParameter ("p9_chord4_cn2", -1.0e30f);
    EXPECT_EQ ((int) chords.chordSlots[3].customNotes[1], std::numeric_limits<int32_t>::min());

    // A target is on only above 0.5; exactly 0.5 is still off.
    chords.setParameter ("p9_chordtar2", 0.5f);
    EXPECT_FALSE (chords.targetUnits[1]);
    chords.setParameter ("p9_chordtar2", 0.51f);
    EXPECT_TRUE (chords.targetUnits[1]);

    // The two-digit number 12 has to be matched as a whole and leads to index 11, not to slot 1 or
    // 2.
    chords.setParameter ("p9_chord_inv12", 3.0f);
    chords.setParameter ("p9_chord_custom12", 1.0f);
    chords.setParameter ("p9_chord_root12", 4.0f);
    EXPECT_EQ ((int) chords.chordSlots[11].inversion, 2);
    EXPECT_EQ ((int) chords.chordSlots[11].chordRoot, 3);
    EXPECT_TRUE (chords.chordSlots[11].custom);

    chords.setParameter ("p9_chord_pwr", 1.0f);
    EXPECT_TRUE (chords.chordOn);
    EXPECT_EQ (chords.slotNames[12], "Chrd 1");
}

TEST (MacroData, namedMacroAndUnknownNamesWriteMacroOne)
{
    MacroData macros;
    macros.buildParameterIndex();

    macros.setParameter ("p7_macro8", 0.25f);
    EXPECT_EQ ((float) macros.macroValues[7], 0.25f);
    // There is no ninth macro, and the name falls back to the first one instead of being ignored.
    macros.setParameter ("p7_macro9", 0.75f);
    EXPECT_EQ ((float) macros.macroValues[0], 0.75f);
}

TEST (RateCurve, endsAndCloseToTheExponential)
{
    EXPECT_DOUBLE_EQ (mapRateCurve (0.0), 0.0);
    EXPECT_NEAR (mapRateCurve (1.0), 0.99896, 1.0e-5); // the rational approximation, not exactly 1

    // The reference runs from 0 at x = 0 to 1 at x = 1, with about 0.183 at 0.5. The tolerance of
    // 0.0011 just covers the gap of 0.00104 at the upper end. Adding up 0.05 may miss 1.0 by
    // rounding, so that end has its own check above.
    for (double x = 0.0; x <= 1.0; x += 0.05)
        EXPECT_NEAR (mapRateCurve (x), (std::pow (20.0, x) - 1.0) / 19.0, 1.1e-3) << x;
}

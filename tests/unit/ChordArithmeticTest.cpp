// The chord editor's operations on its five note boxes (item indices: 0 "-", note + 1, -1 none).
#include "gui/foundation/NameTables.h"
#include "gui/unbuilt/ChordArithmetic.h"

#include <gtest/gtest.h>

namespace
{
using chords::Boxes;

constexpr int none = -1;
constexpr int dash = 0;

// Turns a MIDI note into its item index: n (60) is 61, and notes 0 to 127 give items 1 to 128,
// which leaves 0 free for the dash.
constexpr int n (int note) { return note + 1; }

// Compares the text, not the pointers. A name that matches no type gives -1, which generate
// answers with five dashes, so a misspelled type fails the cases that expect notes.
int chordIndexNamed (const char* name)
{
    for (size_t i = 0; i < chords::chordTypes().size(); ++i)
        if (juce::String (chords::chordTypes()[i].name) == name)
            return (int) i;

    return -1;
}
} // namespace

TEST (ChordArithmetic, GenerateBuildsTheTypeOnRootAndOctaveKeepingNotesInRange)
{
    struct Case
    {
        const char* what;
        int root, octave;
        const char* type;
        Boxes expected;
    };

    // The lowest note is root + 12 * octave: B in octave 9 is 11 + 108 = 119, and adding 11 and 14
    // passes 127. An unselected root or octave counts as -1, so none in octave 0 starts at -1 and
    // a major chord gives -1, 3 and 6. A note out of range leaves a dash in its own box; later
    // notes do not move up.
    const Case cases[] = {
        { "C, octave item 5, major 9th", 0, 5, "Major 9th", { n (60), n (64), n (67), n (71), n (74) } },
        { "B, octave item 9: 130 and 133 left out", 11, 9, "Major 9th", { n (119), n (123), n (126), dash, dash } },
        { "three-note type", 0, 5, "Minor", { n (60), n (63), n (67), dash, dash } },
        { "the type spelled as shown", 2, 4, "Argumented", { n (50), n (54), n (58), dash, dash } },
        { "no root and no octave: no negative note", none, none, "Major", { dash, dash, dash, dash, dash } },
        { "no root in octave 0: only notes from 0", none, 0, "Major", { dash, n (3), n (6), dash, dash } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (chords::generate (c.root, c.octave, chordIndexNamed (c.type)), c.expected) << c.what;

    // Index 20 has to lie past the end of the table, so a table grown to include it needs another
    // value here.
    for (const int outside : { -1, 20, 1000 })
        EXPECT_EQ (chords::generate (0, 5, outside), (Boxes { dash, dash, dash, dash, dash })) << outside;
}

TEST (ChordArithmetic, TransposeWrapsRoundTheNoteRangeAndLeavesEmptyBoxes)
{
    struct Case
    {
        Boxes before;
        int shift;
        Boxes after;
    };

    // The wrap is modulo 128 on notes, not on item indices: 5 - 12 = -7 becomes 121, and 120 + 12
    // = 132 becomes 4. Dash and none pass through unshifted.
    const Case cases[] = {
        { { n (127), dash, none, dash, dash }, 1, { n (0), dash, none, dash, dash } },
        { { n (0), n (60), dash, dash, dash }, -1, { n (127), n (59), dash, dash, dash } },
        { { n (5), dash, dash, dash, dash }, -12, { n (121), dash, dash, dash, dash } },
        { { n (120), n (60), dash, dash, n (4) }, 12, { n (4), n (72), dash, dash, n (16) } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (chords::transpose (c.before, c.shift), c.after) << c.shift;
}

TEST (ChordArithmetic, SortPutsNotesAscendingWithEmptyBoxesLastAndUnselectedFirst)
{
    EXPECT_EQ (chords::sort ({ n (67), dash, n (60), n (64), dash }), (Boxes { n (60), n (64), n (67), dash, dash }));
    EXPECT_EQ (chords::sort ({ dash, n (67), none, n (60), dash }), (Boxes { none, n (60), n (67), dash, dash }));
}

TEST (ChordArithmetic, RootInversionRaisesTheLowestNoteUnlessItWouldLeaveTheRange)
{
    EXPECT_EQ (chords::rootInversion ({ n (60), n (64), n (67), dash, dash }), (Boxes { n (64), n (67), n (72), dash, dash }));
    // The lowest note is found wherever it stands, here in the third box, and the result comes
    // back sorted with the unselected box turned into a dash.
    EXPECT_EQ (chords::rootInversion ({ n (67), none, n (60), dash, n (64) }), (Boxes { n (64), n (67), n (72), dash, dash }));
    EXPECT_EQ (chords::rootInversion ({ n (115), n (120), dash, dash, dash }), (Boxes { n (120), n (127), dash, dash, dash }));

    // No result comes back for a single note, for a lowest note that would pass 127 (116 + 12 =
    // 128), or without notes.
    EXPECT_FALSE (chords::rootInversion ({ n (60), dash, dash, dash, dash }));
    EXPECT_FALSE (chords::rootInversion ({ n (116), n (120), dash, dash, dash }));
    EXPECT_FALSE (chords::rootInversion ({ none, none, none, none, none }));
}

TEST (ChordArithmetic, EveryNoteLightsItsKeyOnTheWholeKeyboard)
{
    struct Case
    {
        int note;
        bool white;
        int index;
    };

    // White and black keys are counted separately, seven and five to an octave. Note 127 is the G
    // of the eleventh octave: 10 * 7 + 4 = 74. Note 126 is the F# below it: 10 * 5 + 2 = 52.
    for (const auto& c : { Case { 127, true, 74 }, Case { 126, false, 52 }, Case { 0, true, 0 }, Case { 1, false, 0 },
                           Case { 61, false, 25 }, Case { 71, true, 41 } })
    {
        const auto key = chords::keyOfNote (c.note);
        EXPECT_EQ (key.white, c.white) << c.note;
        EXPECT_EQ (key.index, c.index) << c.note;
    }
}

TEST (ChordArithmetic, ChordTypesHaveTheNamesTablesIntervals)
{
    const juce::SharedResourcePointer<NameTables> names;

    // Both tables are read by the same index, so a type added or moved in one must change in the
    // other too.
    for (int i = 0; i < chords::numChordTypes; ++i)
        EXPECT_EQ (chords::chordTypes()[(size_t) i].intervals, names->getChordIntervals (i)) << i;
}

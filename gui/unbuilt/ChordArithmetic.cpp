/*
 * Computes chords on five boxes of item indices, where an index is the note plus one. The
 * functions keep no state between calls: each takes its boxes by reference and returns a new set,
 * so the caller decides whether to use the result. Boxes holding 0 or -1 carry no note and are
 * told apart from notes by holdsNote.
 */
#include "gui/unbuilt/ChordArithmetic.h"

#include <algorithm>

namespace chords
{
namespace
{
constexpr int numNotes = 128;
constexpr int notesPerOctave = 12;
constexpr int whiteKeysPerOctave = 7;
constexpr int blackKeysPerOctave = 5;
// Sorts "-" after every note.
constexpr int noNoteSortKey = 500;

bool holdsNote (int index) { return index >= 1; }
int noteOf (int index) { return index - 1; }
int indexOf (int note) { return note + 1; }

Boxes emptyBoxes()
{
    Boxes boxes;
    boxes.fill (0);
    return boxes;
}
} // namespace

// A chord is chosen by its place in this table, so reordering the rows changes what an index
// passed to generate means. The table is built on the first call.
const std::array<ChordType, numChordTypes>& chordTypes()
{
    static const std::array<ChordType, numChordTypes> table { {
        { "Major", { 0, 4, 7 } },
        { "Major 6th", { 0, 4, 7, 9 } },
        { "Major 7th", { 0, 4, 7, 11 } },
        { "Major 9th", { 0, 4, 7, 11, 14 } },
        { "Minor", { 0, 3, 7 } },
        { "Minor 6th", { 0, 3, 7, 9 } },
        { "Minor 7th", { 0, 3, 7, 10 } },
        { "Minor 9th", { 0, 3, 7, 10, 14 } },
        { "7th", { 0, 4, 7, 10 } },
        { "9th", { 0, 4, 7, 10, 14 } },
        { "add9", { 0, 4, 7, 14 } },
        { "madd9", { 0, 3, 7, 14 } },
        { "7-5", { 0, 4, 6, 10 } },
        { "sus4", { 0, 5, 7 } },
        { "7sus4", { 0, 5, 7, 10 } },
        { "sus2", { 0, 2, 7 } },
        { "7sus2", { 0, 2, 7, 10 } },
        { "Diminished", { 0, 3, 6 } },
        { "Diminished 7th", { 0, 3, 6, 9 } },
        { "Argumented", { 0, 4, 8 } },
    } };
    return table;
}

// Example: root 0, octave 5, type 0 gives notes 60, 64, 67 and so boxes 61, 65, 68, 0, 0. Each
// note keeps the box of its interval: in octave 10 a Major 7th loses 131 and leaves box 4 empty,
// without wrapping the note.
Boxes generate (int rootIndex, int octaveIndex, int chordIndex)
{
    auto boxes = emptyBoxes();

    if (chordIndex < 0 || chordIndex >= numChordTypes)
        return boxes;

    const auto& intervals = chordTypes()[(size_t) chordIndex].intervals;

    for (size_t i = 0; i < intervals.size() && i < boxes.size(); ++i)
    {
        const int note = notesPerOctave * octaveIndex + intervals[i] + rootIndex;

        // With no root or octave chosen a note can fall below 0: such notes are left out too.
        if (note >= 0 && note < numNotes)
            boxes[i] = indexOf (note);
    }

    return boxes;
}

Boxes transpose (const Boxes& boxes, int shift)
{
    auto moved = boxes;

    for (auto& index : moved)
        if (holdsNote (index))
            index = indexOf (((noteOf (index) + shift) % numNotes + numNotes) % numNotes);

    return moved;
}

// Empty boxes borrow a key above the highest index, 128, and get their 0 back afterwards: { 0, 65,
// -1, 61, 0 } becomes { -1, 61, 65, 0, 0 }.
Boxes sort (const Boxes& boxes)
{
    auto keys = boxes;

    for (auto& index : keys)
        if (index == 0)
            index = noNoteSortKey;

    std::sort (keys.begin(), keys.end());

    for (auto& index : keys)
        if (index == noNoteSortKey)
            index = 0;

    return keys;
}

std::optional<Boxes> rootInversion (const Boxes& boxes)
{
    std::vector<int> notes;

    for (const int index : boxes)
        if (holdsNote (index))
            notes.push_back (noteOf (index));

    if (notes.size() < 2)
        return std::nullopt;

    std::sort (notes.begin(), notes.end());

    // A lowest note of 115 can still rise to 127; from 116 on there is no inversion.
    if (notes.front() + notesPerOctave >= numNotes)
        return std::nullopt;

    notes.front() += notesPerOctave;
    // The raised note may land between others, so a second sort is needed: 60, 64, 67, 74 becomes
    // 64, 67, 72, 74.
    std::sort (notes.begin(), notes.end());

    auto inverted = emptyBoxes();

    for (size_t i = 0; i < notes.size(); ++i)
        inverted[i] = indexOf (notes[i]);

    return inverted;
}

// Needs a note of 0 or more. Note 61 is octave 5, pitch class 1: black key 5 * 5 + 0 = 25. Note
// 127 is white key 7 * 10 + 4 = 74, the last of the 75.
Key keyOfNote (int note)
{
    // Per pitch class: white or black, and its place among the keys of that colour in an octave.
    static constexpr std::array<bool, notesPerOctave> isWhite { true, false, true, false, true, true,
                                                                false, true, false, true, false, true };
    static constexpr std::array<int, notesPerOctave> position { 0, 0, 1, 1, 2, 3, 2, 4, 3, 5, 4, 6 };

    const int octave = note / notesPerOctave;
    const auto pitchClass = (size_t) (note % notesPerOctave);

    if (isWhite[pitchClass])
        return { true, whiteKeysPerOctave * octave + position[pitchClass] };

    return { false, blackKeysPerOctave * octave + position[pitchClass] };
}
} // namespace chords

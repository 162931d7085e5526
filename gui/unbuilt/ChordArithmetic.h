#pragma once

#include <array>
#include <optional>
#include <vector>

// What the chord editor does to its five note boxes, on their item indices: 0 "-" (no note),
// n + 1 note n (0..127), -1 nothing selected.
namespace chords
{
constexpr int numBoxes = 5;
constexpr int numChordTypes = 20;
using Boxes = std::array<int, numBoxes>;

struct ChordType
{
    const char* name;
    std::vector<int> intervals;
};

// The generator's chord types, long names as shown, intervals above the root.
const std::array<ChordType, numChordTypes>& chordTypes();

// The chord of type `chordIndex` on root `rootIndex` (pitch class) in octave `octaveIndex`
// (notes 12 x octave ...): only notes 0..127 are placed, the other boxes hold "-". A type outside
// the table gives five "-".
Boxes generate (int rootIndex, int octaveIndex, int chordIndex);

// Every note moved by `shift` semitones, wrapping round 0..127; boxes without a note unchanged.
Boxes transpose (const Boxes& boxes, int shift);

// Notes ascending, "-" last; boxes with nothing selected first.
Boxes sort (const Boxes& boxes);

// The lowest note an octave up and the notes ascending, "-" after them; nothing (no change) with
// fewer than two notes or when the lowest would pass 127.
std::optional<Boxes> rootInversion (const Boxes& boxes);

// The key that shows a note on a keyboard of 75 white and 53 black keys, lowest first.
struct Key
{
    bool white;
    int index;
};
Key keyOfNote (int note);
} // namespace chords

#pragma once

#include "engine/FixedList.h"

#include <cstdint>

// One generated note, from the pitch engine to the note output, and while it sounds.
struct NoteEvent
{
    int32_t note = -1;          // 0..127; -1 = cancelled (no note-on)
    int32_t remaining = 0;      // samples from the start of the current block until the note-off
    bool hold = false;          // slurred: no count-down; ends by a tie or when its unit is off
    int32_t onset = 0;          // sample of the note-on in its block
    float velocity = 0.0f;      // 0..1
    int32_t channel = 1;        // 1..16
    int32_t unitNumber = 1;     // index of the sounding-note list, 0..4
    bool tiePending = false;    // a following note has ended the hold
    int32_t tiedRemaining = 0;  // remaining length to take when the tie resolves
    bool merged = false;        // continues a held note of the same pitch: no note-on
};

// A step makes at most five notes (the largest chord); a unit rarely has more than ten sounding.
using NewNoteList = FixedList<NoteEvent, 8>;
using SoundingNoteList = FixedList<NoteEvent, 64>;

constexpr int numNoteUnits = 5;

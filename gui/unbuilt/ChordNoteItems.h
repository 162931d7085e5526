#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The item list of the chord's note boxes: "-" (id 1, no note), then the notes 0..127 (id note + 2)
// in eleven octave sub-menus named as the host counts octaves. Item index 0 is "-", index n + 1
// note n, -1 nothing selected.
namespace chordnotes
{
constexpr int numNotes = 128;
constexpr int numOctaves = 11;
constexpr int noNoteId = 1;
constexpr int firstNoteId = 2;
constexpr int noNoteIndex = 0;
constexpr int nothingSelected = -1;

// The number of the lowest octave: -1 for Pro Tools, SONAR, Cakewalk and REAPER, 0 for FL Studio,
// -2 for other hosts.
int octaveBase();

// "+3" above 0, "0" and "-2" otherwise.
juce::String octaveName (int octaveNumber);
// The names of the eleven octave sub-menus, lowest first.
juce::StringArray octaveNames (int base);
// "-C2", "C3", "G8" for base -2.
juce::String noteText (int note, int base);

// Fills the box's list (it is cleared first); the selection is left empty.
void fillNoteMenu (juce::ComboBox& box, int base);
} // namespace chordnotes

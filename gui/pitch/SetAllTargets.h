#pragma once

#include <juce_data_structures/juce_data_structures.h>

// The step fields that set-all, the dice and the shift arrows of a unit panel share, by number:
// menu index t = 0..7 ("Note" .. "All"), value editor t (editor 7 is the relative note, shown in
// place of editor 0 in relative mode), dice unit t + 1. The GUI keys live in "maintree" under the
// panel id: the kind's GUI prefix and the unit number.
namespace setall
{
constexpr int numMenuTargets = 8;
constexpr int allTarget = 7;
constexpr int numValueEditors = 8;
constexpr int noteEditor = 0;
constexpr int relativeNoteEditor = 7;
constexpr int numDiceUnits = 7;

struct ValueEditorRange
{
    double minimum, maximum, defaultValue;
};

const juce::StringArray& menuTexts();
ValueEditorRange valueEditorRange (int editor);
// The value as value editor `editor` shows it ("C", "-2 oct", "64", "On", "+12 st").
juce::String valueText (int editor, double value);

// The panel id of a unit: "c_pchsq1" for the first pitch unit (kinds 0..3; others read as 0).
juce::String panelId (int unitKind, int unitIndex);
juce::Identifier targetKey (int unitKind, int unitIndex);
// Last applied value of target t (0..7), stored under t + 1.
juce::Identifier valueKey (int unitKind, int unitIndex, int target);
// Range and lock of dice unit k (1..7).
juce::Identifier rangeKey (int unitKind, int unitIndex, int diceNumber);
juce::Identifier lockKey (int unitKind, int unitIndex, int diceNumber);
// The palette role of the unit kind's colour (36 pitch, 37 parameter, 38 CC, 40 octave/transpose).
int unitColourRole (int unitKind);
} // namespace setall

/*
 * Supplies the lookup data for set-all editing: value ranges, display texts, state property names
 * and colour roles. Editors are chosen by index and units by kind, and both are forced into range
 * before a table is read. The property names share the prefix built by panelId, so changing it
 * renames the keys of targets, values, ranges and locks together.
 */
#include "gui/pitch/SetAllTargets.h"

#include "core/SafeConvert.h"

#include <array>
#include <cmath>

namespace setall
{
namespace
{
// The row order is the editor index that valueText switches on. Each row holds the lowest, highest
// and default value.
const std::array<ValueEditorRange, numValueEditors> editorRanges { {
    { 0.0, 12.0, 0.0 },   // note
    { 0.0, 4.0, 2.0 },    // octave
    { 0.0, 127.0, 100.0 }, // velocity
    { 0.0, 100.0, 50.0 }, // gate
    { 0.0, 100.0, 100.0 }, // probability
    { 0.0, 1.0, 0.0 },    // slur
    { 0.0, 1.0, 1.0 },    // on/off
    { -12.0, 12.0, 0.0 }, // relative note
} };

// Thirteen names, because the note range 0 to 12 includes the C an octave up.
const std::array<const char*, 13> noteNames { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B", "C" };
const std::array<const char*, 4> kindPrefixes { "c_pchsq", "c_prmsq", "c_ccsq", "c_octsq" };
const std::array<int, 4> kindColourRoles { 36, 37, 38, 40 };

int validKind (int unitKind)
{
    // An unknown kind falls back to kind 0 and so shares its prefix and colour role.
    return juce::isPositiveAndBelow (unitKind, (int) kindPrefixes.size()) ? unitKind : 0;
}

juce::String signedText (int n)
{
    return n > 0 ? "+" + juce::String (n) : juce::String (n);
}

int wholeFloor (double value)
{
    return nq::truncateToInt (std::floor (value));
}
} // namespace

const juce::StringArray& menuTexts()
{
    // Index 7 is "All" here, but the relative note in editorRanges and valueText.
    static const juce::StringArray texts { "Note", "Oct", "Velo", "Gate", "Prob", "Slur", "OnOff", "All" };
    return texts;
}

ValueEditorRange valueEditorRange (int editor)
{
    return editorRanges[(size_t) juce::jlimit (0, numValueEditors - 1, editor)];
}

juce::String valueText (int editor, double value)
{
    switch (editor)
    {
        case 0: return noteNames[(size_t) juce::jlimit (0, (int) noteNames.size() - 1, wholeFloor (value))];
        // The stored octave is offset by 2: 0 reads "-2 oct", 2 reads "0 oct" and 3 reads "+1
        // oct".
        case 1: return signedText (wholeFloor (value - 2.0)) + " oct";
        case 5:
        case 6: return value > 0.0 ? "On" : "Off";
        // Truncates towards zero, unlike the floor used above: -3.5 reads "-3 st".
        case 7: return signedText (nq::truncateToInt (value)) + " st";
        default: return juce::String (wholeFloor (value));
    }
}

juce::String panelId (int unitKind, int unitIndex)
{
    // Indices count from 0 but names from 1, so kind 0, unit 0 gives "c_pchsq1".
    return kindPrefixes[(size_t) validKind (unitKind)] + juce::String (unitIndex + 1);
}

juce::Identifier targetKey (int unitKind, int unitIndex)
{
    return panelId (unitKind, unitIndex) + "_setall_tar";
}

juce::Identifier valueKey (int unitKind, int unitIndex, int target)
{
    // The target is also numbered from 1: target 0 of that unit gives "c_pchsq1_setall_val1".
    return panelId (unitKind, unitIndex) + "_setall_val" + juce::String (target + 1);
}

juce::Identifier rangeKey (int unitKind, int unitIndex, int diceNumber)
{
    // Unlike the target in valueKey, diceNumber is used as given, with nothing added.
    return panelId (unitKind, unitIndex) + "_rndrng" + juce::String (diceNumber);
}

juce::Identifier lockKey (int unitKind, int unitIndex, int diceNumber)
{
    return panelId (unitKind, unitIndex) + "_prmlck" + juce::String (diceNumber);
}

int unitColourRole (int unitKind)
{
    return kindColourRoles[(size_t) validKind (unitKind)];
}
} // namespace setall

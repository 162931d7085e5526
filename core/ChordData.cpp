/*
 * Stores the chord settings that arrive from the host as named float values. buildParameterIndex
 * gives each key a number in a fixed order, and setParameter turns that number back into the chord
 * switch, a target unit, or a slot and a field within it. The enums at the top describe the same
 * layout, so they and the registration order have to change together. The index has to be built
 * before setParameter can find a name.
 */
#include "core/ChordData.h"

#include "core/SafeConvert.h"

#include <limits>

namespace
{
enum ChordIndex
{
    pwrIndex = 1,
    targetFirst = 2,
    slotFirst = targetFirst + ChordData::numTargetUnits
};

// Type, root, inversion, custom switch, then the custom notes.
enum SlotField
{
    typeField,
    rootField,
    inversionField,
    customField,
    firstCustomNoteField,
    // Four settings plus five custom notes make 9 indices per slot.
    slotWidth = firstCustomNoteField + ChordSlot::numCustomNotes
};

// Values arrive 1-based; stored one lower (saturating, so the lowest int stays representable).
int32_t oneLower (float value) noexcept
{
    const auto x = (int64_t) nq::truncateToInt (value) - 1;
    return (int32_t) juce::jmax<int64_t> (std::numeric_limits<int32_t>::min(), x);
}
} // namespace

ChordData::ChordData()
{
    for (int n = 0; n < numSlots; ++n)
        slotNames[(size_t) n] = "Chrd " + juce::String (n + 1);

    // The extra last entry repeats the first name, so index 12 reads "Chrd 1" like index 0.
    slotNames[numSlots] = slotNames[0];
}

void ChordData::buildParameterIndex()
{
    ParameterIndexBuilder builder (parameterIndex, {}, {});
    builder.addKey ("p9_chord_pwr");

    for (int n = 1; n <= numTargetUnits; ++n)
        builder.addKey ("p9_chordtar" + juce::String (n));

    for (int n = 1; n <= numSlots; ++n)
    {
        const juce::String slot (n);

        // The order of these four keys, followed by the custom notes, must match SlotField.
        for (auto field : { "p9_chord_type", "p9_chord_root", "p9_chord_inv", "p9_chord_custom" })
            builder.addKey (field + slot);

        for (int m = 1; m <= ChordSlot::numCustomNotes; ++m)
            builder.addKey ("p9_chord" + slot + "_cn" + juce::String (m));
    }
}

void ChordData::setParameter (const juce::String& name, float value)
{
    const int index = parameterIndex.indexOf (name);

    if (index == pwrIndex)
        chordOn = nq::isSwitchOn (value);
    else if (index >= targetFirst && index < slotFirst)
        targetUnits[(size_t) (index - targetFirst)] = nq::isSwitchOn (value);
    else if (index >= slotFirst)
        setSlotField ((index - slotFirst) / slotWidth, (index - slotFirst) % slotWidth, value);
}

void ChordData::setSlotField (int slot, int field, float value)
{
    if (! juce::isPositiveAndBelow (slot, numSlots))
        return;

    auto& chord = chordSlots[(size_t) slot];

    switch (field)
    {
        // Type, root and inversion stop at 0, so host values 0 and 1 both store 0. Custom notes
        // have no such floor and can go negative.
        case typeField:        chord.chordType = juce::jmax (0, oneLower (value)); break;
        case rootField:        chord.chordRoot = juce::jmax (0, oneLower (value)); break;
        case inversionField:   chord.inversion = juce::jmax (0, oneLower (value)); break;
        case customField:      chord.custom = nq::isSwitchOn (value); break;
        default:               chord.customNotes[(size_t) (field - firstCustomNoteField)] = oneLower (value); break;
    }
}

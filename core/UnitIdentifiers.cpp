/*
 * Translates between unit numbers, kind and index pairs, flat indexes and the text ids built from
 * them. Key prefixes write kind and unit index 1-based, while the arguments count from 0. Numbers
 * run in fours through the first three kinds; kind 3 has a single unit, and kind 4 follows it.
 */
#include "core/UnitIdentifiers.h"

namespace units
{
namespace
{
constexpr int octTpKind = 3;
constexpr int rackKind = 4;

} // namespace

KindAndIndex kindOfUnitNumber (int unitNumber) noexcept
{
    const int i = unitNumber - 1;

    // Unit 7 gives i = 6, so kind 1, index 2; unit 15 gives i = 14, so kind 4, index 1.
    if (i < 12) return { i / 4, i % 4 };
    if (i == 12) return { octTpKind, 0 };
    return { rackKind, i - 13 };
}

juce::String kindId (int kind)
{
    static const char* const ids[] = { "ptchsq", "prmsq", "ccsq", "octtpsq", "ccrack" };
    return juce::isPositiveAndBelow (kind, numKinds) ? ids[kind] : "";
}

juce::String unitId (int kind, int unitIndex)
{
    // Kind 3 has one unit, so its id carries no number.
    return kind == octTpKind ? kindId (kind) : kindId (kind) + juce::String (unitIndex + 1);
}

juce::String keyPrefix (int kind, int unitIndex)
{
    return "p" + juce::String (kind + 1) + "m" + juce::String (kind + 1) + juce::String (unitIndex + 1) + "_";
}

juce::String modulationTreeId (int kind, int unitIndex)
{
    return unitId (kind, unitIndex) + "mod";
}

juce::String modulatorPrefix (int kind, int unitIndex, int modulator)
{
    return "p6m" + juce::String (kind + 1) + juce::String (unitIndex + 1) + juce::String (modulator) + "_";
}

int flatIndex (int kind, int unitIndex) noexcept
{
    // Kind 4 starts at 13 because kind 3 fills only slot 12: kind 4, index 1 gives 14.
    const int index = kind <= octTpKind ? kind * 4 + unitIndex : 13 + unitIndex;
    return juce::jlimit (0, numUnits - 1, index);
}

juce::String snapshotId (int unitNumber)
{
    if (unitNumber < 1 || unitNumber > numUnits)
        return {};

    const auto where = kindOfUnitNumber (unitNumber);
    return keyPrefix (where.kind, where.unitIndex) + "snp";
}

SnapshotUnitTable makeSnapshotUnitTable()
{
    SnapshotUnitTable table;

    for (int unitNumber = 1; unitNumber <= numUnits; ++unitNumber)
        table[snapshotId (unitNumber)] = unitNumber;

    return table;
}

int unitOfSnapshotId (const SnapshotUnitTable& table, const juce::String& id) noexcept
{
    const auto found = table.find (id);
    return found != table.end() ? found->second : 0;
}
} // namespace units

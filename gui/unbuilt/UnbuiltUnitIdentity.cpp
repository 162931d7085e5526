/*
 * Turns a unit kind and index into the unit's numbers, colours, keys and captions by looking them
 * up in one table.
 */
#include "gui/unbuilt/UnbuiltUnitIdentity.h"

#include "core/UnitIdentifiers.h"

namespace
{
struct KindRow
{
    int units, firstUnitNumber, colourRole, shadeIndex;
    const char* guiStem;
    const char* pageStem;
    const char* shortCaption;
    const char* longCaption;
};

const KindRow& rowOf (int kind)
{
    // The order must follow the kind constants, since kind 1 reads the first row. The unit numbers
    // run on without gaps: 5 to 8, 9 to 12, 13, then 14 and 15.
    static const KindRow rows[] = {
        { 4, 5, 37, 1, "p2_prmsq", "c_prmsq", "Prm-SEQ ", "Param Sequencer " },
        { 4, 9, 38, 2, "p3_ccsq", "c_ccsq", "CC-SEQ ", "CC Sequencer " },
        { 1, 13, 40, 4, "c_octsq", "c_octsq", "Oct/TP-SEQ", "Global Oct/TP Sequencer" },
        { 2, 14, 39, 3, "p5_ccrk", "", "CC-Rack ", "CC Rack " },
    };
    return rows[juce::jlimit (UnbuiltUnitIdentity::parameterKind, UnbuiltUnitIdentity::rackKind, kind) - 1];
}
} // namespace

int UnbuiltUnitIdentity::unitsOfKind (int k) noexcept
{
    return rowOf (k).units;
}

UnbuiltUnitIdentity::UnbuiltUnitIdentity (int k, int index)
    : kind (juce::jlimit (parameterKind, rackKind, k)),
      unitIndex (juce::jlimit (0, unitsOfKind (kind) - 1, index)),
      unitNumber (rowOf (kind).firstUnitNumber + unitIndex),
      colourRole (rowOf (kind).colourRole),
      shadeIndex (rowOf (kind).shadeIndex),
      prefix (units::keyPrefix (kind, unitIndex))
{
    const auto& row = rowOf (kind);
    const bool single = kind == octTpKind;
    // The octave/transpose kind has a single unit, so its ids and captions carry no number.
    const auto number = single ? juce::String() : juce::String (unitIndex + 1);

    guiId = row.guiStem + number;
    // The stored page lives under the key the GUI-state tree is built with.
    pageKey = kind == rackKind ? juce::String() : row.pageStem + number + "_tab";
    shortCaption = row.shortCaption + number;
    longCaption = row.longCaption + number;
}

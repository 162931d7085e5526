#include "core/NqMarlov3AudioProcessor.h"

void NqMarlov3AudioProcessor::copyUnitSnapshotByNumber (int sourceUnit, int destinationUnit, int sourceSnapshot,
                                                        int destinationSnapshot)
{
    const auto isUnitNumber = [] (int number) { return number >= 1 && number <= units::numUnits; };

    if (! isUnitNumber (sourceUnit) || ! isUnitNumber (destinationUnit))
        return;

    const auto source = units::kindOfUnitNumber (sourceUnit);
    const auto destination = units::kindOfUnitNumber (destinationUnit);

    // Both numbers count from the first unit of the source's kind: one of another kind names no
    // unit of it.
    if (destination.kind != source.kind)
        return;

    copyUnitSnapshot (unitModelOfKind (source.kind), lfoData, source.kind, source.unitIndex, destination.unitIndex,
                      sourceSnapshot, destinationSnapshot);
}

void NqMarlov3AudioProcessor::shiftUnitStepsForward (int kind, int unitIndex, int direction)
{
    shiftUnitSteps (kind, unitIndex, direction);
}

/*
 * Follows fixed paths down from a root the caller passes in. JUCE answers a child lookup on an
 * invalid tree with another invalid tree, so the chained calls need no check between steps. The
 * trees returned share their data with the root, so a write through one changes the stored state.
 */
#include "state/StateTreePaths.h"

#include "core/UnitIdentifiers.h"

namespace state
{
juce::Identifier snapshotName (int snapshot)
{
    return "snap" + juce::String (snapshot + 1);
}

juce::ValueTree liveUnitTree (const juce::ValueTree& paramTree, int kind, int unitIndex)
{
    return paramTree.getChildWithName ("seqmain").getChildWithName (units::unitId (kind, unitIndex));
}

juce::ValueTree liveModulationTree (const juce::ValueTree& paramTree, int kind, int unitIndex)
{
    return paramTree.getChildWithName ("modmain").getChildWithName (units::modulationTreeId (kind, unitIndex));
}

juce::ValueTree unitSnapshotContainer (const juce::ValueTree& snapTree, int kind, int unitIndex)
{
    return snapTree.getChildWithName (units::unitId (kind, unitIndex));
}

juce::ValueTree unitDefaultTree (const juce::ValueTree& snapTree, int kind, int unitIndex)
{
    return unitSnapshotContainer (snapTree, kind, unitIndex).getChildWithName ("snapdef");
}

juce::ValueTree storedSnapshotOrDefaults (const juce::ValueTree& unitContainer, int snapshot)
{
    const auto stored = unitContainer.getChildWithName (snapshotName (snapshot));
    // A slot can exist without properties until a snapshot is stored in it, so the test counts
    // properties instead of checking validity. A missing slot also counts 0 and takes the same
    // fallback.
    return stored.getNumProperties() > 0 ? stored : unitContainer.getChildWithName ("snapdef");
}

juce::ValueTree defaultModulatorTree (const juce::ValueTree& snapTree)
{
    return snapTree.getChildWithName ("modsnapmain").getChildWithName ("moddef");
}

juce::ValueTree modulatorSnapshotTree (const juce::ValueTree& snapTree, int kind, int unitIndex, int snapshot)
{
    const auto unitTree = "seqmodtree" + juce::String (units::flatIndex (kind, unitIndex) + 1);
    return snapTree.getChildWithName ("modsnapmain").getChildWithName (unitTree).getChildWithName (snapshotName (snapshot));
}
} // namespace state

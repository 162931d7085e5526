/*
 * Builds the default state trees: the main tree, the live parameter tree and the snapshot tree.
 * The make functions assemble detached trees with the field writers, and buildStateTrees joins
 * them into the members, adds the listener and registers stateTreeLock for the three roots. The
 * child names made here are the ones that snapshot storing and record loading look up, so they
 * must change together.
 */
#include "core/NqParamBase.h"

#include "state/StateTreeLayout.h"
#include "state/TreeEditLock.h"
#include "state/StateTreePaths.h"

namespace
{
// The container holds "snapdef" with the unit's default values, then one empty child per snapshot,
// which gets its properties when that snapshot is stored.
juce::ValueTree makeSnapshotContainer (const juce::ValueTree& unitTree)
{
    juce::ValueTree container (unitTree.getType());
    juce::ValueTree defaults ("snapdef");
    defaults.copyPropertiesFrom (unitTree, nullptr);
    container.appendChild (defaults, nullptr);

    for (int snapshot = 0; snapshot < state::numSnapshots; ++snapshot)
        container.appendChild (juce::ValueTree (state::snapshotName (snapshot)), nullptr);

    return container;
}

juce::ValueTree makeModulationTree (int kind, int unitIndex)
{
    juce::ValueTree tree (units::modulationTreeId (kind, unitIndex));
    // The "tab" key uses number 0 in its prefix, which no modulator has, because
    // writeModulatorFieldsToTree adds 1 to m.
    tree.setProperty (units::modulatorPrefix (kind, unitIndex, 0) + "tab", 0.0, nullptr);

    for (int m = 0; m < state::numModulators; ++m)
    {
        juce::ValueTree modulator ("mod" + juce::String (m + 1));
        state::writeModulatorFieldsToTree (modulator, kind, unitIndex, m);
        tree.appendChild (modulator, nullptr);
    }

    return tree;
}

// unitNumber is the flat index plus 1, the same numbering hasStoredModulators uses. The empty
// "unit1", "unit2" and later children must exist before a store, since storeUnitSnapshot skips
// missing ones.
juce::ValueTree makeModulatorSnapshots (int unitNumber)
{
    juce::ValueTree unitTree ("seqmodtree" + juce::String (unitNumber));

    for (int snapshot = 0; snapshot < state::numSnapshots; ++snapshot)
    {
        juce::ValueTree snapshotTree (state::snapshotName (snapshot));

        for (int m = 1; m <= state::numModulators; ++m)
            snapshotTree.appendChild (juce::ValueTree ("unit" + juce::String (m)), nullptr);

        unitTree.appendChild (snapshotTree, nullptr);
    }

    return unitTree;
}
juce::ValueTree makeUnitTree (int kind, int unitIndex)
{
    juce::ValueTree unitTree (units::unitId (kind, unitIndex));
    const auto prefix = units::keyPrefix (kind, unitIndex);
    unitTree.setProperty (prefix + "page", 0.0, nullptr);
    unitTree.setProperty (prefix + "vgp", 0.0, nullptr);
    state::writeUnitFieldsToTree (unitTree, prefix);
    return unitTree;
}

juce::ValueTree makeSnapshotTree (const juce::ValueTree& unitTree, int kind, int unitIndex)
{
    juce::ValueTree snapTree ("snapmain");
    snapTree.appendChild (makeSnapshotContainer (unitTree), nullptr);

    juce::ValueTree modSnapMain ("modsnapmain");
    juce::ValueTree modulatorDefaults ("moddef");
    // noModulatorPrefix gives bare keys such as "kfr", the form in which modulator snapshots are
    // stored.
    state::writeModulatorFieldsToTree (modulatorDefaults, state::noModulatorPrefix, 0, 0);
    modSnapMain.appendChild (modulatorDefaults, nullptr);
    modSnapMain.appendChild (makeModulatorSnapshots (units::flatIndex (kind, unitIndex) + 1), nullptr);
    snapTree.appendChild (modSnapMain, nullptr);
    return snapTree;
}

// Only the first pitch unit has trees in this edition.
constexpr int builtKind = 0, builtUnitIndex = 0;
} // namespace

juce::ValueTree state::defaultMainTree()
{
    juce::ValueTree tree ("maintree");
    writeMainTreeProperties (tree);
    return tree;
}

juce::ValueTree state::defaultSnapshotTree()
{
    return makeSnapshotTree (makeUnitTree (builtKind, builtUnitIndex), builtKind, builtUnitIndex);
}

void NqParamBase::buildStateTrees()
{
    registerParameterListeners();

    mainTree = state::defaultMainTree();

    paramTree = juce::ValueTree ("param");
    paramTree.addListener (this);

    juce::ValueTree modMain ("modmain"), seqMain ("seqmain");

    state::writeParamTreeProperties (paramTree);

    // One unitTree serves twice: it becomes the live unit, and its properties are copied into
    // "snapdef". The copy matters because a ValueTree can have one parent at a time.
    const auto unitTree = makeUnitTree (builtKind, builtUnitIndex);
    seqMain.appendChild (unitTree, nullptr);

    snapTree = makeSnapshotTree (unitTree, builtKind, builtUnitIndex);
    modMain.appendChild (makeModulationTree (builtKind, builtUnitIndex), nullptr);

    paramTree.appendChild (seqMain, nullptr);
    paramTree.appendChild (modMain, nullptr);

    juce::ValueTree otherParams ("otherparams");
    otherParams.setProperty ("p0_recleng", 1, nullptr);
    paramTree.appendChild (otherParams, nullptr);

    // Runs last, when the three members refer to their finished trees.
    for (const auto* root : { &mainTree, &paramTree, &snapTree })
        state::registerTreeLock (*root, stateTreeLock);
}

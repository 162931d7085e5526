#include "core/NqParamBase.h"

#include "state/StateTreeLayout.h"
#include "state/TreeEditLock.h"
#include "state/StateTreePaths.h"

namespace
{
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
    tree.setProperty (units::modulatorPrefix (kind, unitIndex, 0) + "tab", 0.0, nullptr);

    for (int m = 0; m < state::numModulators; ++m)
    {
        juce::ValueTree modulator ("mod" + juce::String (m + 1));
        state::writeModulatorFieldsToTree (modulator, kind, unitIndex, m);
        tree.appendChild (modulator, nullptr);
    }

    return tree;
}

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
} // namespace

void NqParamBase::buildStateTrees()
{
    registerParameterListeners();

    mainTree = juce::ValueTree ("maintree");
    state::writeMainTreeProperties (mainTree);

    paramTree = juce::ValueTree ("param");
    paramTree.addListener (this);

    juce::ValueTree modMain ("modmain"), seqMain ("seqmain");
    snapTree = juce::ValueTree ("snapmain");

    state::writeParamTreeProperties (paramTree);

    // Only the first pitch unit has trees in this edition.
    constexpr int kind = 0, unitIndex = 0;
    juce::ValueTree unitTree (units::unitId (kind, unitIndex));
    const auto prefix = units::keyPrefix (kind, unitIndex);
    unitTree.setProperty (prefix + "page", 0.0, nullptr);
    unitTree.setProperty (prefix + "vgp", 0.0, nullptr);
    state::writeUnitFieldsToTree (unitTree, prefix);
    seqMain.appendChild (unitTree, nullptr);

    snapTree.appendChild (makeSnapshotContainer (unitTree), nullptr);
    modMain.appendChild (makeModulationTree (kind, unitIndex), nullptr);

    paramTree.appendChild (seqMain, nullptr);
    paramTree.appendChild (modMain, nullptr);

    juce::ValueTree otherParams ("otherparams");
    otherParams.setProperty ("p0_recleng", 1, nullptr);
    paramTree.appendChild (otherParams, nullptr);

    juce::ValueTree modSnapMain ("modsnapmain");
    juce::ValueTree modulatorDefaults ("moddef");
    state::writeModulatorFieldsToTree (modulatorDefaults, state::noModulatorPrefix, 0, 0);
    modSnapMain.appendChild (modulatorDefaults, nullptr);
    modSnapMain.appendChild (makeModulatorSnapshots (units::flatIndex (kind, unitIndex) + 1), nullptr);
    snapTree.appendChild (modSnapMain, nullptr);

    for (const auto* root : { &mainTree, &paramTree, &snapTree })
        state::registerTreeLock (*root, stateTreeLock);
}

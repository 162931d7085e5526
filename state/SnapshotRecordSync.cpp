/*
 * Refreshes the models' snapshot records from the state trees and checks that the two agree. For a
 * unit and snapshot a source tree is chosen first: the live one for the snapshot the unit is on,
 * the stored one otherwise. It is read into a copy of the record, which then either replaces the
 * record or is compared with it. Loading and checking use the same source choice and readers. The
 * trees are read under stateTreeLock, and a model's own lock is taken inside it.
 */
#include "core/NqMarlov3AudioProcessor.h"

#include "state/ModulationSnapshotLoader.h"
#include "state/OtherUnitLoaders.h"
#include "state/PitchUnitLoader.h"
#include "state/SnapshotRecordEquality.h"
#include "state/StateTreePaths.h"

namespace
{
// The models have different types, so visit must be a generic callable that compiles for all five.
// A kind without a case ends in pitchData, which is why callers check isValidUnit first.
template <typename Visit>
void visitModelOfKind (NqMarlov3AudioProcessor& processor, int kind, Visit&& visit)
{
    switch (kind)
    {
        case stepops::paramKind: visit (processor.paramData); break;
        case stepops::ccKind:    visit (processor.ccData); break;
        case stepops::octTpKind: visit (processor.octTpData); break;
        case stepops::rackKind:  visit (processor.ccRackData); break;
        default:                 visit (processor.pitchData); break;
    }
}

bool hasStoredSnapshots (const juce::ValueTree& snapTree, int kind, int unit)
{
    return state::unitSnapshotContainer (snapTree, kind, unit).isValid();
}

// Tree names count from 1, so flat index 0 is looked up as "seqmodtree1". A missing "modsnapmain"
// gives an invalid tree, whose child lookup is invalid too, and so the result is false.
bool hasStoredModulators (const juce::ValueTree& snapTree, int kind, int unit)
{
    return snapTree.getChildWithName ("modsnapmain")
        .getChildWithName ("seqmodtree" + juce::String (units::flatIndex (kind, unit) + 1))
        .isValid();
}

// The values a unit's snapshot record is read from: the live unit for the snapshot it shows,
// otherwise what a recall of the stored snapshot shows.
juce::ValueTree unitSource (const NqParamBase& trees, int kind, int unit, int snapshot, bool fromLive)
{
    if (fromLive)
        if (const auto live = state::liveUnitTree (trees.paramTree, kind, unit); live.isValid())
            return live;

    return state::storedSnapshotOrDefaults (state::unitSnapshotContainer (trees.snapTree, kind, unit), snapshot);
}

// Both branches return a tree for loadModulatorSetFromTree, so the live tree, whose keys carry a
// modulator prefix, is converted to the stored form first.
juce::ValueTree modulatorSource (const NqParamBase& trees, int kind, int unit, int snapshot, bool fromLive)
{
    if (fromLive)
        if (const auto live = state::liveModulationTree (trees.paramTree, kind, unit); live.isValid())
            return liveModulatorsAsStored (live);

    return storedModulatorsOrDefaults (state::modulatorSnapshotTree (trees.snapTree, kind, unit, snapshot),
                                       state::defaultModulatorTree (trees.snapTree));
}

// Kind and unit are printed from 0 but the snapshot from 1, so index 0 reads as "snapshot 1".
juce::String describe (const juce::String& what, int kind, int unit, int snapshot)
{
    return juce::String (what) + " of kind " + juce::String (kind) + " unit " + juce::String (unit)
         + " snapshot " + juce::String (snapshot + 1) + " differs from its tree";
}
} // namespace

int NqMarlov3AudioProcessor::recordSnapshotOf (int kind, int unit)
{
    int snapshot = -1;

    if (stepops::isValidUnit (kind, unit))
        visitModelOfKind (*this, kind, [&] (auto& model) { snapshot = model.units[(size_t) unit].snp; });
    return snapshot;
}

void NqMarlov3AudioProcessor::loadSnapshotRecordsFromTrees (int kind, int unit, int snapshot, bool fromLive)
{
    if (! stepops::isValidUnit (kind, unit) || ! juce::isPositiveAndBelow (snapshot, state::numSnapshots))
        return;

    // The lock is re-entrant, so callers such as rebuildAllUnitRecords may already hold it.
    const juce::ScopedLock sl (stateTreeLock);

    if (hasStoredSnapshots (snapTree, kind, unit))
    {
        const auto source = unitSource (*this, kind, unit, snapshot, fromLive);

        visitModelOfKind (*this, kind, [&] (auto& model)
        {
            auto& stored = model.units[(size_t) unit].snapshots[(size_t) snapshot];
            // The tree is read into a copy, so a field the reader leaves alone keeps its value and
            // the property lookups are done before model.lock is taken.
            auto record = stored;
            readSnapshotRecord (source, units::keyPrefix (kind, unit), record);

            const juce::ScopedLock modelLock (model.lock);
            stored = record;
        });
    }

    if (hasStoredModulators (snapTree, kind, unit))
        loadModulatorSetFromTree (lfoData, modulatorSource (*this, kind, unit, snapshot, fromLive),
                                  lfoData.records[(size_t) units::flatIndex (kind, unit)][(size_t) snapshot]);
}

void NqMarlov3AudioProcessor::rebuildUnitRecords (int kind, int unit)
{
    if (! stepops::isValidUnit (kind, unit))
        return;

    // Edits to the current snapshot sit in the live tree until storeUnitSnapshot copies them, so
    // that one snapshot is read live and the others from their stored trees.
    const int current = recordSnapshotOf (kind, unit);

    for (int snapshot = 0; snapshot < state::numSnapshots; ++snapshot)
        loadSnapshotRecordsFromTrees (kind, unit, snapshot, snapshot == current);
}

void NqMarlov3AudioProcessor::rebuildAllUnitRecords()
{
    const juce::ScopedLock sl (stateTreeLock);

    // These loaders are given snapTree and not paramTree, so they cannot see the live values of
    // the snapshot a unit is on. The loop below must run after them to overwrite that record.
    loadPitchUnitsFromTree (pitchData, snapTree, CtrPtchSqData::numUnits);
    loadParamUnitsFromTree (paramData, snapTree, CtrPrmSqData::numUnits);
    loadCcUnitsFromTree (ccData, snapTree, CtrCcSqData::numUnits);
    loadOctTpUnitFromTree (octTpData, snapTree);
    loadCcRackUnitsFromTree (ccRackData, snapTree, CtrCcRackData::numUnits);
    loadModulationSnapshotsFromTree (lfoData, snapTree);

    // The inner loop stops at the first invalid unit, so valid units must be numbered from 0
    // without gaps.
    for (int kind = 0; kind < units::numKinds; ++kind)
        for (int unit = 0; stepops::isValidUnit (kind, unit); ++unit)
            loadSnapshotRecordsFromTrees (kind, unit, recordSnapshotOf (kind, unit), true);
}

// Returns a description of the first difference, or an empty string when none is found; the models
// are not written to.
juce::String NqMarlov3AudioProcessor::findSnapshotRecordMismatch (const SnapshotUnchanged& unchanged)
{
    const juce::ScopedLock sl (stateTreeLock);

    for (int kind = 0; kind < units::numKinds; ++kind)
    {
        for (int unit = 0; stepops::isValidUnit (kind, unit); ++unit)
        {
            const int current = recordSnapshotOf (kind, unit);

            for (int snapshot = 0; snapshot < state::numSnapshots; ++snapshot)
            {
                const bool fromLive = snapshot == current;
                const auto source = hasStoredSnapshots (snapTree, kind, unit) ? unitSource (*this, kind, unit, snapshot, fromLive)
                                                                               : juce::ValueTree();
                const auto modulators = hasStoredModulators (snapTree, kind, unit)
                                            ? modulatorSource (*this, kind, unit, snapshot, fromLive)
                                            : juce::ValueTree();

                // The callback gets an invalid tree for a part that has nothing stored. When it
                // returns true, both the record and the modulator comparison are skipped for this
                // snapshot.
                if (unchanged != nullptr && unchanged (kind, unit, snapshot, source, modulators))
                    continue;

                bool same = true;

                if (hasStoredSnapshots (snapTree, kind, unit))
                {
                    visitModelOfKind (*this, kind, [&] (auto& model)
                    {
                        const auto& actual = model.units[(size_t) unit].snapshots[(size_t) snapshot];
                        // Starting from the actual record means that a field the reader does not
                        // set compares equal and cannot raise a false mismatch.
                        auto expected = actual;
                        readSnapshotRecord (source, units::keyPrefix (kind, unit), expected);
                        same = sameRecord (expected, actual);
                    });
                }

                if (! same)
                    return describe ("record", kind, unit, snapshot);

                if (! modulators.isValid())
                    continue;

                const auto& actual = lfoData.records[(size_t) units::flatIndex (kind, unit)][(size_t) snapshot];
                auto expected = actual;
                loadModulatorSetFromTree (lfoData, modulators, expected);

                for (size_t m = 0; m < expected.size(); ++m)
                    if (! sameRecord (expected[m], actual[m]))
                        return describe ("modulator " + juce::String ((int) m + 1), kind, unit, snapshot);
            }
        }
    }

    return {};
}

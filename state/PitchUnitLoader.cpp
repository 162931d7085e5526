/*
 * Copies stored pitch snapshots from a property tree into the model's typed records.
 * loadPitchUnitsFromTree chooses the units, loadUnit goes through one unit's snapshots, and
 * readSnapshotRecord fills one record, the per-step values first and then the values the steps
 * share. The model's lock is taken anew for each record, so other threads wait only for one copy,
 * but may find a unit with some snapshots already refreshed and others not yet.
 */
#include "state/PitchUnitLoader.h"

#include "core/SafeConvert.h"
#include "core/TreeValues.h"
#include "core/UnitIdentifiers.h"
#include "state/StateTreePaths.h"

namespace
{
// One past the last unit index, so it cannot clash with a real unit.
constexpr int allUnits = CtrPtchSqData::numUnits;
constexpr int twoSlots = 2;

// Reads one modulatable value and its slots, then its active flag.
void readField (const juce::ValueTree& tree, IntFieldRecord& field, const juce::String& name, int defaultValue, int slots)
{
    readIntFieldFromTree (tree, field, name, defaultValue, slots);
    // Comes after the read because the flag has to reflect the values just loaded.
    field.recomputeActive (slots);
}

void readField (const juce::ValueTree& tree, FloatFieldRecord& field, const juce::String& name, float defaultValue, int slots)
{
    readFloatFieldFromTree (tree, field, name, defaultValue, slots);
    field.recomputeActive (slots);
}

// Records count steps from 0 and property names from 1: with the prefix "p1m11_", steps[0].pch is
// read under the name "p1m11_pch1".
void readSteps (const juce::ValueTree& tree, const juce::String& prefix, PitchSnapshotRecord& record)
{
    auto forEachStep = [&] (const char* key, auto&& read)
    {
        for (int step = 0; step < numSteps; ++step)
            read (record.steps[(size_t) step], prefix + key + juce::String (step + 1));
    };

    // The last two arguments are the default and the slot count. Only pch and relpch are read with
    // two slots; the other step fields have one.
    forEachStep ("pch",    [&] (PitchStepRecord& s, const juce::String& n) { readField (tree, s.pch, n, 0, 2); });
    forEachStep ("relpch", [&] (PitchStepRecord& s, const juce::String& n) { readField (tree, s.relpch, n, 0, 2); });
    forEachStep ("oct",    [&] (PitchStepRecord& s, const juce::String& n) { readField (tree, s.oct, n, 2, 1); });
    forEachStep ("vel",    [&] (PitchStepRecord& s, const juce::String& n) { readField (tree, s.vel, n, 100.0f, 1); });
    forEachStep ("gate",   [&] (PitchStepRecord& s, const juce::String& n) { readField (tree, s.gate, n, 50.0f, 1); });
    forEachStep ("prob",   [&] (PitchStepRecord& s, const juce::String& n) { readField (tree, s.prob, n, 100.0f, 1); });
    forEachStep ("slr",    [&] (PitchStepRecord& s, const juce::String& n) { readField (tree, s.slr, n, 0, 1); });
    forEachStep ("spwr",   [&] (PitchStepRecord& s, const juce::String& n) { readField (tree, s.spwr, n, 1, 1); });
}

void readHeader (const juce::ValueTree& tree, const juce::String& prefix, PitchSnapshotRecord& record)
{
    // For the plain values, which have no slots; the modulatable ones go through readField with
    // the name as a string.
    auto name = [&prefix] (const char* key) { return juce::Identifier (prefix + key); };

    readField (tree, record.dir, prefix + "dir", 0, twoSlots);
    record.relmode = nq::readIntProperty (tree, name ("relmode"), 0) > 0;
    // A stored snapshot without a base note reads 48, not the 49 that new unit trees hold.
    readField (tree, record.relbn, prefix + "relbn", 48, twoSlots);
    // The default is widened from 0.3f, so narrowing it again gives back exactly that float.
    record.fclk = nq::toFiniteFloat (nq::readDoubleProperty (tree, name ("fclk"), (double) 0.3f));
    readField (tree, record.sclk, prefix + "sclk", 11, twoSlots);
    // Flags are stored as numbers and count as on above 0. This one is on when missing, while
    // relmode is off.
    record.csync = nq::readIntProperty (tree, name ("csync"), 1) > 0;
    record.clktyp = nq::readIntProperty (tree, name ("clktyp"), 0);
    record.rst = nq::readIntProperty (tree, name ("rst"), 0);
    readField (tree, record.strt, prefix + "strt", 1, twoSlots);
    readField (tree, record.size, prefix + "size", 16, twoSlots);
    readField (tree, record.goct, prefix + "goct", 0, twoSlots);
    readField (tree, record.tp, prefix + "tp", 0, twoSlots);
}

void loadUnit (CtrPtchSqData& model, const juce::ValueTree& snapshotTree, int unit)
{
    // The container lookup and the key prefix must use the same kind, or the names would not match
    // the tree's properties.
    constexpr int kind = 0;
    const auto unitTree = state::unitSnapshotContainer (snapshotTree, kind, unit);

    if (! unitTree.isValid())
        return;

    const auto prefix = units::keyPrefix (kind, unit);

    for (int snapshot = 0; snapshot < numSnapshots; ++snapshot)
    {
        // Filled aside and copied under the model's lock, so a whole-record reader that takes
        // the lock sees either the old or the new record.
        PitchSnapshotRecord record;
        readSnapshotRecord (state::storedSnapshotOrDefaults (unitTree, snapshot), prefix, record);

        // Held to the end of this loop pass only; the tree reading above runs without it.
        const juce::ScopedLock sl (model.lock);
        model.units[(size_t) unit].snapshots[(size_t) snapshot] = record;
    }
}
} // namespace

void readSnapshotRecord (const juce::ValueTree& tree, const juce::String& prefix, PitchSnapshotRecord& record)
{
    readSteps (tree, prefix, record);
    readHeader (tree, prefix, record);
}

void loadPitchUnitsFromTree (CtrPtchSqData& model, juce::ValueTree snapshotTree, int unit)
{
    if (unit == allUnits)
    {
        for (int u = 0; u < CtrPtchSqData::numUnits; ++u)
            loadUnit (model, snapshotTree, u);
    }
    else if (juce::isPositiveAndBelow (unit, CtrPtchSqData::numUnits))
    {
        // The range check keeps loadUnit's index into model.units valid; negative numbers and
        // those above 4 end up here and do nothing.
        loadUnit (model, snapshotTree, unit);
    }
}

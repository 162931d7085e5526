/*
 * Loads the snapshots of four kinds of unit from the state tree into their models. Each public
 * loader passes its model and kind to loadUnits, which picks one unit or all of them; loadUnit
 * then finds the stored unit and fills one record per snapshot. The record's type selects the
 * readRecord overload, which names the keys, defaults and slot counts, while SnapshotReader does
 * the reading. Records are filled outside the model's lock, which is held only while a finished
 * one is copied in.
 */
#include "state/OtherUnitLoaders.h"

#include "core/TreeValues.h"
#include "core/UnitIdentifiers.h"
#include "state/StateTreePaths.h"

namespace
{
// The kind number selects both the unit's child in the tree and the prefix of its keys, so it must
// match the model and record type it is passed with.
constexpr int paramKind = 1;
constexpr int ccKind = 2;
constexpr int octTpKind = 3;
constexpr int rackKind = 4;

// Converting a double beyond the range of float is undefined in C++, so the value is limited
// first: 1e300 becomes the largest float.
float toFloat (double x)
{
    const auto limit = (double) std::numeric_limits<float>::max();
    return (float) juce::jlimit (-limit, limit, x);
}

// Reads the property `name` of a snapshot tree in the ways the records need.
struct SnapshotReader
{
    // Only a reference, so the tree must outlive the reader; the readSnapshotRecord overloads
    // create a reader for the length of one call.
    const juce::ValueTree& tree;

    int integer (const juce::String& name, int fallback) const { return nq::readIntProperty (tree, name, fallback); }
    float number (const juce::String& name, float fallback) const { return toFloat (nq::readDoubleProperty (tree, name, fallback)); }
    // On means an integer above 0, so a stored 0 or a negative number is off.
    bool flag (const juce::String& name, bool fallback) const { return integer (name, fallback ? 1 : 0) > 0; }

    // Reads a field and then recomputes its active state with the same slot count. Both steps
    // belong together, since the read has just replaced what the record held.
    void field (IntFieldRecord& record, const juce::String& name, int fallback, int slots) const
    {
        readIntFieldFromTree (tree, record, name, fallback, slots);
        record.recomputeActive (slots);
    }

    void field (FloatFieldRecord& record, const juce::String& name, float fallback, int slots) const
    {
        readFloatFieldFromTree (tree, record, name, fallback, slots);
        record.recomputeActive (slots);
    }
};

// Calls read (element, name) for each of a record's steps (or knobs) with prefix + key + number.
template <typename Elements, typename Read>
void forEachNumbered (Elements& elements, const juce::String& prefix, const char* key, Read&& read)
{
    // The container's size sets how many keys are read, and the numbers start at 1: with the key
    // "sval", element 0 reads prefix + "sval1".
    for (size_t i = 0; i < elements.size(); ++i)
        read (elements[i], prefix + key + juce::String ((int) i + 1));
}

// Shared by the three step-based records, which pass themselves as their ClockWindowHeader part.
// Without stored values the window starts at 1 with size 16 and `csync` is on. Direction, synced
// clock, start and size are fields with two slots; the rest are plain values.
void readClockWindow (const SnapshotReader& in, const juce::String& prefix, ClockWindowHeader& header)
{
    in.field (header.dir, prefix + "dir", 0, 2);
    header.fclk = in.number (prefix + "fclk", 0.3f);
    in.field (header.sclk, prefix + "sclk", 11, 2);
    header.csync = in.flag (prefix + "csync", true);
    header.clktyp = in.integer (prefix + "clktyp", 0);
    header.rst = in.integer (prefix + "rst", 0);
    in.field (header.strt, prefix + "strt", 1, 2);
    in.field (header.size, prefix + "size", 16, 2);
}

// Goes through all the steps once for each key. The last argument of in.field is the number of
// slots: two for the step value, one for `prob` and `spwr`, while `emenu` is a plain integer
// without any. A step with nothing stored gets the value 0, `prob` 100 and `spwr` 1.
void readRecord (const SnapshotReader& in, const juce::String& prefix, ParamSnapshotRecord& record)
{
    forEachNumbered (record.steps, prefix, "sval", [&] (ParamStepRecord& s, const juce::String& n) { in.field (s.sval, n, 0.0f, 2); });
    forEachNumbered (record.steps, prefix, "emenu", [&] (ParamStepRecord& s, const juce::String& n) { s.emenu = in.integer (n, 0); });
    forEachNumbered (record.steps, prefix, "prob", [&] (ParamStepRecord& s, const juce::String& n) { in.field (s.prob, n, 100.0f, 1); });
    forEachNumbered (record.steps, prefix, "spwr", [&] (ParamStepRecord& s, const juce::String& n) { in.field (s.spwr, n, 1, 1); });
    readClockWindow (in, prefix, record);

    // The target switches read as on above 0.5, not by their integer value; only the first
    // defaults to on.
    for (size_t t = 0; t < record.tar.size(); ++t)
        record.tar[t] = in.number (prefix + "tar" + juce::String ((int) t + 1), t == 0 ? 1.0f : 0.0f) > 0.5f;
}

// The same step keys and defaults as the parameter record, but without `emenu` and the target
// switches.
void readRecord (const SnapshotReader& in, const juce::String& prefix, CcSnapshotRecord& record)
{
    forEachNumbered (record.steps, prefix, "sval", [&] (CcStepRecord& s, const juce::String& n) { in.field (s.sval, n, 0.0f, 2); });
    forEachNumbered (record.steps, prefix, "prob", [&] (CcStepRecord& s, const juce::String& n) { in.field (s.prob, n, 100.0f, 1); });
    forEachNumbered (record.steps, prefix, "spwr", [&] (CcStepRecord& s, const juce::String& n) { in.field (s.spwr, n, 1, 1); });
    readClockWindow (in, prefix, record);
}

// Here the step value is an integer `stp`, and `soct` defaults to 2, not 0, so a missing key does
// not mean the lowest number.
void readRecord (const SnapshotReader& in, const juce::String& prefix, OctTpSnapshotRecord& record)
{
    forEachNumbered (record.steps, prefix, "stp", [&] (OctTpStepRecord& s, const juce::String& n) { in.field (s.stp, n, 0, 2); });
    forEachNumbered (record.steps, prefix, "soct", [&] (OctTpStepRecord& s, const juce::String& n) { in.field (s.soct, n, 2, 1); });
    forEachNumbered (record.steps, prefix, "prob", [&] (OctTpStepRecord& s, const juce::String& n) { in.field (s.prob, n, 100.0f, 1); });
    forEachNumbered (record.steps, prefix, "spwr", [&] (OctTpStepRecord& s, const juce::String& n) { in.field (s.spwr, n, 1, 1); });
    readClockWindow (in, prefix, record);
}

// Has knobs in place of steps and reads no clock window. The default limits 0 and 127 span the
// full range of a MIDI controller value, and `kpwr` defaults to on.
void readRecord (const SnapshotReader& in, const juce::String& prefix, CcRackSnapshotRecord& record)
{
    auto& knobs = record.knobs;
    forEachNumbered (knobs, prefix, "kval", [&] (CcRackKnobRecord& k, const juce::String& n) { in.field (k.kval, n, 0.0f, 2); });
    forEachNumbered (knobs, prefix, "ktarcc", [&] (CcRackKnobRecord& k, const juce::String& n) { k.ktarcc = in.integer (n, 0); });
    forEachNumbered (knobs, prefix, "kmin", [&] (CcRackKnobRecord& k, const juce::String& n) { k.kmin = in.number (n, 0.0f); });
    forEachNumbered (knobs, prefix, "kmax", [&] (CcRackKnobRecord& k, const juce::String& n) { k.kmax = in.number (n, 127.0f); });
    forEachNumbered (knobs, prefix, "kpwr", [&] (CcRackKnobRecord& k, const juce::String& n) { k.kpwr = in.flag (n, true); });
}

// Fills each snapshot's record aside, starting from the record as it is (so fields the tree
// does not hold keep their values), and copies it in under the model's lock.
template <typename Model>
void loadUnit (Model& model, const juce::ValueTree& snapshotTree, int kind, int unit)
{
    const auto storedUnit = snapshotTree.getChildWithName (units::unitId (kind, unit));

    // A unit that is not in the tree keeps the records it has; defaults are used only for
    // snapshots of a unit that is stored.
    if (! storedUnit.isValid())
        return;

    const auto prefix = units::keyPrefix (kind, unit);
    auto& records = model.units[(size_t) unit].snapshots;

    for (size_t snapshot = 0; snapshot < records.size(); ++snapshot)
    {
        // A working copy: readSnapshotRecord changes this one, so a half-read record never shows
        // in the model.
        auto record = records[snapshot];
        readSnapshotRecord (state::storedSnapshotOrDefaults (storedUnit, (int) snapshot), prefix, record);

        // Taken anew for each snapshot and held for one assignment, so the tree reading never
        // blocks other users of the lock. Between two snapshots they can see new records beside
        // old ones.
        const juce::ScopedLock sl (model.lock);
        records[snapshot] = record;
    }
}

// `unit` equal to the number of units loads them all.
template <typename Model>
void loadUnits (Model& model, const juce::ValueTree& snapshotTree, int kind, int unit)
{
    const int numUnits = (int) model.units.size();

    // With four units, for example, 0 to 3 load that unit, 4 loads all of them, and -1 or 5 loads
    // nothing.
    if (unit == numUnits)
    {
        for (int u = 0; u < numUnits; ++u)
            loadUnit (model, snapshotTree, kind, u);
    }
    else if (juce::isPositiveAndBelow (unit, numUnits))
    {
        loadUnit (model, snapshotTree, kind, unit);
    }
}
} // namespace

// This and the three overloads below differ only in the record type, which lets the loadUnit
// template call one name for every model.
void readSnapshotRecord (const juce::ValueTree& tree, const juce::String& prefix, ParamSnapshotRecord& record)
{
    readRecord (SnapshotReader { tree }, prefix, record);
}

void readSnapshotRecord (const juce::ValueTree& tree, const juce::String& prefix, CcSnapshotRecord& record)
{
    readRecord (SnapshotReader { tree }, prefix, record);
}

void readSnapshotRecord (const juce::ValueTree& tree, const juce::String& prefix, OctTpSnapshotRecord& record)
{
    readRecord (SnapshotReader { tree }, prefix, record);
}

void readSnapshotRecord (const juce::ValueTree& tree, const juce::String& prefix, CcRackSnapshotRecord& record)
{
    readRecord (SnapshotReader { tree }, prefix, record);
}

void loadParamUnitsFromTree (CtrPrmSqData& model, juce::ValueTree snapshotTree, int unit)
{
    loadUnits (model, snapshotTree, paramKind, unit);
}

void loadCcUnitsFromTree (CtrCcSqData& model, juce::ValueTree snapshotTree, int unit)
{
    loadUnits (model, snapshotTree, ccKind, unit);
}

void loadOctTpUnitFromTree (CtrOctSqData& model, juce::ValueTree snapshotTree)
{
    // There is no unit argument: index 0 is passed, so only the first unit is loaded.
    loadUnits (model, snapshotTree, octTpKind, 0);
}

void loadCcRackUnitsFromTree (CtrCcRackData& model, juce::ValueTree snapshotTree, int unit)
{
    loadUnits (model, snapshotTree, rackKind, unit);
}

/*
 * Moves the step values of a sequencer unit: left and right rotate them along the step window, up
 * and down change each by a fixed increment within limits. The unit's stored target picks a row
 * from a table per kind, and each entry in the row names a field type, whose key and limits come
 * from a second table. Rotation takes modulation slots along and disregards step locks, while
 * stepping obeys the locks and leaves the slots alone. The entry point holds the tree lock
 * throughout.
 */
#include "core/NqParamBase.h"
#include "core/TreeValues.h"
#include "core/UnitIdentifiers.h"
#include "state/Shift.h"

#include <algorithm>
#include <vector>

namespace stepops
{
namespace
{
constexpr int pitchFieldType = 0;
// Lies outside the numbers 0 to 10 of the other fields, and marks the one field that a field lock
// does not stop.
constexpr int stepLockFieldType = 100;

struct FieldType
{
    int type;
    const char* key;
    ShiftLimits limits;
};

const FieldType* findFieldType (int type)
{
    // The limits are increment, minimum and maximum. With an increment of 0, as for "emenu" and
    // "slk", up and down leave the field alone and it can only rotate.
    static const FieldType types[] = {
        { 0, "pch", { 1.0, 0.0, 12.0 } },       { 1, "oct", { 1.0, 0.0, 4.0 } },
        { 2, "vel", { 1.0, 0.0, 127.0 } },      { 3, "gate", { 1.0, 0.0, 100.0 } },
        { 4, "prob", { 1.0, 0.0, 100.0 } },     { 5, "slr", { 1.0, 0.0, 1.0 } },
        { 6, "spwr", { 1.0, 0.0, 1.0 } },       { 7, "sval", { 1.0 / 128.0, 0.0, 1.0 } },
        { 8, "emenu", { 0.0, 1.0, 24.0 } },     { 9, "stp", { 1.0, -12.0, 12.0 } },
        { 10, "soct", { 1.0, 0.0, 4.0 } },      { stepLockFieldType, "slk", { 0.0, 0.0, 1.0 } },
    };

    const auto found = std::find_if (std::begin (types), std::end (types), [type] (const auto& t) { return t.type == type; });
    return found != std::end (types) ? found : nullptr;
}

// Shares type 0 with "pch", so the lookup by number does not find it; `shiftTargetField` swaps it
// in.
const FieldType relativePitchType { pitchFieldType, "relpch", { 1.0, -12.0, 12.0 } };

// A field type that a target moves and the modulation slot pairs that travel with it.
struct MovedField
{
    int type;
    int slotPairs;
};

using TargetTable = std::vector<std::vector<MovedField>>;

const TargetTable& targetsOf (int kind)
{
    // The row index is the target number, and the last row moves the kind's fields together. It
    // includes the step locks (type 100), so that in a rotation they travel with their steps. An
    // entry such as `{ 0, 2 }` is field type 0 with two slot pairs.
    static const TargetTable pitch { { { 0, 2 } }, { { 1, 1 } }, { { 2, 1 } }, { { 3, 1 } }, { { 4, 1 } },
                                     { { 5, 0 } }, { { 6, 0 } },
                                     { { 100, 0 }, { 0, 2 }, { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 0 }, { 6, 0 } } };
    static const TargetTable param { { { 7, 2 } }, { { 4, 0 } }, { { 6, 0 } },
                                     { { 100, 0 }, { 7, 2 }, { 4, 0 }, { 6, 0 }, { 8, 0 } } };
    static const TargetTable cc { { { 7, 2 } }, { { 4, 0 } }, { { 6, 0 } }, { { 100, 0 }, { 7, 2 }, { 4, 0 }, { 6, 0 } } };
    static const TargetTable octTp { { { 9, 2 } }, { { 10, 1 } }, { { 4, 0 } }, { { 6, 0 } },
                                     { { 100, 0 }, { 9, 2 }, { 10, 1 }, { 4, 0 }, { 6, 0 } } };
    static const TargetTable none;

    switch (kind)
    {
        case pitchKind: return pitch;
        case paramKind: return param;
        case ccKind:    return cc;
        case octTpKind: return octTp;
        default:        return none;
    }
}

// A step's value with its modulation slot pairs, as read for a rotation.
struct StepValues
{
    double value = 0.0;
    std::array<double, 2> sources {}, depths {};
};

juce::Identifier slotKey (const juce::Identifier& key, const char* kind, int pair)
{
    return key.toString() + kind + juce::String (pair);
}

void rotateWindow (juce::ValueTree& unitTree, const juce::String& keyPrefix, const juce::String& field, int direction,
                   const StepWindow& window, int slotPairs)
{
    std::vector<juce::Identifier> keys;
    std::vector<StepValues> records;

    for (int i = 0; i < window.length(); ++i)
    {
        const auto key = stepKey (keyPrefix, field, window.position (i));

        // A step without a key is left out of both lists, so the rotation closes over the gap:
        // with positions 1, 2 and 4 present, the values of 2 and 4 are neighbours.
        if (! unitTree.hasProperty (key))
            continue;

        StepValues values;
        values.value = readNumber (unitTree, key);

        for (int j = 1; j <= slotPairs; ++j)
        {
            values.sources[(size_t) j - 1] = readNumber (unitTree, slotKey (key, "_ms", j));
            values.depths[(size_t) j - 1] = readNumber (unitTree, slotKey (key, "_md", j));
        }

        keys.push_back (key);
        records.push_back (values);
    }

    if (records.empty())
        return;

    // Left turns a, b, c, d into b, c, d, a; the reverse iterators turn it into d, a, b, c. All
    // values were read beforehand, so no write can destroy one that is still to be moved.
    if (direction == shiftLeft)
        std::rotate (records.begin(), records.begin() + 1, records.end());
    else
        std::rotate (records.rbegin(), records.rbegin() + 1, records.rend());

    for (size_t n = 0; n < keys.size(); ++n)
    {
        writeNumber (unitTree, keys[n], records[n].value);

        for (int j = 1; j <= slotPairs; ++j)
        {
            writeNumber (unitTree, slotKey (keys[n], "_ms", j), records[n].sources[(size_t) j - 1]);
            writeNumber (unitTree, slotKey (keys[n], "_md", j), records[n].depths[(size_t) j - 1]);
        }
    }
}

void stepWindow (juce::ValueTree& unitTree, const juce::String& keyPrefix, const juce::String& field,
                 const StepLockMask& mask, int direction, const StepWindow& window, const ShiftLimits& limits)
{
    // Without this return a zero increment would still clamp: an "emenu" of 0 would become 1.
    if (limits.increment <= 0.0)
        return;

    const double delta = direction == shiftUp ? limits.increment : -limits.increment;

    for (int i = 0; i < window.length(); ++i)
    {
        const int p = window.position (i);
        const auto key = stepKey (keyPrefix, field, p);

        // An "oct" of 4 stepped up gives 5 and is held at 4; an "sval" of 0.5 becomes 0.5078125.
        if (! mask[(size_t) p] && unitTree.hasProperty (key))
            writeNumber (unitTree, key, juce::jlimit (limits.minimum, limits.maximum, readNumber (unitTree, key) + delta));
    }
}

// The single targets per kind; the "all" target uses the lock of the kind's last single field.
int fieldLockNumber (int kind, int target)
{
    // A pitch unit has 8 rows: target 0 uses lock 1, target 6 uses lock 7, and target 7 gives the
    // smaller of 8 and 7, so lock 7 again.
    return juce::jmin (target + 1, (int) targetsOf (kind).size() - 1);
}

void shiftTargetField (juce::ValueTree& unitTree, const juce::ValueTree& mainTree, const juce::String& keyPrefix,
                       const StepLockMask& mask, const juce::Identifier& fieldLockKey, const MovedField& moved,
                       int direction, const StepWindow& window)
{
    if (moved.type != stepLockFieldType && readFlag (mainTree, fieldLockKey))
        return;

    // Not null, as every type number in the target tables has an entry in `findFieldType`.
    const auto* type = findFieldType (moved.type);

    // A `relmode` above 0.5 sends the pitch target to "relpch", with the range -12 to 12 in place
    // of 0 to 12.
    if (moved.type == pitchFieldType && readNumber (unitTree, keyPrefix + "relmode") > 0.5)
        type = &relativePitchType;

    shiftFieldValues (unitTree, keyPrefix, type->key, mask, direction, window, moved.slotPairs, type->limits);
}
} // namespace

void shiftFieldValues (juce::ValueTree& unitTree, const juce::String& keyPrefix, const juce::String& field,
                       const StepLockMask& mask, int direction, const StepWindow& window, int slotPairs,
                       const ShiftLimits& limits)
{
    // The clamp to 2 matches the array size in `StepValues`, which the slot loops index without a
    // check.
    if (direction == shiftLeft || direction == shiftRight)
        rotateWindow (unitTree, keyPrefix, field, direction, window, juce::jlimit (0, 2, slotPairs));
    else if (direction == shiftUp || direction == shiftDown)
        stepWindow (unitTree, keyPrefix, field, mask, direction, window, limits);
}

void shiftUnitSteps (const juce::ValueTree& paramTree, const juce::ValueTree& mainTree, StepLockMasks& masks,
                     int kind, int unitIndex, int direction)
{
    auto unitTree = findUnitTree (paramTree, kind, unitIndex);
    auto* mask = stepLockMaskOf (masks, kind, unitIndex);

    if (! unitTree.isValid() || mask == nullptr)
        return;

    const auto prefix = units::keyPrefix (kind, unitIndex);
    const auto panel = panelId (kind, unitIndex);
    const auto window = StepWindow::read (unitTree, prefix);
    const int target = nq::readIntProperty (mainTree, panel + "_setall_tar", 0);

    // Only stepping reads the mask, so a rotation does not need it refreshed.
    if (direction == shiftUp || direction == shiftDown)
        readStepLockMask (unitTree, *mask, prefix, window);

    const auto& targets = targetsOf (kind);

    // A window of fewer than two steps stops all four directions. An unknown kind has an empty
    // table, so no target passes and the row lookup below stays in range.
    if (window.length() < 2 || ! juce::isPositiveAndBelow (target, (int) targets.size()))
        return;

    const juce::Identifier fieldLockKey (panel + "_prmlck" + juce::String (fieldLockNumber (kind, target)));

    for (const auto& moved : targets[(size_t) target])
        shiftTargetField (unitTree, mainTree, prefix, *mask, fieldLockKey, moved, direction, window);
}
} // namespace stepops

void NqParamBase::shiftUnitSteps (int kind, int unitIndex, int direction)
{
    const juce::ScopedLock sl (stateTreeLock);

    // A queued switch first: the whole operation then lands in the snapshot it asked for.
    drainSnapshotQueue();
    const juce::ScopedValueSetter<bool> bulkEdit (bulkTreeEditRunning, true);
    stepops::shiftUnitSteps (paramTree, mainTree, stepLockMasks, kind, unitIndex, direction);
}

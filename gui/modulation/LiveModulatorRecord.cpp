/*
 * Copies one modulator's live values out of the model, found by unit, stored snapshot and
 * modulator. Each index is checked before it is used on an array, and a failed step ends in an
 * empty result.
 */
#include "gui/modulation/LiveModulatorRecord.h"

#include "core/LfoData.h"

namespace
{
std::optional<int> storedSnapshotOf (const LfoData& data, int unitIndex)
{
    const auto text = data.currentSnapshot[(size_t) unitIndex].toString().trim();

    // The digits test is needed because getIntValue turns text such as "abc" into 0, which would
    // pass the range test as snapshot 0.
    if (text.isEmpty() || ! text.containsOnly ("0123456789"))
        return std::nullopt;

    const int snapshot = text.getIntValue();
    return juce::isPositiveAndBelow (snapshot, numSnapshots) ? std::optional<int> (snapshot) : std::nullopt;
}
} // namespace

std::optional<LiveModulatorRecord> readLiveModulatorRecord (const LfoData* data, int unitIndex, int modulatorIndex)
{
    if (data == nullptr || ! juce::isPositiveAndBelow (unitIndex, LfoData::numUnits)
        || ! juce::isPositiveAndBelow (modulatorIndex, LfoData::numModulators))
        return std::nullopt;

    const auto snapshot = storedSnapshotOf (*data, unitIndex);

    if (! snapshot)
        return std::nullopt;

    const auto& record = data->records[(size_t) unitIndex][(size_t) *snapshot][(size_t) modulatorIndex];
    ModulatorRecord::Monitor monitor;

    if (! record.readMonitor (monitor))
        return std::nullopt;

    return LiveModulatorRecord { monitor.output, monitor.held, monitor.slot, record.bipolar.load() };
}

#pragma once

#include "core/MessageThreadWake.h"
#include "core/NqDataModelBase.h"
#include "core/ParameterIndex.h"

#include <juce_events/juce_events.h>
#include <juce_data_structures/juce_data_structures.h>

#include <array>

// The base of the five unit-kind models. Each unit publishes its current snapshot through a
// shared Value that the modulator model follows.
class SeqDataBase : public NqDataModelBase
{
public:
    SeqDataBase();

    // A value that shares unit `unit`'s current-snapshot entry (unit 0..3).
    juce::Value getUnitSnapshotValue (int unit);

    // Message thread: publishes the snapshots that setters on other threads recorded. The
    // processor calls it when `wake` (below) brings it there.
    void publishPendingSnapshots();

    // Woken whenever a setter on another thread records a snapshot.
    void setPublishWake (MessageThreadWake& wake) noexcept { publishWake = &wake; }

    const juce::String msSuffix { "_ms" };
    const juce::String mdSuffix { "_md" };

protected:
    // Sets the unit's published current snapshot. The setter may run on a host thread, even the
    // audio thread under automation: there it only records the snapshot, without locking or
    // allocating, and publishPendingSnapshots passes it on. The Value is only touched on the
    // message thread.
    void publishUnitSnapshot (int unit, int snapshot);

    // The unit addressed by the digit at index 4 of a value name, minus 1, clamped to 0..maxUnit.
    static int unitFromName (const juce::String& name, int maxUnit);

    // The key of a unit value name: the text from index 6 on.
    static juce::String keyFromName (const juce::String& name);

private:
    static constexpr int maxUnits = 4;
    std::array<juce::Value, maxUnits> unitSnapshotValues;
    std::array<std::atomic<int>, maxUnits> pendingPublished;
    MessageThreadWake* publishWake = nullptr;
};

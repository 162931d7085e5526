#pragma once

#include "core/ClockWindowHeader.h"

#include <array>

// A clocked sequencer unit: its unit fields and its eight snapshots.
template <typename Snapshot>
struct ClockedUnitRecord
{
    using SnapshotRecord = Snapshot;

    RelaxedAtomic<int32_t> snp { 0 };
    RelaxedAtomic<int32_t> pendingSnapshot { -1 };
    RelaxedAtomic<bool> pwr { true };
    RelaxedAtomic<bool> resyncRequested { false };
    RelaxedAtomic<bool> clockChanged { false };
    std::array<Snapshot, numSnapshots> snapshots;
};

#pragma once

#include "core/FieldRecord.h"
#include "core/ParameterIndex.h"

#include <array>

// The clock and window settings that the parameter, CC and octave/transpose snapshots share.
struct ClockWindowHeader
{
    RelaxedAtomic<int32_t> rst { 0 };
    RelaxedAtomic<bool> csync { true };
    RelaxedAtomic<float> fclk { 0.3f };
    RelaxedAtomic<int32_t> clktyp { 0 };
    IntFieldRecord dir { 0 };
    IntFieldRecord strt { 1 };
    IntFieldRecord size { 16 };
    IntFieldRecord sclk { 11 };
};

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

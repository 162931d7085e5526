#pragma once

#include "core/FieldRecord.h"
#include "core/ParameterIndex.h"

// The clock and window settings that every sequencer snapshot holds.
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

// The header's keys "dir" .. "size", registered in this order; each model places them after its own
// leading unit keys. Its indices relative to the first index of "dir":
namespace clockWindow
{
enum Offset
{
    dirOffset = 0,
    fclkOffset = 5,
    sclkOffset = 6,
    csyncOffset = 11,
    clktypOffset = 12,
    rstOffset = 13,
    strtOffset = 14,
    sizeOffset = 19,
    numIndices = 24
};
} // namespace clockWindow

void registerClockWindowKeys (ParameterIndexBuilder& builder);

// The unit's flags that a header change raises for the engine.
struct ClockWindowFlags
{
    RelaxedAtomic<bool>& clockChanged;
    RelaxedAtomic<bool>& resyncRequested;
};

// Sets the header value at `offset` (0 .. numIndices - 1) from a host value. A new clock division
// or clock type raises clockChanged; switching clock sync on also asks for a resync.
void setClockWindowField (ClockWindowHeader& header, ClockWindowFlags unit, int offset, float x);

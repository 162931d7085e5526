/*
 * Registers the clock and window keys shared by the sequencer models and writes their values into
 * a snapshot's header. A model calls registerClockWindowKeys while building its index, then passes
 * setClockWindowField the offset from its own "dir" index. The registration order and the Offset
 * enum describe one layout and must stay in step.
 */
#include "core/ClockWindowHeader.h"

#include "core/SafeConvert.h"

using namespace clockWindow;

void registerClockWindowKeys (ParameterIndexBuilder& builder)
{
    // Read only by the jassert below, which release builds leave out.
    [[maybe_unused]] const int first = builder.lastIndex() + 1;

    builder.addField ("dir", 2);
    builder.addKey ("fclk");
    builder.addField ("sclk", 2);
    builder.addKey ("csync");
    builder.addKey ("clktyp");
    builder.addKey ("rst");
    builder.addField ("strt", 2);
    builder.addField ("size", 2);

    jassert (builder.lastIndex() + 1 - first == numIndices);
}

void setClockWindowField (ClockWindowHeader& header, ClockWindowFlags unit, int offset, float x)
{
    // The distance from a field's first offset is its component: offset 8 is component 2 of sclk,
    // as 8 - 6 = 2.
    auto setRecord = [offset, x] (IntFieldRecord& field, int first) { setIntFieldComponent (field, offset - first, x, 2); };

    if (offset < fclkOffset)          setRecord (header.dir, dirOffset);
    else if (offset == fclkOffset)    header.fclk = x;
    else if (offset < csyncOffset)
    {
        setRecord (header.sclk, sclkOffset);

        // Only the base value counts as a new division; writes to the modulation slots of sclk
        // raise no flag.
        if (offset == sclkOffset)
            unit.clockChanged = true;
    }
    else if (offset == csyncOffset)
    {
        header.csync = nq::isSwitchOn (x);

        // Switching sync off stores the value but raises neither flag.
        if (header.csync)
        {
            unit.resyncRequested = true;
            unit.clockChanged = true;
        }
    }
    else if (offset == clktypOffset)
    {
        header.clktyp = nq::truncateToInt (x);
        unit.clockChanged = true;
    }
    else if (offset == rstOffset)     header.rst = nq::truncateToInt (x);
    else if (offset < sizeOffset)     setRecord (header.strt, strtOffset);
    else                              setRecord (header.size, sizeOffset);
}

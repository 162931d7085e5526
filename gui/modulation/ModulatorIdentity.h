#pragma once

// Which modulator a panel shows: the unit's flat index (0..14) and the modulator (0..7).
struct ModulatorIdentity
{
    int flatUnit = 0;
    int modulator = 0;
};

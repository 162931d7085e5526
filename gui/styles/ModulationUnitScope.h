#pragma once

// What a modulation slot asks of the unit panel around it: which unit it belongs to. The centre
// unit panels implement it; a slot finds the nearest one among its parents.
class ModulationUnitScope
{
public:
    virtual ~ModulationUnitScope() = default;

    virtual int getModulationUnitKind() const = 0;   // 0 pitch .. 4 octave/transpose
    virtual int getModulationUnitIndex() const = 0;  // within the kind, from 0
};

#pragma once

#include <optional>

class LfoData;

// What a modulator display shows of the running engine: its output, held value, probability slot
// and the bipolar switch, read as one set.
struct LiveModulatorRecord
{
    float output = 0.0f, held = 0.5f;
    int slot = 0;
    bool bipolar = false;
};

// The record of (unit, the unit's current snapshot, modulator). Nothing when the model is missing,
// an index or the stored snapshot is out of range or not a number, or the engine kept the record
// busy through every try.
std::optional<LiveModulatorRecord> readLiveModulatorRecord (const LfoData* data, int unitIndex, int modulatorIndex);

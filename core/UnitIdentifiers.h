#pragma once

#include <juce_core/juce_core.h>

#include <map>

// Names of the 15 sequencer units: kind 0..4 (pitch, parameter, CC, octave/transpose, CC rack)
// and unit index within the kind, or unit number 1..15.
namespace units
{
constexpr int numKinds = 5;
constexpr int numUnits = 15;

juce::String kindId (int kind);
juce::String unitId (int kind, int unitIndex);
juce::String keyPrefix (int kind, int unitIndex);
juce::String modulationTreeId (int kind, int unitIndex);

// Modulator value prefix, "p6m" + (kind + 1) + (unit index + 1) + modulator + "_"; modulator 0
// names the modulation tree's own keys.
juce::String modulatorPrefix (int kind, int unitIndex, int modulator);

struct KindAndIndex
{
    int kind, unitIndex;
};

// Kind and unit index of unit number 1..15 (1-4 pitch, 5-8 parameter, 9-12 CC, 13
// octave/transpose, 14-15 CC rack); only for numbers in that range.
KindAndIndex kindOfUnitNumber (int unitNumber) noexcept;

// 0-based flat unit index, clamped to 0..14 (unit number = index + 1).
int flatIndex (int kind, int unitIndex) noexcept;

// The snapshot parameter id of a unit number ("p1m11_snp" for 1 ... "p5m52_snp" for 15).
juce::String snapshotId (int unitNumber);

// Snapshot parameter id -> unit number, for the 15 units.
using SnapshotUnitTable = std::map<juce::String, int>;
SnapshotUnitTable makeSnapshotUnitTable();

// Unit number of a snapshot parameter id; 0 for any other text. Never adds an entry.
int unitOfSnapshotId (const SnapshotUnitTable& table, const juce::String& id) noexcept;
} // namespace units

#pragma once

#include "core/NqDataModelBase.h"
#include "core/ParameterIndex.h"
#include "core/RelaxedAtomic.h"

#include <array>

// The chord played for notes of one pitch class: a chord of the shared chord list (type, root
// offset, inversion) or up to five custom notes.
struct ChordSlot
{
    static constexpr int numCustomNotes = 5;

    RelaxedAtomic<int32_t> chordType { 0 };
    RelaxedAtomic<int32_t> chordRoot { 0 };
    RelaxedAtomic<int32_t> inversion { 0 };
    RelaxedAtomic<bool> custom { false };
    std::array<RelaxedAtomic<int32_t>, numCustomNotes> customNotes {};
};

// Chord settings of the pitch units: chords on, which units get chords, and one slot per pitch
// class (slot 1 for C .. slot 12 for B).
class ChordData : public NqDataModelBase
{
public:
    static constexpr int numSlots = 12;
    static constexpr int numTargetUnits = 4;

    ChordData();

    void buildParameterIndex() override;
    void setParameter (const juce::String& name, float value) override;

    RelaxedAtomic<bool> chordOn { false };
    std::array<RelaxedAtomic<bool>, numTargetUnits> targetUnits {};
    std::array<ChordSlot, numSlots> chordSlots;
    std::array<juce::String, numSlots + 1> slotNames;

private:
    void setSlotField (int slot, int field, float value);

    ParameterIndex parameterIndex;
};

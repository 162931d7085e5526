#pragma once

#include "core/RelaxedAtomic.h"

#include <juce_data_structures/juce_data_structures.h>

#include <cstdint>

// One modulatable value: the value and up to two modulation slots. Source 0 is none, 1..8 the
// unit's modulators, 9..16 the macros. `active` tells the engine whether to modulate at all.
template <typename T>
struct FieldRecord
{
    FieldRecord (T initial = T {}) noexcept : value (initial) {}

    RelaxedAtomic<T> value;
    RelaxedAtomic<float> depth1 { 0.0f };
    RelaxedAtomic<float> depth2 { 0.0f };
    RelaxedAtomic<int32_t> source1 { 0 };
    RelaxedAtomic<int32_t> source2 { 0 };
    RelaxedAtomic<bool> active { false };

    // A depth that is not a number counts as not 0.
    void recomputeActive (int slots) noexcept
    {
        const bool first = source1.load() >= 1 && depth1.load() != 0.0f;
        const bool second = slots == 2 && source2.load() >= 1 && depth2.load() != 0.0f;
        active = first || second;
    }
};

using IntFieldRecord = FieldRecord<int32_t>;
using FloatFieldRecord = FieldRecord<float>;

// Writes one component (0 value, then the sources, then the depths of the record's slots) and
// recomputes the active flag.
void setIntFieldComponent (IntFieldRecord& record, int component, float x, int slots);
void setFloatFieldComponent (FloatFieldRecord& record, int component, float x, int slots);

// Fills a record from a tree: the value (or the default when absent) and for each slot the
// properties name + "_ms" + s and name + "_md" + s. Leaves `active` for the caller to recompute.
void readIntFieldFromTree (juce::ValueTree tree, IntFieldRecord& record, const juce::Identifier& name,
                           int defaultValue, int slots);
void readFloatFieldFromTree (juce::ValueTree tree, FloatFieldRecord& record, const juce::Identifier& name,
                             float defaultValue, int slots);

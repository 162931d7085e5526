#pragma once

#include "core/NqDataModelBase.h"
#include "core/ParameterIndex.h"
#include "core/RelaxedAtomic.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_events/juce_events.h>

#include <array>
#include <atomic>

// The scale section: on/off, root, root shift, transpose order, the pitch units it applies to,
// and the quantise table built from the twelve key flags of the "param" tree. The table is
// rebuilt on the message thread (debounced by timer 0) and handed to the engine under
// `tableLock`, which the engine only tries.
class ScaleData : public NqDataModelBase,
                  private juce::MultiTimer
{
public:
    static constexpr int numPitchClasses = 12;
    static constexpr int numTargetUnits = 4;

    using QuantiseTable = std::array<int32_t, numPitchClasses>;

    ScaleData();
    ~ScaleData() override;

    void buildParameterIndex() override;
    void setParameter (const juce::String& name, float value) override;

    // Attaches the tree the key flags are read from and schedules the first rebuild (100 ms).
    void setParamTree (juce::ValueTree tree);

    // Reads the twelve key flags and replaces the table; nothing without an attached tree.
    void rebuildQuantiseTable();

    // The name of the pitch class that `note` (0..12) is quantised to with the current settings.
    juce::String getNoteName (int note) const;

    // Rebuilds the table `delayMs` from now (message thread), replacing a pending rebuild.
    void scheduleRebuild (int delayMs);

    // Back to the defaults; the table becomes the identity here and is rebuilt 100 ms later.
    void resetToDefaults();

    // Audio thread: copies the table when it changed (or always, with `evenIfUnchanged`) and the
    // lock is free, and clears the changed flag. Never waits; false when nothing was copied.
    bool takeQuantiseTable (QuantiseTable& destination, bool evenIfUnchanged) noexcept;

    // The table for a set of in-scale pitch classes: each class moves to the nearest in-scale
    // class, ties upward; no class in the scale gives the identity.
    static QuantiseTable makeQuantiseTable (const std::array<bool, numPitchClasses>& inScale) noexcept;

    RelaxedAtomic<bool> scaleOn { false };
    RelaxedAtomic<int32_t> root { 0 };
    RelaxedAtomic<bool> rootShift { false };
    RelaxedAtomic<int32_t> order { 0 };
    std::array<RelaxedAtomic<bool>, numTargetUnits> targetUnits;

    juce::CriticalSection tableLock;
    const std::array<juce::Identifier, numPitchClasses> keyFlagIds;
    std::atomic<bool> tableChanged { false };
    QuantiseTable quantiseTable;
    std::array<juce::String, numPitchClasses> noteNames;

private:
    void timerCallback (int timerId) override;
    void replaceTable (const QuantiseTable& table, bool markChanged);
    static std::array<juce::Identifier, numPitchClasses> makeKeyFlagIds();

    ParameterIndex parameterIndex;
    juce::ValueTree paramTree;
};

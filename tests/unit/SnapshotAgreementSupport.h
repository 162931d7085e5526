#pragma once

// Instances whose snapshots are driven as the editor and the host drive them, and what a bar of
// theirs plays, for the tests that compare what the editor shows with what the engine plays.
#include "EngineHarness.h"
#include "UnitTreeBuilder.h"

#include "state/StateTreeLayout.h"
#include "state/StateTreePaths.h"

#include <gtest/gtest.h>

namespace snapshotagreement
{
constexpr int pitchKind = 0;
constexpr int paramKind = 1;
constexpr int snapshotParameter = 2;

struct PlayedNote
{
    juce::int64 sample;
    int note, velocity;

    bool operator== (const PlayedNote& other) const
    {
        return sample == other.sample && note == other.note && velocity == other.velocity;
    }
};

inline std::ostream& operator<< (std::ostream& os, const PlayedNote& n)
{
    return os << "{" << n.sample << ": " << n.note << "/" << n.velocity << "}";
}

// A unit's snapshot container as the state builder makes it: "snapdef" with the live values,
// then eight empty snapshots.
inline juce::ValueTree snapshotContainerFor (const juce::ValueTree& liveUnit)
{
    juce::ValueTree container (liveUnit.getType()), defaults ("snapdef");
    defaults.copyPropertiesFrom (liveUnit, nullptr);
    container.appendChild (defaults, nullptr);

    for (int snapshot = 0; snapshot < state::numSnapshots; ++snapshot)
        container.appendChild (juce::ValueTree (state::snapshotName (snapshot)), nullptr);

    return container;
}

// A parameter unit's live values: every step field of the kind and the window, but not the
// step targets "emenu" (whether they hold the menu id or its index is open between the model's
// setter and its loader, and nothing plays them).
inline juce::ValueTree paramLiveUnit (int unit)
{
    UnitTreeBuilder builder (paramKind, unit);
    auto live = builder.unitTree;
    builder.paramTree.getChildWithName ("seqmain").removeChild (live, nullptr);

    for (int step = 1; step <= 32; ++step)
        live.removeProperty (builder.key ("emenu", step), nullptr);

    return live;
}

inline void addModulators (NqMarlov3AudioProcessor& processor, int kind, int unit)
{
    juce::ValueTree live (units::modulationTreeId (kind, unit)), stored ("seqmodtree" + juce::String (units::flatIndex (kind, unit) + 1));
    live.setProperty (units::modulatorPrefix (kind, unit, 0) + "tab", 0.0, nullptr);

    for (int m = 0; m < state::numModulators; ++m)
    {
        juce::ValueTree modulator ("mod" + juce::String (m + 1));
        state::writeModulatorFieldsToTree (modulator, kind, unit, m);
        live.appendChild (modulator, nullptr);
    }

    for (int snapshot = 0; snapshot < state::numSnapshots; ++snapshot)
    {
        juce::ValueTree modulators (state::snapshotName (snapshot));

        for (int m = 1; m <= state::numModulators; ++m)
            modulators.appendChild (juce::ValueTree ("unit" + juce::String (m)), nullptr);

        stored.appendChild (modulators, nullptr);
    }

    processor.paramTree.getChildWithName ("modmain").appendChild (live, nullptr);
    processor.snapTree.getChildWithName ("modsnapmain").appendChild (stored, nullptr);
}

// The trees this edition builds for no unit but the first pitch unit: two parameter units (the
// first with its modulators), and stored snapshots without a live unit for the second pitch
// unit. The records are then read from them, as a load would.
inline void addUnitsOfOtherKinds (NqMarlov3AudioProcessor& processor)
{
    const juce::ScopedLock sl (processor.stateTreeLock);

    for (int unit = 0; unit < 2; ++unit)
    {
        const auto live = paramLiveUnit (unit);
        processor.snapTree.appendChild (snapshotContainerFor (live), nullptr);
        processor.paramTree.getChildWithName ("seqmain").appendChild (live, nullptr);
    }

    addModulators (processor, paramKind, 0);

    juce::ValueTree secondPitch (units::unitId (pitchKind, 1));
    state::writeUnitFieldsToTree (secondPitch, units::keyPrefix (pitchKind, 1));
    processor.snapTree.appendChild (snapshotContainerFor (secondPitch), nullptr);

    processor.rebuildAllUnitRecords();
}

// One instance with the editor's and the host's ways into its snapshots, and its engine.
struct Instance : EngineHarness
{
    juce::ValueTree liveUnit (int kind, int unit = 0) const { return state::liveUnitTree (processor.paramTree, kind, unit); }

    juce::ValueTree liveModulator (int kind, int unit, int m) const
    {
        return state::liveModulationTree (processor.paramTree, kind, unit).getChildWithName ("mod" + juce::String (m));
    }

    // An editor edit of a live unit value ("vel1") or modulator value ("klv").
    void edit (int kind, int unit, const juce::String& key, const juce::var& value)
    {
        const juce::ScopedLock sl (processor.stateTreeLock);
        liveUnit (kind, unit).setProperty (units::keyPrefix (kind, unit) + key, value, nullptr);
    }

    void editModulator (int kind, int unit, int m, const juce::String& key, const juce::var& value)
    {
        const juce::ScopedLock sl (processor.stateTreeLock);
        liveModulator (kind, unit, m).setProperty (units::modulatorPrefix (kind, unit, m) + key, value, nullptr);
    }

    double live (int kind, int unit, const juce::String& key) const
    {
        return (double) liveUnit (kind, unit)[juce::Identifier (units::keyPrefix (kind, unit) + key)];
    }

    // Asks for a snapshot as the host does for pitch units (their parameter, whose model moves at
    // once while the trees follow through the queue); other kinds have no parameter, so their
    // model and the queue are given the same change directly.
    void queueSwitch (int kind, int unit, int snapshot)
    {
        if (kind == pitchKind)
        {
            processor.setParameterValue (snapshotParameter, (float) snapshot);
            return;
        }

        const SnapshotChange change { snapshot, processor.recordSnapshotOf (kind, unit),
                                      units::flatIndex (kind, unit) + 1 };
        {
            const juce::ScopedLock sl (processor.processorLock);
            processor.snapshotQueue.push (change);
        }

        processor.unitModelOfKind (kind).setParameter (units::keyPrefix (kind, unit) + "snp", (float) snapshot);
    }

    // What the snapshot timer does ten milliseconds after a switch.
    void runQueuedSwitches() { static_cast<NqParamBase&> (processor).drainSnapshotQueue(); }

    void switchTo (int kind, int unit, int snapshot)
    {
        queueSwitch (kind, unit, snapshot);
        runQueuedSwitches();
    }

    juce::MemoryBlock state()
    {
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        return chunk;
    }

    void load (const juce::MemoryBlock& chunk) { processor.setStateInformation (chunk.getData(), (int) chunk.getSize()); }

    // The note-ons of the first bar after a transport start (120 BPM, 4/4), then the stop.
    std::vector<PlayedNote> playBar()
    {
        constexpr int block = 2048;
        constexpr juce::int64 barLength = 96000;

        playHead.playing = false;
        playBlock (block);
        events.clear();
        position = 0;
        playHead.ppq = 0.0;
        playHead.playing = true;
        play (barLength, block);

        std::vector<PlayedNote> notes;

        for (const auto& e : noteOns())
            notes.push_back ({ e.sample, e.message.getNoteNumber(), e.message.getVelocity() });

        playHead.playing = false;
        playBlock (block);
        return notes;
    }
};

// A second instance that always stays on its first snapshot and is given the values that
// another instance's editor shows (its live units and host parameters other than the snapshot):
// it plays what those values give.
struct EditorReference
{
    std::vector<PlayedNote> notesShownBy (Instance& shown)
    {
        for (int index = 0; index < HostParameterTable::numParameters; ++index)
            if (index != snapshotParameter)
                reference.processor.setParameterValue (index, shown.processor.getParameterValue (index));

        {
            const juce::ScopedLock sl (reference.processor.stateTreeLock);
            NqParamBase::copyMatchingProperties (shown.processor.paramTree, reference.processor.paramTree);
        }

        return reference.playBar();
    }

    Instance reference;
};
} // namespace snapshotagreement

#pragma once

#include "core/HostParameterTable.h"
#include "core/MessageThreadWake.h"
#include "core/TimerRestartRequests.h"
#include "core/UnitIdentifiers.h"
#include "state/StepWindow.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

class LfoData;
class NqDataModelBase;

// The processor's parameter base: the 17 host parameters with their value-tree state, the three
// state trees, the unit identifier tables and the parameter accessors.
class NqParamBase : public juce::MultiTimer,
                    public juce::AudioProcessorValueTreeState::Listener,
                    public juce::ValueTree::Listener
{
public:
    explicit NqParamBase (juce::AudioProcessor& processor);
    ~NqParamBase() override;

    void timerCallback (int timerId) override {}
    virtual void initialiseUnit (int kind, int unit) {}

    // Builds the trees with their defaults, registers the listeners and pushes every parameter
    // default into the models through parameterChanged.
    void buildStateTrees();

    // Copies each property of `source` that `destination` already has, then recurses into the
    // first child of `destination` of each source child's type; adds and removes nothing.
    static void copyMatchingProperties (const juce::ValueTree& source, juce::ValueTree destination);

    // Returns one unit's modulation tree to its defaults.
    void resetUnitModTree (juce::ValueTree modulationTree, int kind, int unitIndex);

    // Live unit (and its modulators) -> snapshot 0..7 of the unit in "snapmain".
    void storeUnitSnapshot (int kind, int unit, int snapshot);

    // Snapshot 0..7 of the unit (and its modulators) -> live unit; a snapshot never stored
    // recalls the defaults.
    void recallUnitSnapshot (int kind, int unit, int snapshot);

    // Copies one snapshot of a unit onto another snapshot of the same or another unit of the
    // same kind, in the trees and in the data models (`unitModel` is the model of `kind`).
    void copyUnitSnapshot (NqDataModelBase& unitModel, LfoData& lfoData, int kind, int sourceUnit,
                           int destinationUnit, int sourceSnapshot, int destinationSnapshot);

    // destination[newPrefix + name without its first six characters] = value, for every
    // property of `source`.
    static void copyPropertiesWithPrefix (const juce::ValueTree& source, juce::ValueTree& destination,
                                          const juce::String& newPrefix);

    // Host parameters, the first pitch unit, the custom scale keys and the preset name back to
    // their initial state.
    void initialiseAll();

    // Runs the snapshot switches still queued, so that an operation on the trees sees each unit
    // on the snapshot its parameter names. Whatever reads or copies snapshots calls it first.
    virtual void drainSnapshotQueue() {}

    // Restarts one of the processor's one-shot timers; safe on any thread, never blocks there:
    // off the message thread the restart is recorded (see TimerRestartRequests) and the message
    // thread is woken to start the timer (see MessageThreadWake).
    void restartTimer (int timerId, int intervalMs);

    // Plain-value access by parameter index 0..16; other indices do nothing / read 0.
    void setParameterValue (int index, float plainValue);
    float getParameterValue (int index) const;

    juce::AudioProcessorParameter* getParameterByIndex (int index) const;

    // Shift arrows of a unit's set-all section: direction 0 left, 1 right, 2 up, 3 down.
    void shiftUnitSteps (int kind, int unitIndex, int direction);

    // Stops every timer and removes every listener; the processor calls it before its members go.
    void detachListenersAndTimers();

    HostParameterTable parameterTable;
    juce::UndoManager undoManager;
    juce::AudioProcessorValueTreeState valueTreeState;

    juce::ValueTree mainTree, paramTree, snapTree;
    std::array<juce::String, HostParameterTable::numParameters> parameterIds;

    const juce::String stateRootTag { "NQKELVOFREE" };

    // Index into parameterIds of the parameter holding a unit's snapshot; only pitch units have one.
    static constexpr int noSnapshotParameter = -1;
    std::array<std::array<int, 4>, units::numKinds> snapshotParameterByUnit;
    const std::array<int, 4> pitchSnapshotParameter { 2, 2, 2, 2 };
    const std::array<int, 5> scaleParameters { 7, 8, 9, 10, 11 };

    juce::CriticalSection parameterLock;
    stepops::StepLockMasks stepLockMasks {};
    const units::SnapshotUnitTable snapshotUnitTable;

    // Serialises every edit of the three trees: the state writer and reader (which hosts may call
    // on any thread) and the message thread's tree edits all hold it. The audio thread never
    // touches the trees or this lock.
    juce::CriticalSection stateTreeLock;

    // The processor's numbered timers.
    enum TimerId
    {
        modulationRefreshTimer = 0,
        firstModulationRefreshTimer = 1,
        snapshotQueueTimer = 2,
        hostNotificationTimer = 3,
        editorRefreshTimer = 4,
        chordCaptureTimer = 5,
        restoreWindowTimer = 11,
        midiLearnTimeoutTimer = 17,
        learnQueueTimer = 18,
        settingsSaveTimer = 19
    };

protected:
    // Set (under the tree lock) while an operation rewrites many values of a live unit: a queued
    // snapshot switch must not run in the middle of it (each such operation runs the queue first).
    bool bulkTreeEditRunning = false;

    // Message thread, woken after another thread handed work over: starts the timers restarted
    // there, each with the time left until its deadline. The processor adds what its models
    // recorded there.
    virtual void applyOffThreadRequests();

    static constexpr int numTimerIds = settingsSaveTimer + 1;
    TimerRestartRequests timerRequests;

    // Nothing polls for work handed over from other threads: whoever hands work over wakes the
    // message thread, and an idle instance sleeps.
    MessageThreadWake offThreadWake { [this] { applyOffThreadRequests(); } };

private:
    // The snapshot a unit is on: its host parameter's value, or for units without one the
    // snapshot its model publishes; -1 for no such unit.
    int currentSnapshotOf (NqDataModelBase& unitModel, int kind, int unit) const;

    juce::AudioProcessorValueTreeState::ParameterLayout createValueTreeState() const;
    void registerParameterListeners();
};

#pragma once

#include "core/ChordData.h"
#include "core/CtrCcRackData.h"
#include "core/CtrCcSqData.h"
#include "core/CtrOctSqData.h"
#include "core/CtrPrmSqData.h"
#include "core/CtrPtchSqData.h"
#include "core/FixedCapacityQueue.h"
#include "core/LfoData.h"
#include "core/MacroData.h"
#include "core/Marlov3GlobalData.h"
#include "core/NqParamBase.h"
#include "core/PluginSettingState.h"
#include "core/RealtimeScope.h"
#include "core/ScaleData.h"
#include "engine/MainEngine.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include <atomic>
#include <vector>

// A unit's snapshot change, queued by the parameter listener for the message thread.
struct SnapshotChange
{
    int newSnapshot = 0;
    int oldSnapshot = 0;
    int unitNumber = 0;
};

// A learnt controller's value 0..1 for a host parameter id, queued by the MIDI input.
struct LearnedControllerValue
{
    float value = 0.0f;
    juce::String parameterId;
};

// The plug-in instance: owns the data models, the engine, the host parameters and the trees,
// and answers the host.
class NqMarlov3AudioProcessor : public juce::AudioProcessor,
                                public NqParamBase,
                                public PluginSettingState
{
public:
    NqMarlov3AudioProcessor();
    ~NqMarlov3AudioProcessor() override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    const juce::String getName() const override { return NQ_PRODUCT_NAME; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }
    bool isMidiEffect() const override { return false; }
    double getTailLengthSeconds() const override { return std::numeric_limits<double>::infinity(); }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    // Host state: the state document in JUCE's XML chunk form. Any thread; both hold the tree
    // lock for their whole run.
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    // The state document: writer (presetName empty keeps the live preset name) and reader. The
    // reader accepts a missing or foreign document and then only ends the load.
    void saveStateToXml (juce::XmlElement& xml, const juce::String& presetName);
    juce::XmlElement createStateXml (const juce::String& presetName);
    void loadStateFromXml (juce::XmlElement* xml, const juce::String& presetName);

    // The "param" tree's "presetname"; "Preset" when it has none.
    juce::String getPresetName();

    // Whether modulation source sourceIndex (0..7 the unit's modulators) of a unit is bipolar.
    bool isModulatorBipolar (int kind, int unitIndex, int sourceIndex) const;

    // Listener callbacks: route each change to the data model named by the digit after "p".
    void parameterChanged (const juce::String& parameterId, float newValue) override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;

    // Step operations of a unit panel on the live unit tree (kind 0..4, unit index within the kind).
    void setAllSteps (int kind, int unitIndex, int target, float value);
    void randomiseUnitSteps (int kind, int unitIndex, int target, bool initialise);

    // Unit presets: a "Preset" tree with the unit's live values ("mainparams"), its eight stored
    // snapshots ("snapmain") and its eight modulators ("modmain"), names without the unit.
    void buildUnitPresetTree (juce::ValueTree& preset, int kind, int unit);
    // False when the preset does not fit the unit: nothing is changed then.
    bool applyUnitPresetTree (const juce::ValueTree& preset, int kind, int unit);

    // The numbered timers; message thread.
    void timerCallback (int timerId) override;

    // Stores the unit's live values into the snapshot it leaves, recalls the new one and clears
    // its pending snapshot; called by the snapshot queue's drain.
    void switchUnitSnapshot (int unitNumber, int oldSnapshot, int newSnapshot);

    // Returns a unit's modulators, live values and all eight snapshots to their defaults.
    void initialiseUnit (int kind, int unit) override;

    // Reads one snapshot's records of a unit (its step record and its eight modulators) from the
    // trees: with `fromLive` from the live unit, otherwise from what a recall of the stored
    // snapshot shows (the stored values, else the defaults).
    void loadSnapshotRecordsFromTrees (int kind, int unit, int snapshot, bool fromLive);

    // The same for all eight snapshots of a unit (or of every unit with stored snapshots), the
    // one its record plays from the live unit.
    void rebuildUnitRecords (int kind, int unit);
    void rebuildAllUnitRecords();

    // What the editor shows is what the engine plays: for every unit with stored snapshots and
    // every snapshot, the model's record (and the modulators' records) equal what reading the
    // snapshot's tree gives, for the snapshot its record plays the live tree. Empty when they do,
    // otherwise names the first record that does not. `unchanged`, when given, may vouch that a
    // unit's snapshot (kind, unit, snapshot, and the trees its step record and its modulators'
    // records read, invalid where the unit has none) is as it was when it last agreed; the check
    // then skips it.
    using SnapshotUnchanged = std::function<bool (int kind, int unit, int snapshot, const juce::ValueTree& unitSource,
                                                  const juce::ValueTree& modulatorSource)>;
    juce::String findSnapshotRecordMismatch (const SnapshotUnchanged& unchanged = {});

    // The snapshot whose record a unit's edits and the engine use; -1 for no such unit.
    int recordSnapshotOf (int kind, int unit);

    // The data model of a unit kind 0..4 (the pitch model for any other kind).
    NqDataModelBase& unitModelOfKind (int kind);

    // Unit operations by unit number that no panel of this edition calls. The snapshot copy takes
    // the kind from the source's unit number (1..15); a destination of another kind, or a number
    // outside 1..15, copies nothing. The step shift is the unit panels' shift (kind 0..4, unit
    // index within the kind, direction 0..3).
    void copyUnitSnapshotByNumber (int sourceUnit, int destinationUnit, int sourceSnapshot, int destinationSnapshot);
    void shiftUnitStepsForward (int kind, int unitIndex, int direction);

    // Audio thread: passes note-ons with velocity above 0 to the engine's input (none while
    // capturing a chord), learns a controller while learn is armed and queues every
    // controller's last value of the block for its learnt parameter.
    void handleMidiInput (const juce::MidiBuffer& input, juce::MidiBuffer& filtered);

    // Message thread: the next controller message is learnt for `parameterId` (for at most 10 s).
    void armMidiLearn (const juce::String& parameterId);
    // Message thread: removes the first controller assignment of `parameterId`; does not save.
    void unlearnParameter (const juce::String& parameterId);

    MainEngine& getEngine() noexcept { return *engine; }
    int getPreparedBlockSize() const noexcept { return preparedBlockSize; }

    juce::dsp::ProcessSpec processSpec { 0.0, 0, 0 };
    int preparedBlockSize = 0;
    bool rePrepareRequested = false;
    std::pair<int, int> chordCaptureSlotRange { 0, 12 };
    // The custom chord slot whose notes MIDI input captures; off outside the range. Written by the
    // editor, read by the audio thread.
    std::atomic<int> chordCaptureSlot { -1 };

private:
    std::unique_ptr<MainEngine> engine;

public:
    juce::AudioBuffer<float> modulationSourceStorage;
    juce::Value modulationRefreshValue;
    juce::Value hoveredModulatorValue;

    Marlov3GlobalData globalData;
    CtrPtchSqData pitchData;
    CtrPrmSqData paramData;
    CtrCcSqData ccData;
    CtrOctSqData octTpData;
    CtrCcRackData ccRackData;
    LfoData lfoData;
    MacroData macroData;
    ScaleData scaleData;
    ChordData chordData;

    // Hand-offs to the message thread, guarded by processorLock on both sides.
    static constexpr size_t snapshotQueueCapacity = 256;
    static constexpr size_t learnQueueCapacity = 1024;
    FixedCapacityQueue<SnapshotChange, snapshotQueueCapacity> snapshotQueue;
    FixedCapacityQueue<LearnedControllerValue, learnQueueCapacity> learnQueue;

    juce::CriticalSection processorLock;

    // The last value of each controller number in the current block; -1 = none.
    std::array<int, PluginSettingState::numControllers> ccValuesThisBlock;

    const units::SnapshotUnitTable snapshotUnitById { units::makeSnapshotUnitTable() };
    juce::NormalisableRange<float> snapshotRange;

    // Atomic: the state reader may run on a host thread, and the parameter listener, which reads
    // stateLoading, on the audio thread.
    std::atomic<bool> restoreWindowOpen { true };
    std::atomic<bool> stateLoading { false };

private:
    static BusesProperties outputOnly();
    void linkCurrentSnapshotValues();
    void setAlignedStartForHost();
    std::array<SeqDataBase*, 5> unitKindModels();
    int currentPresetSnapshot (int kind, int unit);
    void applyPresetLiveValues (const juce::ValueTree& preset, int kind, int unit, int current);
    void applyPresetSnapshots (const juce::ValueTree& preset, int kind, int unit);
    void applyPresetModulators (const juce::ValueTree& preset, int kind, int unit);
    NqDataModelBase* modelForName (const juce::String& name, bool fromTree);
    void queueSnapshotChange (int unitNumber, float newValue);
    bool isUnitValueModel (const NqDataModelBase* model) const;
    bool snapshotSwitchQueued();
    // Set while the queue's switches run (under the tree lock), and while they run for an edit
    // made in the live unit before its queued switch.
    bool snapshotDrainRunning = false;
    bool editedWhileSwitchQueued = false;
    // The pending snapshot of a unit that exists (kind 0..4, index within the kind).
    RelaxedAtomic<int32_t>& pendingSnapshotOf (int kind, int unitIndex);

    // Also passes on the snapshots the unit models published on other threads.
    void applyOffThreadRequests() override;

    // Timer actions.
    void toggleModulationRefresh();
    void drainSnapshotQueue() override;
    void flipDummyParameter();
    void postEditorRefresh();
    void writeCapturedChord();
    void drainLearnQueue();

    // The state reader's steps.
    void applyStateDocument (juce::XmlElement& xml, const juce::String& presetName);
    void keepLockedParameterValues (juce::XmlElement& xml, bool channelLocked, bool scaleLocked);
    void applyParameterAttributes (const juce::XmlElement& xml);
    void replaceMainTree (const juce::XmlElement& xml);
    void replaceSnapshotTree (const juce::XmlElement& xml);
    void mergeParamTree (const juce::XmlElement& xml, bool scaleLocked);

    // While set, the tree listener ignores "param" changes (the writer's own preset-name write).
    std::atomic<bool> treeListenerSuspended { false };

    // Message-thread buffers the queue drains move their entries into.
    std::vector<SnapshotChange> drainedSnapshotChanges;
    std::vector<LearnedControllerValue> drainedLearnValues;

    void addMidiThru (const juce::MidiBuffer& incoming, juce::MidiBuffer& output) const;
    void processPreparedBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) NQ_NONBLOCKING;

    // MIDI input filter and learn, audio thread.
    void handleNoteMessage (const juce::uint8* data, int numBytes, int samplePosition, juce::MidiBuffer& filtered);
    void learnController (int controller);
    void queueControllerValues();
    void appendCapturedNotes();

    // Timer 19: saves the learnt map and releases the map entries that learning replaced.
    void saveLearnedControllers();

    // Map entries replaced by learning on the audio thread wait here until the message thread
    // releases them, so the audio thread never frees a string.
    std::array<juce::String, PluginSettingState::numControllers> retiredMapIds;
    // A controller learnt while the lock was busy; assigned in the next block.
    int pendingLearnController = -1;
    // Notes captured in this block, appended to the global model's list once per block.
    std::array<int, 128> capturedThisBlock {};
    int numCapturedThisBlock = 0;

    juce::MidiBuffer filteredMidi, outputMidi;
    bool bypassedLastBlock = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NqMarlov3AudioProcessor)
};

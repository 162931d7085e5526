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
#include "core/ScaleData.h"
#include "engine/MainEngine.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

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

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    void saveStateToXml (juce::XmlElement& xml, const juce::String& presetName);
    void loadStateFromXml (juce::XmlElement* xml, const juce::String& presetName);

    void timerCallback (int timerId) override;

    // Listener callbacks: route each change to the data model named by the digit after "p".
    void parameterChanged (const juce::String& parameterId, float newValue) override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;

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
    int chordCaptureSlot = -1;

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

    juce::CriticalSection processorLock;

    struct LearnedControllerValue
    {
        float value = 0.0f;        // 0..1
        juce::String parameterId;  // possibly empty or not a host parameter
    };

    // 128 controllers x 32 blocks before the message thread must have drained it.
    static constexpr size_t learnQueueCapacity = 4096;
    FixedCapacityQueue<LearnedControllerValue, learnQueueCapacity> learnQueue;

    // The last value of each controller number in the current block; -1 = none.
    std::array<int, PluginSettingState::numControllers> ccValuesThisBlock;

    const units::SnapshotUnitTable snapshotUnitById { units::makeSnapshotUnitTable() };
    juce::NormalisableRange<float> snapshotRange;

    bool restoreWindowOpen = true;
    bool stateLoading = false;

private:
    static BusesProperties outputOnly();
    void linkCurrentSnapshotValues();
    void setAlignedStartForHost();
    NqDataModelBase* modelForName (const juce::String& name, bool fromTree);
    void addMidiThru (const juce::MidiBuffer& incoming, juce::MidiBuffer& output) const;

    // (Re)starts a one-shot timer; callable from the audio thread.
    void restartTimer (int timerId, int milliseconds);

    // MIDI input filter and learn, audio thread.
    void handleNoteMessage (const juce::uint8* data, int numBytes, int samplePosition, juce::MidiBuffer& filtered);
    void learnController (int controller);
    void queueControllerValues();
    void appendCapturedNotes();

    // MIDI learn, message thread (timers 17, 18 and 19).
    void disarmMidiLearn();
    void applyLearnedControllerValues();
    void saveLearnedControllers();

    // Map entries replaced by learning on the audio thread wait here until the message thread
    // releases them, so the audio thread never frees a string.
    std::array<juce::String, PluginSettingState::numControllers> retiredMapIds;
    // A controller learnt while the lock was busy; assigned in the next block.
    int pendingLearnController = -1;
    // Notes captured in this block, appended to the global model's list once per block.
    std::array<int, 128> capturedThisBlock {};
    int numCapturedThisBlock = 0;
    std::vector<LearnedControllerValue> learnedValuesToApply;

    juce::MidiBuffer filteredMidi, outputMidi;
    bool bypassedLastBlock = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NqMarlov3AudioProcessor)
};

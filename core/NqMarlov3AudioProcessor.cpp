/*
 * Builds the plug-in instance and runs its audio block. Construction indexes and links the data
 * models, creates the engine on them, then builds the trees and loads the settings. Each block
 * filters the incoming MIDI, lets the engine write its own MIDI and swaps that into the host's
 * buffer; the audio channels are only cleared. Preparation sizes the storage for the longest block
 * announced, and a longer one prepares again by itself.
 */
#include "core/NqMarlov3AudioProcessor.h"

#include "gui/editor/NqMarlov3AudioProcessorEditor.h"

namespace
{
constexpr int midiBufferReserve = 4096;
constexpr int numModulationSources = 16;
constexpr int snapshotParameterIndex = 2;
} // namespace

juce::AudioProcessor::BusesProperties NqMarlov3AudioProcessor::outputOnly()
{
    return BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true);
}

NqMarlov3AudioProcessor::NqMarlov3AudioProcessor()
    : juce::AudioProcessor (outputOnly()),
      NqParamBase (static_cast<juce::AudioProcessor&> (*this)),
      PluginSettingState (processorLock)
{
    // Marks every controller as having no value; without this the first block would queue stray
    // ones.
    ccValuesThisBlock.fill (-1);

    stateLoading = true;

    globalData.buildParameterIndex();
    pitchData.buildParameterIndex();
    paramData.buildParameterIndex();
    ccData.buildParameterIndex();
    octTpData.buildParameterIndex();
    ccRackData.buildParameterIndex();
    lfoData.buildParameterIndex();
    scaleData.buildParameterIndex();

    linkCurrentSnapshotValues();

    engine = std::make_unique<MainEngine> (&globalData, &pitchData, &paramData, &ccData, &octTpData, &ccRackData,
                                           &lfoData, &macroData, &scaleData, &chordData);

    buildStateTrees();
    loadSettings();
    setAlignedStartForHost();
    scaleData.setParamTree (paramTree);

    stateLoading = false;

    // Only the two ends are kept, so the conversion in queueControllerValues is linear and the
    // rounding is left to that method.
    const auto& range = parameterTable.getRange (snapshotParameterIndex);
    snapshotRange = juce::NormalisableRange<float> (range.start, range.end);

    filteredMidi.ensureSize (midiBufferReserve);
    outputMidi.ensureSize (midiBufferReserve);

    // Sized for a full queue, so draining one does not have to allocate.
    drainedSnapshotChanges.reserve (snapshotQueueCapacity);
    drainedLearnValues.reserve (learnQueueCapacity);

    startTimer (firstModulationRefreshTimer, 1000);
    startTimer (restoreWindowTimer, 3000);
}

NqMarlov3AudioProcessor::~NqMarlov3AudioProcessor()
{
    // A controller learnt just before the instance goes would otherwise never be saved.
    if (isTimerRunning (settingsSaveTimer) || timerRequests.isPending (settingsSaveTimer))
        saveSettings();

    // Comes before the members go, since a late callback would still use them.
    detachListenersAndTimers();
}

void NqMarlov3AudioProcessor::linkCurrentSnapshotValues()
{
    for (int unit = 0; unit < 4; ++unit)
    {
        // The slots run on across the models: pitch 0..3, param 4..7, cc 8..11, so index 2 of the
        // cc model lands in slot 10. Each slot refers to the model's own snapshot value.
        lfoData.currentSnapshot[(size_t) unit].referTo (pitchData.getUnitSnapshotValue (unit));
        lfoData.currentSnapshot[(size_t) (4 + unit)].referTo (paramData.getUnitSnapshotValue (unit));
        lfoData.currentSnapshot[(size_t) (8 + unit)].referTo (ccData.getUnitSnapshotValue (unit));
    }

    lfoData.currentSnapshot[12].referTo (octTpData.getUnitSnapshotValue (0));
    lfoData.currentSnapshot[13].referTo (ccRackData.getUnitSnapshotValue (0));
    lfoData.currentSnapshot[14].referTo (ccRackData.getUnitSnapshotValue (1));

    for (auto* model : unitKindModels())
        model->setPublishWake (offThreadWake);
}

std::array<SeqDataBase*, 5> NqMarlov3AudioProcessor::unitKindModels()
{
    return { &pitchData, &paramData, &ccData, &octTpData, &ccRackData };
}

void NqMarlov3AudioProcessor::setAlignedStartForHost()
{
    const juce::PluginHostType host;
    const bool logicOrSteinberg = host.isLogic() || host.isCubase() || host.isCubaseBridged() || host.isNuendo()
                               || host.isWavelab() || host.isSteinbergTestHost();
    // Settled once per instance, as the host cannot change while the plug-in is loaded; hosts not
    // listed get false.
    engine->setAlignedStart (logicOrSteinberg);
}

//==============================================================================
void NqMarlov3AudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // A shorter block at the same rate keeps what is prepared: after 512 samples, a call with 256
    // returns at once and one with 1024 prepares again. A pending request prepares in either case.
    const bool unchanged = (juce::uint32) maximumExpectedSamplesPerBlock <= processSpec.maximumBlockSize
                        && sampleRate == processSpec.sampleRate && ! rePrepareRequested;

    if (unchanged)
        return;

    processSpec.maximumBlockSize = (juce::uint32) juce::jmax (0, maximumExpectedSamplesPerBlock);
    processSpec.sampleRate = sampleRate;
    engine->prepare (processSpec);

    preparedBlockSize = maximumExpectedSamplesPerBlock;
    rePrepareRequested = false;

    modulationSourceStorage.setSize (numModulationSources, juce::jmax (1, maximumExpectedSamplesPerBlock));
    modulationSourceStorage.clear();
    // The AudioBlock is a view that owns no samples: after each setSize the engine needs a new
    // one, as the memory may have moved.
    engine->setModulationSourceBlock (juce::dsp::AudioBlock<float> (modulationSourceStorage));
}

bool NqMarlov3AudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    // An input bus is tolerated only while it has no channels.
    if (! layouts.inputBuses.isEmpty() && layouts.inputBuses.getReference (0).size() > 0)
        return false;

    return ! layouts.outputBuses.isEmpty() && layouts.getMainOutputChannelSet().size() == 2;
}

void NqMarlov3AudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages)
{
    const juce::ScopedNoDenormals noDenormals;
    const int numSamples = buffer.getNumSamples();
    bypassedLastBlock = false;

    if (numSamples > preparedBlockSize)
    {
        rePrepareRequested = true;
        prepareToPlay (processSpec.sampleRate, numSamples);
    }

    processPreparedBlock (buffer, midiMessages);
}

// Everything after the (allocating) re-preparation: the part of the block a real-time sanitizer
// build watches.
void NqMarlov3AudioProcessor::processPreparedBlock (juce::AudioBuffer<float>& buffer,
                                                   juce::MidiBuffer& midiMessages) NQ_NONBLOCKING
{
    const int numSamples = buffer.getNumSamples();

    if (! buffer.hasBeenCleared())
        for (int channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
            buffer.clear (channel, 0, numSamples);

    if (numSamples <= 0)
        return;

    // Stays empty without a play head; the engine is called all the same.
    juce::Optional<juce::AudioPlayHead::PositionInfo> position;

    if (auto* hostPlayHead = getPlayHead())
        position = hostPlayHead->getPosition();

    filteredMidi.clear();
    outputMidi.clear();

    handleMidiInput (midiMessages, filteredMidi);
    engine->process (filteredMidi, outputMidi, position, numSamples);

    // Comes before the swap, while midiMessages still holds the unfiltered input, so note-offs and
    // controllers that the filter withheld pass here.
    if (globalData.midithru)
        addMidiThru (midiMessages, outputMidi);

    midiMessages.swapWith (outputMidi);
}

void NqMarlov3AudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages)
{
    // The engine does not run while bypassed: notes it started would hang unless ended here.
    if (! bypassedLastBlock)
        engine->endSoundingNotes (midiMessages, juce::jmax (buffer.getNumSamples() - 1, 0));

    // Later bypassed blocks then add nothing. The first one puts the note endings on its last
    // sample, 511 in a block of 512, or on 0 in an empty block.
    bypassedLastBlock = true;
}

void NqMarlov3AudioProcessor::addMidiThru (const juce::MidiBuffer& incoming, juce::MidiBuffer& output) const
{
    // addEvent sorts by sample position, so these events merge with the engine's in time order.
    for (const auto metadata : incoming)
        output.addEvent (metadata.data, metadata.numBytes, metadata.samplePosition);
}

//==============================================================================
juce::AudioProcessorEditor* NqMarlov3AudioProcessor::createEditor()
{
    return new NqMarlov3AudioProcessorEditor (*this, &globalData, &pitchData, &lfoData, &scaleData, &chordData,
                                              modulationRefreshValue, hoveredModulatorValue);
}

juce::String NqMarlov3AudioProcessor::getPresetName()
{
    // A host thread may be loading a state into the tree while the name is read.
    const juce::ScopedLock sl (stateTreeLock);
    return paramTree.getProperty ("presetname", "Preset").toString();
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    // The caller, JUCE's plug-in wrapper, owns the instance.
    return new NqMarlov3AudioProcessor();
}

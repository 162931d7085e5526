#include "core/NqMarlov3AudioProcessor.h"

#include "core/ProcessorTimers.h"
#include "core/SafeConvert.h"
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
    ccValuesThisBlock.fill (-1);

    stateLoading = true;

    globalData.buildParameterIndex();
    pitchData.buildParameterIndex();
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

    const auto& range = parameterTable.getRange (snapshotParameterIndex);
    snapshotRange = juce::NormalisableRange<float> (range.start, range.end);

    filteredMidi.ensureSize (midiBufferReserve);
    outputMidi.ensureSize (midiBufferReserve);
}

NqMarlov3AudioProcessor::~NqMarlov3AudioProcessor()
{
    // A controller learnt just before the instance goes would otherwise never be saved.
    if (isTimerRunning (ProcessorTimers::saveLearnedControllers))
        saveSettings();

    detachListenersAndTimers();
}

void NqMarlov3AudioProcessor::linkCurrentSnapshotValues()
{
    for (int unit = 0; unit < 4; ++unit)
    {
        lfoData.currentSnapshot[(size_t) unit].referTo (pitchData.getUnitSnapshotValue (unit));
        lfoData.currentSnapshot[(size_t) (4 + unit)].referTo (paramData.getUnitSnapshotValue (unit));
        lfoData.currentSnapshot[(size_t) (8 + unit)].referTo (ccData.getUnitSnapshotValue (unit));
    }

    lfoData.currentSnapshot[12].referTo (octTpData.getUnitSnapshotValue (0));
    lfoData.currentSnapshot[13].referTo (ccRackData.getUnitSnapshotValue (0));
    lfoData.currentSnapshot[14].referTo (ccRackData.getUnitSnapshotValue (1));
}

void NqMarlov3AudioProcessor::setAlignedStartForHost()
{
    const juce::PluginHostType host;
    const bool logicOrSteinberg = host.isLogic() || host.isCubase() || host.isCubaseBridged() || host.isNuendo()
                               || host.isWavelab() || host.isSteinbergTestHost();
    engine->setAlignedStart (logicOrSteinberg);
}

//==============================================================================
void NqMarlov3AudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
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
    engine->setModulationSourceBlock (juce::dsp::AudioBlock<float> (modulationSourceStorage));
}

bool NqMarlov3AudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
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

    if (! buffer.hasBeenCleared())
        for (int channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
            buffer.clear (channel, 0, numSamples);

    if (numSamples <= 0)
        return;

    juce::Optional<juce::AudioPlayHead::PositionInfo> position;

    if (auto* hostPlayHead = getPlayHead())
        position = hostPlayHead->getPosition();

    filteredMidi.clear();
    outputMidi.clear();

    handleMidiInput (midiMessages, filteredMidi);
    engine->process (filteredMidi, outputMidi, position, numSamples);

    if (globalData.midithru)
        addMidiThru (midiMessages, outputMidi);

    midiMessages.swapWith (outputMidi);
}

void NqMarlov3AudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages)
{
    // The engine does not run while bypassed: notes it started would hang unless ended here.
    if (! bypassedLastBlock)
        engine->endSoundingNotes (midiMessages, juce::jmax (buffer.getNumSamples() - 1, 0));

    bypassedLastBlock = true;
}

void NqMarlov3AudioProcessor::addMidiThru (const juce::MidiBuffer& incoming, juce::MidiBuffer& output) const
{
    for (const auto metadata : incoming)
        output.addEvent (metadata.data, metadata.numBytes, metadata.samplePosition);
}

//==============================================================================
void NqMarlov3AudioProcessor::restartTimer (int timerId, int milliseconds)
{
    startTimer (timerId, milliseconds);
}

void NqMarlov3AudioProcessor::timerCallback (int timerId)
{
    stopTimer (timerId);

    switch (timerId)
    {
        case ProcessorTimers::midiLearnTimeout:       disarmMidiLearn(); break;
        case ProcessorTimers::applyLearnedValues:     applyLearnedControllerValues(); break;
        case ProcessorTimers::saveLearnedControllers: saveLearnedControllers(); break;
        default: break;
    }
}

//==============================================================================
juce::AudioProcessorEditor* NqMarlov3AudioProcessor::createEditor()
{
    return new NqMarlov3AudioProcessorEditor (*this, &globalData, &pitchData, &lfoData, &scaleData, &chordData,
                                              modulationRefreshValue, hoveredModulatorValue);
}

//==============================================================================
NqDataModelBase* NqMarlov3AudioProcessor::modelForName (const juce::String& name, bool fromTree)
{
    const auto character = name.length() > 1 ? name[1] : juce::juce_wchar (0);
    const int model = juce::CharacterFunctions::isDigit (character) ? (int) (character - '0') : 0;

    switch (model)
    {
        case 0: return &globalData;
        case 1: return &pitchData;
        case 6: return fromTree ? &lfoData : nullptr;
        case 8: return &scaleData;
        default: return nullptr;
    }
}

void NqMarlov3AudioProcessor::parameterChanged (const juce::String& parameterId, float newValue)
{
    if (auto* model = modelForName (parameterId, false))
        model->setParameter (parameterId, newValue);
}

void NqMarlov3AudioProcessor::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    const auto name = property.toString();

    if (auto* model = modelForName (name, true))
        model->setParameter (name, (float) nq::finiteOrZero ((double) tree[property]));
}

//==============================================================================
void NqMarlov3AudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    juce::XmlElement xml (stateRootTag);
    saveStateToXml (xml, {});
    copyXmlToBinary (xml, destData);
}

void NqMarlov3AudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (auto xml = getXmlFromBinary (data, sizeInBytes))
        loadStateFromXml (xml.get(), {});
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new NqMarlov3AudioProcessor();
}

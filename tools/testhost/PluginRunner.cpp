/*
 * Loads a plug-in with the first JUCE format that can create it, plays blocks through it and
 * writes the collected MIDI to a file. render() runs a BlockPlayer on its own thread while the
 * calling thread dispatches messages. For each block the player fills the buffers, calls the hook,
 * lets the plug-in process, collects the output and only then advances the transport, so hook and
 * plug-in see the same block start.
 */
#include "testhost/PluginRunner.h"

#include <atomic>
#include <thread>

namespace
{
juce::File pluginBinaryFor (const juce::File& file)
{
#if JUCE_WINDOWS
    // On Windows the VST3 host wants the module inside the bundle.
    if (file.isDirectory() && file.hasFileExtension (".vst3"))
    {
        auto inner = file.getChildFile ("Contents").getChildFile (sizeof (void*) == 8 ? "x86_64-win" : "x86-win")
                         .getChildFile (file.getFileName());
        if (inner.existsAsFile())
            return inner;
    }
#endif
    return file;
}

// Tests for exact zeros, so even the faintest sample counts as sound. A buffer without channels is
// silent.
bool isSilent (const juce::AudioBuffer<float>& buffer)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        if (buffer.getMagnitude (channel, 0, buffer.getNumSamples()) != 0.0f)
            return false;

    return true;
}
} // namespace

std::unique_ptr<juce::AudioPluginInstance> PluginRunner::load (const juce::File& file, double sampleRate,
                                                               int blockSize, juce::String& error)
{
    juce::AudioPluginFormatManager formats;
    formats.addDefaultFormats();

    const auto binary = pluginBinaryFor (file);

    for (auto* format : formats.getFormats())
    {
        if (! format->fileMightContainThisPluginType (binary.getFullPathName()))
            continue;

        juce::OwnedArray<juce::PluginDescription> found;
        format->findAllTypesForFile (found, binary.getFullPathName());

        if (found.isEmpty())
            continue;

        // A failed creation does not end the search: the next format gets its turn, and the error
        // text stays for the caller if none succeeds.
        if (auto instance = formats.createPluginInstance (*found[0], sampleRate, blockSize, error))
            return instance;
    }

    if (error.isEmpty())
        error = "No plug-in found in " + file.getFullPathName();

    return nullptr;
}

std::unique_ptr<juce::AudioPluginInstance> PluginRunner::loadPrepared (const juce::File& file, double sampleRate,
                                                                       int blockSize, juce::String& error)
{
    auto plugin = load (file, sampleRate, blockSize, error);

    if (plugin != nullptr)
    {
        plugin->enableAllBuses();
        plugin->prepareToPlay (sampleRate, blockSize);
    }

    return plugin;
}

// The plug-in reads its input from and writes its output to the same buffer, which therefore needs
// the larger of the two channel counts.
PluginRunner::BlockPlayer::BlockPlayer (juce::AudioPluginInstance& pluginToPlay, SimulatedTransport& transportToUse)
    : plugin (pluginToPlay),
      transport (transportToUse),
      numChannels (juce::jmax (plugin.getTotalNumInputChannels(), plugin.getTotalNumOutputChannels()))
{
    plugin.setPlayHead (&transport);
}

PluginRunner::BlockPlayer::~BlockPlayer()
{
    plugin.setPlayHead (nullptr);
}

void PluginRunner::BlockPlayer::play (int numSamples, const BlockHook& hook)
{
    buffer.setSize (numChannels, numSamples, false, false, true);

    // The input is a constant 0.5, so a plug-in that leaves the buffer untouched does not pass as
    // silent.
    for (int channel = 0; channel < numChannels; ++channel)
        juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), 0.5f, numSamples);

    midi.clear();

    if (hook)
        hook (result.numSamples, transport, midi);

    plugin.processBlock (buffer, midi);

    result.audioSilent = result.audioSilent && isSilent (buffer);

    // Input and output share one MIDI buffer, so input events that the plug-in leaves in it are
    // collected too.
    for (const auto metadata : midi)
        result.events.push_back ({ result.numSamples + metadata.samplePosition, metadata.getMessage() });

    transport.advance (numSamples);
    // An empty block still counts as one sample, so that the loop in render() ends even if the
    // block size is 0.
    result.numSamples += juce::jmax (numSamples, 1);
}

// The hook remembers the next event to send, so it serves one run from the start. With blocks of
// 512, an event at sample 700 goes into the block that starts at 512, at position 188.
PluginRunner::BlockHook PluginRunner::sendInput (std::vector<TimedMidiEvent> input, int blockSize)
{
    return [input = std::move (input), blockSize, next = (size_t) 0] (juce::int64 blockStart, SimulatedTransport&,
                                                                    juce::MidiBuffer& midi) mutable
    {
        for (; next < input.size() && input[next].samplePosition < blockStart + blockSize; ++next)
            midi.addEvent (input[next].message, (int) (input[next].samplePosition - blockStart));
    };
}

PluginRunner::Result PluginRunner::render (juce::AudioPluginInstance& plugin, SimulatedTransport& transport,
                                           juce::int64 numSamples, std::function<int()> blockSize, BlockHook hook)
{
    Result result;
    std::atomic<bool> finished { false };

    std::thread audioThread ([&]
    {
        BlockPlayer player (plugin, transport);

        // The last block is cut to what remains: 1000 samples in blocks of 512 play as 512 and
        // 488.
        while (player.getPlayed() < numSamples)
            player.play ((int) juce::jmin<juce::int64> (blockSize(), numSamples - player.getPlayed()), hook);

        // The result has to be complete before the flag is set, as the flag ends the wait on the
        // other thread.
        result = player.getResult();
        finished = true;
    });

    while (! finished)
        pumpMessages (5);

    audioThread.join();
    return result;
}

void PluginRunner::pumpMessages (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

bool PluginRunner::writeMidiFile (const std::vector<TimedMidiEvent>& events, double sampleRate, double bpm,
                                  const juce::File& file)
{
    constexpr int ticksPerQuarter = 960;
    // At 120 bpm and 48000 Hz this is 0.04, so 24000 samples, half a second, make 960 ticks or one
    // quarter note.
    const double ticksPerSample = ticksPerQuarter * bpm / (60.0 * sampleRate);

    juce::MidiMessageSequence track;
    track.addEvent (juce::MidiMessage::tempoMetaEvent ((int) std::lround (60000000.0 / bpm)), 0.0);

    for (const auto& event : events)
        track.addEvent (event.message, (double) event.samplePosition * ticksPerSample);

    track.updateMatchedPairs();

    juce::MidiFile midiFile;
    midiFile.setTicksPerQuarterNote (ticksPerQuarter);
    midiFile.addTrack (track);

    // A FileOutputStream appends to an existing file, so an old one has to go first.
    file.deleteFile();
    juce::FileOutputStream stream (file);
    return stream.openedOk() && midiFile.writeTo (stream, 1);
}

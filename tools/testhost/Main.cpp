// nq_testhost: loads a plug-in without a display and reports on it or renders MIDI through it.
//
//   nq_testhost info PLUGIN
//   nq_testhost render PLUGIN OUT.mid [--bpm 120] [--bars 4] [--rate 48000] [--block 512]
//                                     [--load-state FILE] [--save-state FILE] [--load-chunk FILE] [--list]
//   nq_testhost soak PLUGIN [--seconds 60] [--seed 1] [--rate 48000]
//   nq_testhost idle PLUGIN [--seconds 10] [--settle 4] [--rate 48000] [--block 512]   (Linux; see IdleWakeups.h)
//
// --list also prints every event as "event SAMPLE HEX-BYTES", for comparing runs sample by sample.
// --load-state takes the host's state of the plug-in; --load-chunk the plug-in's own state chunk
// (as a project file holds it), handed over the way the plug-in format does.
//
//   nq_testhost editor PLUGIN [options] [STEP...]     (see EditorMode.h; needs a display)
//   nq_testhost compare-shots REFERENCE.png SHOT.png [--scale S]   (see ShotComparison.h)

#include "testhost/EditorMode.h"
#include "testhost/IdleWakeups.h"
#include "testhost/PluginChunk.h"
#include "testhost/PluginRunner.h"
#include "testhost/ShotComparison.h"
#include "testhost/Soak.h"

#include <iostream>

namespace
{
juce::String option (const juce::StringArray& args, const juce::String& name, const juce::String& fallback)
{
    const int i = args.indexOf (name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
}

void printInfo (juce::AudioPluginInstance& plugin)
{
    const auto description = plugin.getPluginDescription();
    std::cout << "name: " << plugin.getName() << "\n"
              << "vendor: " << description.manufacturerName << "\n"
              << "version: " << description.version << "\n"
              << "format: " << description.pluginFormatName << "\n"
              << "category: " << description.category << "\n"
              << "instrument: " << (description.isInstrument ? "yes" : "no") << "\n"
              << "midi in: " << (plugin.acceptsMidi() ? "yes" : "no") << "\n"
              << "midi out: " << (plugin.producesMidi() ? "yes" : "no") << "\n"
              << "inputs: " << plugin.getTotalNumInputChannels() << "\n"
              << "outputs: " << plugin.getTotalNumOutputChannels() << "\n";

    for (auto* parameter : plugin.getParameters())
        std::cout << "parameter " << parameter->getParameterIndex() << ": " << parameter->getName (64) << " = "
                  << parameter->getCurrentValueAsText() << "\n";
}

int render (juce::AudioPluginInstance& plugin, const juce::StringArray& args)
{
    SimulatedTransport::Settings settings;
    settings.sampleRate = option (args, "--rate", "48000").getDoubleValue();
    settings.bpm = option (args, "--bpm", "120").getDoubleValue();
    const int bars = option (args, "--bars", "4").getIntValue();
    const int block = option (args, "--block", "512").getIntValue();

    const auto loadState = option (args, "--load-state", {});

    if (loadState.isNotEmpty())
    {
        juce::MemoryBlock state;
        juce::File::getCurrentWorkingDirectory().getChildFile (loadState).loadFileAsData (state);
        plugin.setStateInformation (state.getData(), (int) state.getSize());
    }

    const auto loadChunk = option (args, "--load-chunk", {});

    if (loadChunk.isNotEmpty())
    {
        juce::MemoryBlock chunk;
        juce::File::getCurrentWorkingDirectory().getChildFile (loadChunk).loadFileAsData (chunk);
        PluginChunk::set (plugin, chunk);
    }

    SimulatedTransport transport (settings);
    const auto numSamples = (juce::int64) (bars * 4 * 60.0 / settings.bpm * settings.sampleRate);
    const auto result = PluginRunner::render (plugin, transport, numSamples, [block] { return block; });

    const auto out = juce::File::getCurrentWorkingDirectory().getChildFile (args[2]);

    if (! PluginRunner::writeMidiFile (result.events, settings.sampleRate, settings.bpm, out))
    {
        std::cerr << "cannot write " << out.getFullPathName() << "\n";
        return 1;
    }

    const auto saveState = option (args, "--save-state", {});

    if (saveState.isNotEmpty())
    {
        juce::MemoryBlock state;
        plugin.getStateInformation (state);
        juce::File::getCurrentWorkingDirectory().getChildFile (saveState).replaceWithData (state.getData(), state.getSize());
    }

    if (args.contains ("--list"))
        for (const auto& event : result.events)
            std::cout << "event " << event.samplePosition << " "
                      << juce::String::toHexString (event.message.getRawData(), event.message.getRawDataSize()) << "\n";

    std::cout << result.events.size() << " MIDI events written to " << out.getFullPathName() << "\n";
    return 0;
}
} // namespace

int main (int argc, char* argv[])
{
    const juce::ScopedJuceInitialiser_GUI juce;

    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (argv[i]);

    if (! args.isEmpty() && args[0] == "editor")
        return runEditorMode (args);

    if (args.size() >= 3 && args[0] == "compare-shots")
        return ShotComparison::runCommand (args);

    if (args.size() < 2 || (args[0] == "render" && args.size() < 3))
    {
        std::cerr << "usage: nq_testhost info PLUGIN | render PLUGIN OUT.mid [options] | soak PLUGIN [options]"
                     " | idle PLUGIN [options] | editor PLUGIN [options] [STEP...] | compare-shots REFERENCE.png SHOT.png [--scale S]\n";
        return 2;
    }

    if (args[0] == "soak")
        return soak::runCommand (args);

   #if JUCE_LINUX
    if (args[0] == "idle")
        return idle::runCommand (args);
   #endif

    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (args[1]);
    const double rate = option (args, "--rate", "48000").getDoubleValue();
    const int block = option (args, "--block", "512").getIntValue();

    juce::String error;
    auto plugin = PluginRunner::load (file, rate, block, error);

    if (plugin == nullptr)
    {
        std::cerr << "cannot load " << file.getFullPathName() << ": " << error << "\n";
        return 1;
    }

    plugin->enableAllBuses();
    plugin->prepareToPlay (rate, block);

    const int status = args[0] == "info" ? (printInfo (*plugin), 0) : render (*plugin, args);

    plugin->releaseResources();
    plugin.reset();
    return status;
}

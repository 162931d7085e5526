/*
 * Runs a plug-in on an audio thread while a second thread saves and loads its state and the
 * calling thread pumps messages. Each round of the audio thread makes random host changes, plays
 * and checks one block, then advances the transport; past the deadline it plays a few stopped
 * blocks and counts the notes still on. The two threads write different fields of one report,
 * which is read after both have been joined. The report then decides the command's exit status.
 */
#include "testhost/Soak.h"

#include "testhost/PluginRunner.h"

#include <array>
#include <atomic>
#include <chrono>
#include <iostream>
#include <thread>

namespace soak
{
namespace
{
// A transport the audio thread drives and changes at random between blocks.
class Transport : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setTimeSignature (TimeSignature { 4, 4 });
        info.setIsPlaying (playing);
        info.setIsLooping (looping);
        info.setTimeInSamples (samplePosition);
        info.setPpqPosition (ppq);
        // With 4/4 fixed, bars are four quarter notes long: ppq 9.5 gives a bar start of 8.
        info.setPpqPositionOfLastBarStart (std::floor (ppq / 4.0) * 4.0);

        if (looping)
            info.setLoopPoints (LoopPoints { loopStart, loopEnd });

        return info;
    }

    void advance (int numSamples, double sampleRate)
    {
        samplePosition += numSamples;

        if (! playing)
            return;

        ppq += numSamples * bpm / (60.0 * sampleRate);

        // A relocation can land far past the loop, so the overshoot may span many lengths: in a
        // loop from 8 to 10, ppq 300.5 is 292.5 past the start, which leaves 0.5 and gives 8.5.
        // The length is never zero, as changeAtRandom makes it at least 0.25.
        if (looping && ppq >= loopEnd)
            ppq = loopStart + std::fmod (ppq - loopStart, loopEnd - loopStart);
    }

    double bpm = 120.0, ppq = 0.0, loopStart = 0.0, loopEnd = 4.0;
    bool playing = true, looping = false;
    juce::int64 samplePosition = 0;
};

// Which notes sound, by channel and note number.
class SoundingNotes
{
public:
    // Keeps a flag per note, not a count: a repeated note-on changes nothing and a single note-off
    // clears it. JUCE treats a note-on with velocity 0 as a note-off. Other messages, such as an
    // all-notes-off controller, leave the flags as they are.
    void add (const juce::MidiMessage& m, Report& report)
    {
        if (m.isNoteOn())
        {
            ++report.noteOns;
            sounding[index (m)] = true;
        }
        else if (m.isNoteOff())
        {
            ++report.noteOffs;
            sounding[index (m)] = false;
        }
    }

    int64_t count() const { return (int64_t) std::count (sounding.begin(), sounding.end(), true); }

private:
    // JUCE numbers channels from 1 to 16, so channel 2, note 60 lands at 1 * 128 + 60 = 188.
    static size_t index (const juce::MidiMessage& m) { return (size_t) ((m.getChannel() - 1) * 128 + m.getNoteNumber()); }
    std::array<bool, 16 * 128> sounding {};
};

// One block through the plug-in, its events checked and counted.
void playBlock (juce::AudioPluginInstance& plugin, juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi, int n,
                SoundingNotes& notes, Report& report)
{
    // The last argument keeps the memory already allocated, so the changing block size causes no
    // reallocation while n stays within the size the buffer was built with.
    audio.setSize (audio.getNumChannels(), n, false, false, true);
    audio.clear();
    midi.clear();
    plugin.processBlock (audio, midi);

    // Starting at 0 makes a negative position count both as outside the block and as out of order.
    // Events at equal positions are in order.
    int previous = 0;

    for (const auto metadata : midi)
    {
        if (metadata.samplePosition < 0 || metadata.samplePosition >= n)
            ++report.eventsOutsideBlock;

        if (metadata.samplePosition < previous)
            ++report.eventsOutOfOrder;

        previous = metadata.samplePosition;
        notes.add (metadata.getMessage(), report);
    }

    ++report.blocks;
    report.samples += n;
}

// The host's changes between two blocks, each with its own chance per block.
void changeAtRandom (juce::AudioPluginInstance& plugin, Transport& transport, juce::Random& random, Report& report)
{
    // A chance of 0.005 comes up about once in 200 blocks. All draws share one seeded generator,
    // so adding or moving one changes everything a given seed does afterwards.
    auto chance = [&random] (double p) { return random.nextDouble() < p; };
    const auto& parameters = plugin.getParameters();

    if (chance (0.01))
    {
        transport.bpm = 10.0 + 989.0 * random.nextDouble();
        ++report.tempoChanges;
    }

    if (chance (0.005))
    {
        transport.playing = ! transport.playing;
        ++(transport.playing ? report.starts : report.stops);
    }

    if (chance (0.005))
    {
        transport.ppq = 512.0 * random.nextDouble();
        ++report.relocations;
    }

    if (chance (0.005))
    {
        transport.looping = ! transport.looping;
        // Drawn when looping is switched off as well. The start is a whole quarter note from 0 to
        // 63 and the length 0.25 to 16 quarter notes, so the end always lies after the start.
        transport.loopStart = (double) random.nextInt (64);
        transport.loopEnd = transport.loopStart + 0.25 * (1 + random.nextInt (64));
        ++report.loopSwitches;
    }

    if (chance (0.02) && ! parameters.isEmpty())
    {
        // Parameter values are normalised to 0 to 1, which nextFloat covers.
        parameters[random.nextInt (parameters.size())]->setValue (random.nextFloat());
        ++report.parameterChanges;
    }

    // The first pitch unit's snapshot is host parameter 2.
    if (chance (0.005) && parameters.size() > 2)
    {
        // Eight evenly spaced values from 0 to 1: a draw of 3 gives 3 / 7, about 0.43.
        parameters[2]->setValue ((float) random.nextInt (8) / 7.0f);
        ++report.snapshotSwitches;
    }
}
} // namespace

void Report::print (std::ostream& out) const
{
    out << "blocks " << blocks << ", samples " << samples << "\n"
        << "note-ons " << noteOns << ", note-offs " << noteOffs << "\n"
        << "hanging notes " << hangingNotes << ", events outside their block " << eventsOutsideBlock
        << ", events out of order " << eventsOutOfOrder << "\n"
        << "tempo changes " << tempoChanges << ", starts " << starts << ", stops " << stops << ", relocations "
        << relocations << ", loop switches " << loopSwitches << "\n"
        << "parameter changes " << parameterChanges << ", snapshot switches " << snapshotSwitches
        << ", state saves " << stateSaves << ", state loads " << stateLoads << "\n"
        << (failed() ? "FAILED" : "passed") << "\n";
}

Report run (juce::AudioPluginInstance& plugin, const Settings& settings)
{
    Report report;
    std::atomic<bool> finished { false };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double> (settings.seconds);

    std::thread audioThread ([&]
    {
        juce::Random random (settings.seed);
        Transport transport;
        SoundingNotes notes;
        // At least two channels, even for a plug-in with fewer outputs.
        juce::AudioBuffer<float> audio (juce::jmax (2, plugin.getTotalNumOutputChannels()), settings.maxBlockSize);
        juce::MidiBuffer midi;
        midi.ensureSize (8192);

        plugin.setPlayHead (&transport);

        // Time ends the run, not a block count, and blocks follow each other without waiting. The
        // same seed therefore repeats the order of the changes, but not how many blocks are
        // played.
        while (std::chrono::steady_clock::now() < deadline)
        {
            changeAtRandom (plugin, transport, random, report);
            const int n = random.nextInt ({ 1, settings.maxBlockSize + 1 });
            playBlock (plugin, audio, midi, n, notes, report);
            transport.advance (n, settings.sampleRate);
        }

        // Once stopped, nothing may still sound.
        transport.playing = false;

        // Gives the plug-in blocks in which to see the stop and send its note-offs before the
        // count. Their events are checked like the others, and 512 has to stay within the prepared
        // block size.
        for (int i = 0; i < 4; ++i)
            playBlock (plugin, audio, midi, 512, notes, report);

        report.hangingNotes = notes.count();
        // The transport is local to this thread function, so the plug-in must let go of it before
        // it is destroyed.
        plugin.setPlayHead (nullptr);
        finished = true;
    });

    // Saves and loads the state while the blocks run, as hosts do on threads of their own.
    std::atomic<bool> stateDone { false };

    std::thread stateThread ([&]
    {
        juce::MemoryBlock state;

        while (! finished)
        {
            plugin.getStateInformation (state);
            ++report.stateSaves;
            std::this_thread::sleep_for (std::chrono::milliseconds (40));

            // This state is at least 40 ms old, so the audio thread may have changed parameters
            // since it was saved.
            plugin.setStateInformation (state.getData(), (int) state.getSize());
            ++report.stateLoads;
            std::this_thread::sleep_for (std::chrono::milliseconds (40));
        }

        stateDone = true;
    });

    // The message loop runs until both are done: hosted plug-ins take the message thread's lock
    // when their state is saved or loaded.
    while (! finished || ! stateDone)
        PluginRunner::pumpMessages (5);

    // Both threads are past their last call into the plug-in here, so neither can still need the
    // message loop while this thread blocks in join.
    audioThread.join();
    stateThread.join();
    return report;
}

int runCommand (const juce::StringArray& args)
{
    auto option = [&args] (const char* name, const char* fallback)
    {
        // An option given last, without a value, falls back to its default.
        const int i = args.indexOf (name);
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : juce::String (fallback);
    };

    Settings settings;
    settings.seconds = option ("--seconds", "60").getDoubleValue();
    settings.seed = option ("--seed", "1").getLargeIntValue();
    settings.sampleRate = option ("--rate", "48000").getDoubleValue();

    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (args[1]);
    juce::String error;
    auto plugin = PluginRunner::load (file, settings.sampleRate, settings.maxBlockSize, error);

    if (plugin == nullptr)
    {
        std::cerr << "cannot load " << file.getFullPathName() << ": " << error << "\n";
        return 1;
    }

    // The buses come first, so that the plug-in is prepared with the layout it will play, and run
    // sizes its buffer from the same outputs.
    plugin->enableAllBuses();
    plugin->prepareToPlay (settings.sampleRate, settings.maxBlockSize);

    std::cout << "soak " << file.getFileName() << ", " << settings.seconds << " s, seed " << settings.seed << ", "
              << settings.sampleRate << " Hz\n";
    const auto report = run (*plugin, settings);
    report.print (std::cout);

    // The audio and state threads ended inside run, so nothing is using the plug-in when it is
    // released and destroyed.
    plugin->releaseResources();
    plugin.reset();
    return report.failed() ? 1 : 0;
}
} // namespace soak

// nq_idle_wakeups [--seconds 10] [--rate 48000] [--block 512]   (Linux)
//
// How often one instance with no editor wakes its message thread, in-process (the plug-in
// formats' own message loops left out; nq_testhost idle measures the built plug-ins). This
// program's main thread is the message thread and sleeps until an event comes; blocks run on an
// audio thread in step with the clock, first with the transport stopped, then playing. Counted
// per phase: the message thread's voluntary context switches (each wake-up from sleep is one) and
// the processor's numbered timer callbacks.
#include "EngineHarness.h"
#include "testhost/QuietMessageLoop.h"

#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <chrono>
#include <iostream>
#include <thread>

namespace
{
struct CountingProcessor final : NqMarlov3AudioProcessor
{
    std::atomic<int> timerCallbacks { 0 };

    void timerCallback (int timerId) override
    {
        ++timerCallbacks;
        NqMarlov3AudioProcessor::timerCallback (timerId);
    }
};

long messageThreadWakeups()
{
    rusage usage {};
    getrusage (RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// Blocks in step with the clock until destroyed.
class AudioThread
{
public:
    AudioThread (NqMarlov3AudioProcessor& processor, bool playing, double rate, int block)
    {
        playHead.playing = playing;

        thread = std::thread ([this, &processor, rate, block]
        {
            using Clock = std::chrono::steady_clock;
            juce::AudioBuffer<float> audio (2, block);
            juce::MidiBuffer midi;
            processor.setPlayHead (&playHead);
            const auto start = Clock::now();

            for (long blocks = 1; ! stopRequested; ++blocks)
            {
                midi.clear();
                processor.processBlock (audio, midi);
                playHead.advance (block, rate);
                std::this_thread::sleep_until (start + std::chrono::duration_cast<Clock::duration> (
                                                           std::chrono::duration<double> ((double) (blocks * block) / rate)));
            }

            processor.setPlayHead (nullptr);
        });
    }

    ~AudioThread()
    {
        stopRequested = true;
        thread.join();
    }

private:
    TestPlayHead playHead;
    std::atomic<bool> stopRequested { false };
    std::thread thread;
};

double option (int argc, char* argv[], const std::string& name, double fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == name)
            return std::atof (argv[i + 1]);

    return fallback;
}
} // namespace

int main (int argc, char* argv[])
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const double seconds = juce::jmax (1.0, option (argc, argv, "--seconds", 10.0));
    const double rate = option (argc, argv, "--rate", 48000.0);
    const int block = (int) option (argc, argv, "--block", 512.0);

    CountingProcessor processor;
    processor.prepareToPlay (rate, block);

    // The one-shots of construction run out within 3 s.
    runQuietMessageLoopFor (4.0);

    for (const bool playing : { false, true })
    {
        const AudioThread audio (processor, playing, rate, block);
        const long wakeupsBefore = messageThreadWakeups();
        const int callbacksBefore = processor.timerCallbacks;

        runQuietMessageLoopFor (seconds);

        const auto wakeups = (double) (messageThreadWakeups() - wakeupsBefore);
        const auto callbacks = (double) (processor.timerCallbacks - callbacksBefore);
        std::cout << "idle phase=" << (playing ? "playing" : "stopped") << " seconds=" << seconds
                  << " message_thread_wakeups_per_second=" << juce::String (wakeups / seconds, 1)
                  << " timer_callbacks_per_second=" << juce::String (callbacks / seconds, 1) << std::endl;
    }

    processor.releaseResources();
    return 0;
}

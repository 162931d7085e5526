#pragma once

#include "testhost/PluginRunner.h"

#include <atomic>
#include <thread>

// A transport left running, as a user starts the host's: blocks play on a worker thread in step
// with the clock on the wall from construction until `stop`, while the message thread goes on
// with other things (clicks, screenshots).
class RunningTransport
{
public:
    // `input` sorted by sample position, counted from the start.
    RunningTransport (juce::AudioPluginInstance& plugin, SimulatedTransport::Settings settings, int blockSize,
                      std::vector<TimedMidiEvent> input);
    ~RunningTransport();

    RunningTransport (const RunningTransport&) = delete;
    RunningTransport& operator= (const RunningTransport&) = delete;

    // Ends the run after the block playing and gives what it wrote; once only.
    PluginRunner::Result stop();

private:
    SimulatedTransport transport;
    PluginRunner::Result result;
    std::atomic<bool> stopRequested { false };
    std::thread audioThread;
};

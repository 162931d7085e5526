/*
 * Plays blocks on a worker thread that sleeps after each one until the clock catches up. Stopping
 * sets a flag, joins the thread and only then moves the result out, after the thread's last write
 * to it.
 */
#include "testhost/RunningTransport.h"

#include <chrono>

RunningTransport::RunningTransport (juce::AudioPluginInstance& plugin, SimulatedTransport::Settings settings,
                                    int blockSize, std::vector<TimedMidiEvent> input)
    : transport (settings)
{
    audioThread = std::thread ([this, &plugin, blockSize, input = std::move (input), rate = settings.sampleRate]() mutable
    {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        const auto addInput = PluginRunner::sendInput (std::move (input), blockSize);
        PluginRunner::BlockPlayer player (plugin, transport);

        while (! stopRequested)
        {
            player.play (blockSize, addInput);
            // Counted from the start, not from the previous block, so late wake-ups do not add up:
            // 24000 samples at 48000 Hz are due after 0.5 s.
            const std::chrono::duration<double> due ((double) player.getPlayed() / rate);
            std::this_thread::sleep_until (start + std::chrono::duration_cast<Clock::duration> (due));
        }

        result = player.getResult();
    });
}

RunningTransport::~RunningTransport()
{
    stop();
}

PluginRunner::Result RunningTransport::stop()
{
    stopRequested = true;

    // Not joinable when the destructor comes here after an explicit stop.
    if (audioThread.joinable())
        audioThread.join();

    return std::move (result);
}

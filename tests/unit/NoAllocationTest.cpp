// The audio path must not allocate once warm.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "EngineHarness.h"

#include <thread>

TEST (NoAllocation, theCounterSeesAllocations)
{
    const ScopedAllocationCount allocations;
    int* volatile escaped = new int (1);
    delete escaped;
    EXPECT_EQ (allocations.count(), 1);
}

TEST (NoAllocation, processBlockPlayingTheDefaultPatternAllocatesNothing)
{
    for (const double swing : { 0.0, 0.4 })
    {
        EngineHarness h (48000.0, 512);
        h.processor.globalData.swing.value = (float) swing;
        h.play (48000, 512); // warm up: the first blocks set the engine going

        juce::AudioBuffer<float> audio (2, 512);
        int allocationsWhilePlaying = 0;

        for (int block = 0; block < 400; ++block)
        {
            h.hostMidi.clear();
            {
                const ScopedAllocationCount allocations;
                h.processor.processBlock (audio, h.hostMidi);
                allocationsWhilePlaying += allocations.count();
            }
            h.playHead.ppq += 512 * 120.0 / (60.0 * 48000.0);
        }

        EXPECT_EQ (allocationsWhilePlaying, 0) << "swing " << swing;
    }
}

// Fault: an outside host counted allocations in steady play with host parameter changes; the
// pitch unit's parameters built their key as a new string on the audio thread.
TEST (AllocationsInSteadyPlay, hostParameterChangesOnTheAudioThreadAllocateNothing)
{
    EngineHarness h (48000.0, 512);
    h.play (48000, 512);

    int allocations = 0;

    // Hosts deliver automation on the audio thread, next to the blocks.
    std::thread audioThread ([&]
    {
        for (int round = 0; round < 3; ++round)
        {
            for (auto* parameter : h.processor.getParameters())
            {
                const float value = round == 1 ? 1.0f - parameter->getValue() : parameter->getDefaultValue();
                const ScopedAllocationCount count;
                parameter->setValue (value);
                parameter->sendValueChangedMessageToListeners (value);
                allocations += count.count();
            }

            h.play (512, 512);
        }
    });

    audioThread.join();
    EXPECT_EQ (allocations, 0);
}

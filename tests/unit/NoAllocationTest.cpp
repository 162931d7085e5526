// A counting operator new for this test binary: the audio path must not allocate once warm.
#include <gtest/gtest.h>

#include "EngineHarness.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<bool> countingArmed { false };
std::atomic<long> allocationsWhileArmed { 0 };

void* countedAllocation (std::size_t size)
{
    if (countingArmed.load (std::memory_order_relaxed))
        allocationsWhileArmed.fetch_add (1, std::memory_order_relaxed);

    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;

    throw std::bad_alloc();
}
} // namespace

void* operator new (std::size_t size)                 { return countedAllocation (size); }
void* operator new[] (std::size_t size)               { return countedAllocation (size); }
void operator delete (void* p) noexcept               { std::free (p); }
void operator delete[] (void* p) noexcept             { std::free (p); }
void operator delete (void* p, std::size_t) noexcept  { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }

TEST (NoAllocation, theCounterSeesAllocations)
{
    allocationsWhileArmed = 0;
    countingArmed = true;
    delete new int (1);
    countingArmed = false;
    EXPECT_EQ (allocationsWhileArmed.load(), 1);
}

TEST (NoAllocation, processBlockPlayingTheDefaultPatternAllocatesNothing)
{
    for (const double swing : { 0.0, 0.4 })
    {
        EngineHarness h (48000.0, 512);
        h.processor.globalData.swing.value = (float) swing;
        h.play (48000, 512); // warm up: the first blocks set the engine going

        juce::AudioBuffer<float> audio (2, 512);
        allocationsWhileArmed = 0;

        for (int block = 0; block < 400; ++block)
        {
            h.hostMidi.clear();
            countingArmed = true;
            h.processor.processBlock (audio, h.hostMidi);
            countingArmed = false;
            h.playHead.ppq += 512 * 120.0 / (60.0 * 48000.0);
        }

        EXPECT_EQ (allocationsWhileArmed.load(), 0) << "swing " << swing;
    }
}

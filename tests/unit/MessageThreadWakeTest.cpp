#include "core/MessageThreadWake.h"
#include "core/RealtimeScope.h"

#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
void wakeAsTheAudioThreadDoes (MessageThreadWake& wake) NQ_NONBLOCKING
{
    wake.wake();
}
} // namespace

TEST (MessageThreadWake, WakesFromAnotherThreadRunTheCallbackOnTheMessageThread)
{
    std::atomic<int> runs { 0 };
    std::atomic<bool> offTheMessageThread { false };
    MessageThreadWake wake ([&]
    {
        offTheMessageThread = offTheMessageThread || ! juce::MessageManager::getInstance()->isThisTheMessageThread();
        ++runs;
    });

    std::thread other ([&] { for (int i = 0; i < 100; ++i) wake.wake(); });
    other.join();

    EXPECT_EVENTUALLY (runs > 0);
    EXPECT_FALSE (offTheMessageThread);
}

// In the real-time sanitizer's build this fails when waking locks, allocates or makes a blocking call.
TEST (MessageThreadWake, WakingFromTheAudioThreadIsRealtimeSafe)
{
    std::atomic<int> runs { 0 };
    MessageThreadWake wake ([&] { ++runs; });

    std::thread audio ([&] { wakeAsTheAudioThreadDoes (wake); });
    audio.join();

    EXPECT_EVENTUALLY (runs > 0);
}

// Fault: a wake that came while the callback ran was taken for the one being served and lost.
TEST (MessageThreadWake, AWakeDuringTheCallbackBringsAnotherRun)
{
    int runs = 0;
    MessageThreadWake* self = nullptr;
    MessageThreadWake wake ([&]
    {
        if (++runs == 1)
            std::thread ([&] { self->wake(); }).join();
    });
    self = &wake;

    wake.wake();
    EXPECT_EVENTUALLY (runs == 2);
}

// The processor stops its wake before its members go, and its base's destructor stops it again.
TEST (MessageThreadWake, StopTwiceAndWakeAfterStopNeitherHangNorCrash)
{
    MessageThreadWake wake ([] {});
    wake.stop();
    wake.wake();
    wake.stop();
}

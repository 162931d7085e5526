#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>

// Timer restarts asked for on a thread other than the message thread.
//
// JUCE's Timer::startTimer takes the timer thread's lock, and MultiTimer::startTimer also takes a
// spin lock and allocates the first time an id is used; the audio thread must do neither. So a
// restart from another thread is only recorded here: its deadline goes into a per-id atomic and
// its id into an atomic mask, both lock-free and allocation-free. The message thread, woken by
// the requester (see MessageThreadWake), takes the mask and starts each timer with the time left
// until its deadline (at least 1 ms). A later request for the same id overwrites the deadline, so a burst still collapses into
// one run after the last request, as a direct restart would.
class TimerRestartRequests
{
public:
    static constexpr int maxTimerIds = 32;

    // Any thread; never blocks or allocates. Ids outside 0..31 are ignored.
    void request (int timerId, int intervalMs) noexcept
    {
        if (! isValidId (timerId))
            return;

        deadlines[(size_t) timerId].store (nowMs() + (uint32_t) (intervalMs < 0 ? 0 : intervalMs),
                                           std::memory_order_relaxed);
        pendingMask.fetch_or (bitOf (timerId), std::memory_order_release);
    }

    // Forgets a pending request: the message thread is restarting or stopping that timer itself.
    void cancel (int timerId) noexcept
    {
        if (isValidId (timerId))
            pendingMask.fetch_and (~bitOf (timerId), std::memory_order_acq_rel);
    }

    bool isPending (int timerId) const noexcept
    {
        return isValidId (timerId) && (pendingMask.load (std::memory_order_acquire) & bitOf (timerId)) != 0;
    }

    // Message thread: calls start (timerId, remainingMs) for every pending request, in id order.
    template <typename StartFunction>
    void applyPending (StartFunction&& start)
    {
        auto pending = pendingMask.exchange (0, std::memory_order_acquire);
        const auto now = nowMs();

        for (int id = 0; pending != 0; ++id, pending >>= 1)
        {
            if ((pending & 1u) == 0)
                continue;

            const auto left = (int32_t) (deadlines[(size_t) id].load (std::memory_order_relaxed) - now);
            start (id, left < 1 ? 1 : (int) left);
        }
    }

private:
    static bool isValidId (int timerId) noexcept { return timerId >= 0 && timerId < maxTimerIds; }
    static uint32_t bitOf (int timerId) noexcept  { return 1u << (uint32_t) timerId; }

    // A monotonic millisecond count; wraps, and only differences are used.
    static uint32_t nowMs() noexcept
    {
        const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
        return (uint32_t) std::chrono::duration_cast<std::chrono::milliseconds> (sinceEpoch).count();
    }

    std::array<std::atomic<uint32_t>, maxTimerIds> deadlines {};
    std::atomic<uint32_t> pendingMask { 0 };
};

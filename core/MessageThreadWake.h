#pragma once

#include "core/WakeSemaphore.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>

// Runs a callback on the message thread soon after wake() is called on any thread, the audio
// thread included, so that work handed over from there needs no polling timer.
//
// wake() only sets a flag and, when the flag was clear, posts a semaphore: nothing there locks,
// allocates or blocks. A relay thread sleeps on the semaphore and posts the message-thread call
// (which locks and allocates, so the audio thread cannot post it itself). Wakes that come before
// the callback has started fold into one run; a wake during the run brings another.
class MessageThreadWake : private juce::AsyncUpdater,
                          private juce::Thread
{
public:
    explicit MessageThreadWake (std::function<void()> callbackOnMessageThread);
    ~MessageThreadWake() override;

    void wake() noexcept;

    // Ends the relay and drops a run not yet started; the owner calls it before anything the
    // callback uses goes. Once is enough; later calls do nothing.
    void stop();

private:
    void run() override;
    void handleAsyncUpdate() override;

    const std::function<void()> callback;
    WakeSemaphore semaphore;
    std::atomic<bool> wakePending { false };
};

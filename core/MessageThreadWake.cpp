#include "core/MessageThreadWake.h"

MessageThreadWake::MessageThreadWake (std::function<void()> callbackOnMessageThread)
    : juce::Thread ("NQ message wake"),
      callback (std::move (callbackOnMessageThread))
{
    startThread();
}

MessageThreadWake::~MessageThreadWake()
{
    stop();
}

void MessageThreadWake::wake() noexcept
{
    if (! wakePending.exchange (true))
        semaphore.post();
}

void MessageThreadWake::stop()
{
    if (isThreadRunning())
    {
        signalThreadShouldExit();
        semaphore.post();
        stopThread (-1);
    }

    cancelPendingUpdate();
}

void MessageThreadWake::run()
{
    while (semaphore.wait() && ! threadShouldExit())
        triggerAsyncUpdate();
}

void MessageThreadWake::handleAsyncUpdate()
{
    // Cleared before the callback reads what was asked for: a wake from now on posts again.
    wakePending = false;
    callback();
}

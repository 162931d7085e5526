#pragma once

#include <juce_events/juce_events.h>

namespace juce
{
// The message loop's own step (juce_events, Linux): dispatches the next message, sleeping until
// one comes when asked to.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

// Runs the message loop for a while without polling it, as a host's GUI thread sleeps until an
// event comes (MessageManager::runDispatchLoopUntil looks every millisecond). Linux.
inline void runQuietMessageLoopFor (double seconds)
{
    struct EndOfRun final : juce::Timer
    {
        bool over = false;
        void timerCallback() override { over = true; stopTimer(); }
    } endOfRun;

    endOfRun.startTimer (juce::jmax (1, (int) (seconds * 1000.0)));

    while (! endOfRun.over)
        juce::dispatchNextMessageOnSystemQueue (false);
}

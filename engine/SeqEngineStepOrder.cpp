/*
 * Chooses the next step to play from the window. nextStep refills the queues when they run out or
 * the window start moves, takes one step by the direction, and picks again when that step lies
 * outside the window or must be skipped. The queues hold offsets, not step numbers, so the current
 * start and size are applied when an offset is taken out.
 */
#include "engine/SeqEngineBase.h"

namespace
{
enum Direction
{
    forward = 0,
    backward,
    pingPong,          // both ends once per round trip
    pingPongRepeat,    // both ends twice
    randomStep,
    randomNoRepeat
};

constexpr int maxTries = 256;
constexpr int maxRecursion = 32;

int wrapStep (int x) noexcept
{
    return ((x % SeqEngineBase::numSteps) + SeqEngineBase::numSteps) % SeqEngineBase::numSteps;
}

bool isPingPong (int direction) noexcept
{
    return direction == pingPong || direction == pingPongRepeat;
}
} // namespace

void SeqEngineBase::clearStepQueues() noexcept
{
    forwardQueue.clear();
    backwardQueue.clear();
}

void SeqEngineBase::rebuildStepOrder() noexcept
{
    forwardQueue.fillAscending (size);
    backwardQueue.fillAscending (size);
    queueMarker = size;
}

void SeqEngineBase::shuffleStepOrder (int windowSize)
{
    shuffleQueue.fillAscending (windowSize);
    shuffleQueue.shuffle (shuffleGenerator);
}

bool SeqEngineBase::isStepInWindow (int step, int windowStart, int windowSize) noexcept
{
    // The wrapped distance lets a window run past the last step: with start 30 and size 4, step 1
    // gives -29, wrapped to 3, and is inside, while step 2 gives 4 and is not.
    return windowSize >= numSteps || wrapStep (step - windowStart) < windowSize;
}

bool SeqEngineBase::orderNeedsRebuild() noexcept
{
    const bool queuesEmpty = isPingPong (direction) ? forwardQueue.empty() && backwardQueue.empty()
                                                    : forwardQueue.empty();
    const bool startMoved = start != lastStart;
    // Stored on every call, so one move of the start causes one rebuild.
    lastStart = start;

    return queuesEmpty || startMoved || queueMarker == -1;
}

int SeqEngineBase::pickRandomWithoutRepeat()
{
    if (shuffleQueue.empty())
    {
        // The first pick of a round keeps the step the caller preset.
        shuffleStepOrder (size);
        return chosenStep;
    }

    int step = -1;

    for (int tries = 0; tries < maxTries; ++tries)
    {
        // Offsets may date from a larger window: after the size drops from 8 to 4, offset 6 fails
        // the window test below and the next one is tried.
        step = wrapStep (start + shuffleQueue.pop_back());

        if (shuffleQueue.empty())
            shuffleStepOrder (size);

        if (isStepInWindow (step, start, size))
            return step;
    }

    return -1;
}

int SeqEngineBase::pickByDirection()
{
    switch (direction)
    {
        case randomStep:
        case randomNoRepeat:
        {
            // The random modes use the forward queue only as a counter of picks; its values are
            // dropped.
            if (! forwardQueue.empty())
                forwardQueue.pop_front();

            if (direction == randomNoRepeat)
                return pickRandomWithoutRepeat();

            for (int tries = 0; tries < maxTries; ++tries)
            {
                const int step = wrapStep (start + random.nextInt (juce::jmax (1, size)));

                if (isStepInWindow (step, start, size))
                    return step;
            }

            return -1;
        }

        case backward:
            return forwardQueue.empty() ? -1 : wrapStep (start + size - forwardQueue.pop_front() - 1);

        default:
            if (! forwardQueue.empty())
                return wrapStep (forwardQueue.pop_front() + start);

            if (isPingPong (direction) && ! backwardQueue.empty())
                return wrapStep (size + start - backwardQueue.pop_front() - 1);

            return -1;
    }
}

void SeqEngineBase::nextStep()
{
    if (orderNeedsRebuild())
        rebuildStepOrder();

    // Read before the pick, because taking the last forward step empties that queue and would make
    // the step look like a backward one. With start 0 and size 4, pingPong plays 0 1 2 3 2 1 and
    // then 0 again.
    const bool fromBackward = isPingPong (direction) && forwardQueue.empty();
    chosenStep = juce::jlimit (-1, numSteps - 1, pickByDirection());

    if (chosenStep == -1)
        return;

    // The single pass plays each end of the window once per round trip.
    const bool atWindowEnd = chosenStep == start || chosenStep == wrapStep (start + size - 1);
    const bool skip = direction == pingPong && fromBackward && atWindowEnd;

    // Each rejected pick adds to recursionDepth, which is not reset here. Once it reaches 32 the
    // last pick stands, even if it was rejected.
    if ((isStepInWindow (chosenStep, start, size) && ! skip) || ++recursionDepth >= maxRecursion)
        return;

    nextStep();
}

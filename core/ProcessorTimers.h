#pragma once

// The ids of the processor's one-shot and repeating timers.
namespace ProcessorTimers
{
enum Id
{
    chordCapture = 5,
    midiLearnTimeout = 17,
    applyLearnedValues = 18,
    saveLearnedControllers = 19
};
} // namespace ProcessorTimers

#pragma once

// One process-wide number: how many values a modulation slot's source selector offers (none,
// eight modulators, eight macros and room to spare). Shared through juce::SharedResourcePointer.
struct SharedIntResource
{
    const int value = 24;
};

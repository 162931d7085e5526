/*
 * Numbers a model's parameter names in registration order and turns such a number back into field,
 * step and component by arithmetic alone. The decoding holds only if the step fields were
 * registered consecutively, in table order and with the same slot counts.
 */
#include "core/ParameterIndex.h"

ParameterIndexBuilder::ParameterIndexBuilder (ParameterIndex& target, juce::String sourceSuffix, juce::String depthSuffix)
    : index (target), msSuffix (std::move (sourceSuffix)), mdSuffix (std::move (depthSuffix))
{
    index.clear();
}

void ParameterIndexBuilder::addKey (const juce::String& key)
{
    // Counting starts at 1 because 0 means not held.
    index.set (key, ++counter);
}

void ParameterIndexBuilder::addField (const juce::String& key, int slots)
{
    addKey (key);

    for (int s = 1; s <= slots; ++s)
        addKey (key + msSuffix + juce::String (s));

    for (int s = 1; s <= slots; ++s)
        addKey (key + mdSuffix + juce::String (s));
}

void ParameterIndexBuilder::addStepField (const juce::String& key, int slots)
{
    for (int step = 1; step <= numSteps; ++step)
        addField (key + juce::String (step), slots);
}

StepComponent stepComponentOf (int index, int firstIndex, int slots) noexcept
{
    // With 2 slots the width is 5, so from first index 1, index 8 gives step 1, component 2.
    const int width = 1 + 2 * slots;
    return { (index - firstIndex) / width, (index - firstIndex) % width };
}

StepFieldComponent locateStepField (int index, int firstIndex, const StepFieldKey* keys, int numKeys) noexcept
{
    int first = firstIndex;

    // An index below the first field skips the loop and yields field -1.
    for (int field = 0; field < numKeys && index >= firstIndex; ++field)
    {
        const int slots = keys[field].slots;
        const int span = numSteps * (1 + 2 * slots);

        if (index < first + span)
        {
            const auto where = stepComponentOf (index, first, slots);
            return { field, where.step, where.component };
        }

        first += span;
    }

    return { -1, 0, 0 };
}

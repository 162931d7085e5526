#pragma once

#include <juce_core/juce_core.h>

#include <array>

// Name-to-index table of a data model. Index 0 means "not held".
class ParameterIndex
{
public:
    int indexOf (const juce::String& key) const { return table.contains (key) ? table[key] : 0; }
    int size() const noexcept                   { return table.size(); }

    void clear() { table.clear(); }
    void set (const juce::String& key, int index) { table.set (key, index); }

private:
    juce::HashMap<juce::String, int> table;
};

// Registers keys in a model's fixed order: a plain key takes the next index; a key with n
// modulation slots takes 1 + 2n: the key, its source names, then its depth names.
class ParameterIndexBuilder
{
public:
    ParameterIndexBuilder (ParameterIndex& target, juce::String sourceSuffix, juce::String depthSuffix);

    void addKey (const juce::String& key);
    void addField (const juce::String& key, int slots);

    // All 32 steps of one step key, each with its component names.
    void addStepField (const juce::String& key, int slots);

    int lastIndex() const noexcept { return counter; }

private:
    ParameterIndex& index;
    juce::String msSuffix, mdSuffix;
    int counter = 0;
};

// A step field of a unit model and its number of modulation slots.
struct StepFieldKey
{
    const char* key;
    int slots;
};

// Step and component of a name registered by addStepField, from its index.
struct StepComponent
{
    int step;       // 0..31
    int component;  // 0 value, then sources, then depths
};

StepComponent stepComponentOf (int index, int firstIndex, int slots) noexcept;

// Which of a model's step fields (registered in table order from `firstIndex` on) an index
// names; field is -1 for an index outside them.
struct StepFieldComponent
{
    int field;
    int step;
    int component;
};

StepFieldComponent locateStepField (int index, int firstIndex, const StepFieldKey* keys, int numKeys) noexcept;

template <size_t N>
StepFieldComponent locateStepField (int index, int firstIndex, const std::array<StepFieldKey, N>& keys) noexcept
{
    return locateStepField (index, firstIndex, keys.data(), (int) N);
}

constexpr int numSteps = 32;
constexpr int numSnapshots = 8;

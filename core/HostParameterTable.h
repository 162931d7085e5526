/*
 * Holds the host parameter descriptions in a fixed array that the constructor fills and the class
 * never changes afterwards. Callers turn an id into a row with indexOf, then read that row through
 * the getters.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

// The 17 host parameters, one row each: id, name, range and default.
class HostParameterTable
{
public:
    static constexpr int numParameters = 17;

    HostParameterTable();

    // The getters do not check the index, so a -1 from indexOf must be caught before it is passed
    // on; valid rows are 0 to 16.
    const juce::String& getId (int i) const              { return rows[(size_t) i].id; }
    const juce::String& getName (int i) const            { return rows[(size_t) i].name; }
    const juce::NormalisableRange<float>& getRange (int i) const { return rows[(size_t) i].range; }
    float getRangeStart (int i) const                     { return getRange (i).start; }
    float getRangeEnd (int i) const                       { return getRange (i).end; }
    float getDefault (int i) const                        { return rows[(size_t) i].defaultValue; }
    bool isDiscrete (int i) const                         { return rows[(size_t) i].discrete; }
    // Ignores the row, so there is no per-parameter setting.
    bool isAutomatable (int) const                        { return true; }

    // Row of an id, -1 when absent.
    int indexOf (const juce::String& id) const;

private:
    struct Row
    {
        juce::String id, name;
        juce::NormalisableRange<float> range;
        float defaultValue;
        bool discrete;
    };

    std::array<Row, numParameters> rows;
};

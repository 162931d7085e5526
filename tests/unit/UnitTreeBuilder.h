/*
 * Supplies step-operation tests with a small JUCE tree shaped param, seqmain, unit, filled with
 * default values for 32 steps, and with helpers to edit and read it. The trees are shared handles,
 * so an edit through unitTree is visible to code that walks down from paramTree. A typical test
 * takes a column of values, runs an operation and takes the column again, then lets changedSteps
 * name the steps that moved.
 */
#pragma once

#include "core/UnitIdentifiers.h"
#include "state/StepWindow.h"

#include <juce_data_structures/juce_data_structures.h>

#include <map>
#include <vector>

// A "param" tree holding one live sequencer unit with every step field of its kind (values,
// modulation slots and step locks), for the step operations to work on.
struct UnitTreeBuilder
{
    // One step property: its key, its starting value and how many modulation slots follow it. With
    // two slots, "pch" at step 5 also gets pch5_ms1, pch5_md1, pch5_ms2 and pch5_md2.
    struct Field
    {
        const char* key;
        double value;
        int slots;
    };

    static std::vector<Field> stepFieldsOf (int kind)
    {
        switch (kind)
        {
            case stepops::pitchKind:
                return { { "pch", 0, 2 }, { "slk", 0, 0 }, { "oct", 2, 1 }, { "vel", 100, 1 }, { "gate", 50, 1 },
                         { "prob", 100, 1 }, { "slr", 0, 1 }, { "spwr", 1, 1 }, { "relpch", 0, 2 } };
            case stepops::paramKind:
                return { { "sval", 0, 2 }, { "slk", 0, 0 }, { "emenu", 1, 0 }, { "prob", 100, 1 }, { "spwr", 1, 1 } };
            case stepops::ccKind:
                return { { "sval", 0, 2 }, { "slk", 0, 0 }, { "prob", 100, 1 }, { "spwr", 1, 1 } };
            // Every kind not named above gets this set, so an unknown number does not fail here.
            default:
                return { { "stp", 0, 2 }, { "slk", 0, 0 }, { "soct", 2, 1 }, { "prob", 100, 1 }, { "spwr", 1, 1 } };
        }
    }

    UnitTreeBuilder (int unitKind, int index) : kind (unitKind), unitIndex (index)
    {
        unitTree.setProperty (prefix() + "strt", 1.0, nullptr);
        unitTree.setProperty (prefix() + "size", 16.0, nullptr);

        // For a pitch unit this adds 29 properties per step, slots included, so 32 steps give 928,
        // plus the two window properties set above.
        for (const auto& field : stepFieldsOf (kind))
            for (int step = 1; step <= 32; ++step)
                addField (prefix() + field.key + juce::String (step), field.value, field.slots);

        juce::ValueTree seqmain ("seqmain");
        seqmain.appendChild (unitTree, nullptr);
        paramTree.appendChild (seqmain, nullptr);
    }

    juce::String prefix() const { return units::keyPrefix (kind, unitIndex); }
    juce::String panel() const { return stepops::panelId (kind, unitIndex); }

    void setWindow (int start, int size)
    {
        // Neither number is checked, so a test can set up a window that runs past step 32.
        unitTree.setProperty (prefix() + "strt", start, nullptr);
        unitTree.setProperty (prefix() + "size", size, nullptr);
    }

    juce::Identifier key (const juce::String& field, int step) const { return prefix() + field + juce::String (step); }
    // Reading through text accepts ints, doubles and strings alike. A missing property gives 0, so
    // a misspelt field name looks like a real zero.
    double get (const juce::String& field, int step) const { return unitTree[key (field, step)].toString().getDoubleValue(); }
    void set (const juce::String& field, int step, const juce::var& v) { unitTree.setProperty (key (field, step), v, nullptr); }

    // A whole name after the unit prefix ("pch5_ms1").
    double get (const juce::String& name) const { return unitTree[juce::Identifier (prefix() + name)].toString().getDoubleValue(); }
    void set (const juce::String& name, const juce::var& v) { unitTree.setProperty (prefix() + name, v, nullptr); }

    std::vector<double> column (const juce::String& field) const
    {
        // Entry 0 belongs to step 1.
        std::vector<double> values;
        for (int step = 1; step <= 32; ++step)
            values.push_back (get (field, step));
        return values;
    }

    void lockStep (int step) { set ("slk", step, 1); }
    void setPanel (const juce::String& setting, int number, const juce::var& v)
    {
        // Panel settings go to the separate main tree under the panel's id, not into the unit.
        mainTree.setProperty (panel() + setting + juce::String (number), v, nullptr);
    }

    // These must stay declared above unitTree, whose initialiser uses both; members are
    // initialised in declaration order.
    const int kind, unitIndex;
    juce::ValueTree paramTree { "param" }, mainTree { "maintree" };
    juce::ValueTree unitTree { units::unitId (kind, unitIndex) };
    stepops::StepLockMasks masks {};

private:
    void addField (const juce::String& name, double value, int slots)
    {
        unitTree.setProperty (name, value, nullptr);

        for (int s = 1; s <= slots; ++s)
        {
            unitTree.setProperty (name + "_ms" + juce::String (s), 0, nullptr);
            unitTree.setProperty (name + "_md" + juce::String (s), 0.0, nullptr);
        }
    }
};

// The step numbers whose value of `field` differs between two columns.
inline std::vector<int> changedSteps (const std::vector<double>& before, const std::vector<double>& after)
{
    // Expects after to be at least as long as before, since it is indexed without a check. Columns
    // {1, 2, 3} and {1, 5, 3} give {2}, a step number and not an index.
    std::vector<int> steps;
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            steps.push_back ((int) i + 1);
    return steps;
}

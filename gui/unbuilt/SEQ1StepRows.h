/*
 * Provides the rows that make up a SEQ1 page, with one template doing the numbering, colouring and
 * column layout for every kind of step unit. Derived rows add only the parameter binding, and the
 * velocity/gate/probability panel stacks three of them. Call setFirstStep before
 * attachHostParameters: number-box and octave units build their ids from stepIndex, so without it
 * all 16 would ask for step 0.
 */
#pragma once

#include "gui/foundation/NqCLAF_Base.h"
#include "gui/foundation/NqGuiBase.h"
#include "gui/unbuilt/SEQ1ButtonUnit.h"
#include "gui/unbuilt/SEQ1KnobUnit.h"
#include "gui/unbuilt/SEQ1Layout.h"
#include "gui/unbuilt/SEQ1NumBoxUnit.h"
#include "gui/unbuilt/SEQ1OctUnit.h"

#include <array>

// A row of the 16 step units of one SEQ1 page, one per column.
template <typename Unit>
class SEQ1StepRow : public NqGuiBase
{
public:
    SEQ1StepRow()
    {
        for (auto& unit : units)
            addAndMakeVisible (unit);
    }

    // Unit i carries step index firstStep + i.
    void setFirstStep (int firstStep)
    {
        for (int i = 0; i < seq1layout::numColumns; ++i)
            setUnitStep (units[(size_t) i], firstStep + i);
    }

    void refreshColours() override
    {
        currentColour = palette->role (1, colourIndex);

        for (auto& unit : units)
        {
            unit.colourIndex = colourIndex;
            unit.refreshColours();
        }

        repaint();
    }

    void paint (juce::Graphics& g) override { g.fillAll (currentColour); }

    void resized() override
    {
        // The columns come from the same function as the LED panel's, so LEDs and units line up
        // when both have the same width. At width 402 they are 24 wide and run from x 1 to 385;
        // the fractions lost in rounding down stay free at the right.
        const auto columns = seq1layout::columnsFor (getWidth());

        for (int i = 0; i < seq1layout::numColumns; ++i)
            units[(size_t) i].setBounds (columns.column (i, getHeight()));
    }

    std::array<Unit, seq1layout::numColumns> units;

private:
    juce::SharedResourcePointer<NqCLAF_Base> baseStyle;

    // The knob unit's stepIndex is private, so it needs its setter. Overload resolution prefers
    // this plain function to the template below, which writes the public field of the other units.
    static void setUnitStep (SEQ1KnobUnit& unit, int step) { unit.setStepIndex (step); }
    template <typename Other>
    static void setUnitStep (Other& unit, int step) { unit.stepIndex = step; }
};

// Rows whose units each hold one step parameter named by a field ("vel", "spwr", "oct", ...).
template <typename Unit>
class SEQ1FieldRow : public SEQ1StepRow<Unit>
{
public:
    void attachHostParameters (juce::AudioProcessorValueTreeState& state, const char* field)
    {
        // The base depends on Unit, so units is found only through this->.
        for (auto& unit : this->units)
            unit.attachHostParameter (state, field);
    }
};

// These differ only in their unit; the field is chosen when attaching, so one button row type
// serves both "spwr" and "slr".
class SEQ1StepNumBoxPanel : public SEQ1FieldRow<SEQ1NumBoxUnit> {};
class SEQ1StepButtonPanel : public SEQ1FieldRow<SEQ1ButtonUnit> {};
class SEQ1StepOctPanel : public SEQ1FieldRow<SEQ1OctUnit> {};

class SEQ1StepKnobPanel : public SEQ1StepRow<SEQ1KnobUnit>
{
public:
    void attachHostParameters (juce::AudioProcessorValueTreeState& state)
    {
        for (auto& unit : units)
            unit.attachHostParameters (state);
    }

    void setRelativeMode (bool relative)
    {
        for (auto& unit : units)
            unit.setRelativeMode (relative);
    }
};

// Three number-box rows stacked: velocity, gate, probability.
class SEQ1StepVgpPanel : public NqGuiBase
{
public:
    static constexpr int numRows = 3;

    SEQ1StepVgpPanel();

    void setFirstStep (int firstStep);
    void attachHostParameters (juce::AudioProcessorValueTreeState& state);
    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    std::array<SEQ1StepNumBoxPanel, numRows> rows;

private:
    juce::SharedResourcePointer<NqCLAF_Base> baseStyle;
};

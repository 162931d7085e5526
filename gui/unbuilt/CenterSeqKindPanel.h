#pragma once

#include "gui/unbuilt/CenterSeqPanelFrame.h"

// A sequencer panel of one kind: its control panel 1 and its 32 steps inside the shared frame,
// bound to the unit's tree when the panel is built (an invalid tree binds nothing).
template <typename StepUnit, typename ControlPanel>
class CenterSeqKindPanel : public CenterSeqPanelFrame
{
public:
    CenterSeqKindPanel (int kind, int unit, juce::ValueTree units, juce::ValueTree modulators, LfoData* lfo,
                        juce::ValueTree gui, const Marlov3GlobalData* stepSource)
        : CenterSeqPanelFrame (kind, unit, std::move (units), std::move (modulators), lfo, std::move (gui), stepSource)
    {
        if (unitTree.isValid())
        {
            ctrlPanel1.attachToState (unitTree, identity.prefix);

            for (int i = 0; i < numSteps; ++i)
                steps[(size_t) i].attachToState (unitTree, identity.prefix, i + 1);
        }

        installChildren (ctrlPanel1);
    }

    ~CenterSeqKindPanel() override { controlTabs.clearTabs(); }

    void refreshColours() override
    {
        ctrlPanel1.setColourIndex (colourIndex);
        CenterSeqPanelFrame::refreshColours();
    }

    void refreshStepTexts()
    {
        for (auto& step : steps)
            step.requestValueText();
    }

    juce::Component& getStepComponent (int step) override { return getStep (step); }
    StepUnit& getStep (int step) { return steps[(size_t) juce::jlimit (0, numSteps - 1, step)]; }

    ControlPanel ctrlPanel1;

protected:
    std::array<StepUnit, numSteps> steps;
};

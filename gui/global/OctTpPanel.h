#pragma once

#include "gui/global/GlobalKnobPanel.h"

// The global octave ("OCT", "p0_goct", -2..2) and transpose ("TP", "p0_gtp", -12..12) knobs of
// the Main page, side by side.
class OctTpPanel : public GlobalKnobPanel
{
public:
    explicit OctTpPanel (juce::AudioProcessorValueTreeState& state);

    struct Layout
    {
        juce::Rectangle<int> octave, transpose;
    };

    // The knobs' rectangles in a panel of width w and height h.
    static Layout computeLayout (int w, int h);

    void resized() override;

    FxKnob& octaveKnob;
    FxKnob& transposeKnob;
};

#pragma once

#include "gui/global/GlobalKnobPanel.h"

// The "Swing" knob of the Main page, on the host parameter "p0_swing"; a drag that lands just
// beside the centre gives no swing at all.
class SwingPanel : public GlobalKnobPanel
{
public:
    explicit SwingPanel (juce::AudioProcessorValueTreeState& state);

    // The knob's rectangle in a panel of width w and height h.
    static juce::Rectangle<int> computeLayout (int w, int h);

    void resized() override;

    FxKnob& swingKnob;
};

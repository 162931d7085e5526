#pragma once

#include "gui/foundation/KnobPathHelper.h"
#include "gui/foundation/NameTables.h"
#include "gui/foundation/NqCLAF_BaseBase.h"

#include <array>

// The global knobs of the bottom panel ("Swing", "OCT", "TP"): a thin track, a dark thumb with a
// shaded face and rounded pointer, modulation arcs, the caption and the value under the knob,
// "-"/"+" at its lower corners, a centre mark and a hover frame. One shared instance per process
// (juce::SharedResourcePointer).
class NqCLAF_SwingKnob : public NqCLAF_BaseBase
{
public:
    NqCLAF_SwingKnob();

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

    // The value text under a knob of this name: "+25 %" for a swing of 0.25, "+2" for an octave of
    // 2; empty for names other than "Swing", "OCT" and "TP".
    static juce::String valueText (const juce::String& knobName, float value);

private:
    struct Geometry;

    juce::SharedResourcePointer<KnobModeNames> modeNames;
    juce::SharedResourcePointer<KnobPathHelper> knobPaths;
    juce::Path ringPath;
    std::array<juce::Path, 3> captionPaths;  // "Swing", "OCT", "TP"
    juce::Path signPath;                     // "-" at the left and "+" at the right of one box

    void drawLiveParts (juce::Graphics& g, const Geometry& geo, const juce::Slider& slider);
    void drawCaptionAndValue (juce::Graphics& g, const Geometry& geo, const juce::Slider& slider);
};

#pragma once

#include "gui/foundation/KnobPathHelper.h"
#include "gui/foundation/NqCLAF_BaseBase.h"

// Slider styles that are neither knobs nor number boxes. Each is one shared instance per process
// (juce::SharedResourcePointer) and draws from the slider's colour ids, name, state and component
// properties alone.

// The relative-pitch step slider: a box with a zero line, the step number, a thumb bar and the
// modulation-depth lines of slots 1 and 2.
class NqCLAF_CenterRelSlider : public NqCLAF_BaseBase
{
public:
    NqCLAF_CenterRelSlider() = default;

    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle style, juce::Slider& slider) override;

private:
    juce::SharedResourcePointer<KnobPathHelper> knobPaths;

    void drawDepthLines (juce::Graphics& g, const juce::Slider& slider, float innerWidth, float innerHeight,
                         float thumbCentreY);
};

// The SEQ1 step slider: track, corner marks, step number and a value box showing semitones.
class NqCLAF_RelSlider : public NqCLAF_BaseBase
{
public:
    NqCLAF_RelSlider() = default;

    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle style, juce::Slider& slider) override;

    // "+3 st" for 3, "0 st" for 0, "-3 st" for -2.5: the value rounded down.
    static juce::String valueText (double value);

private:
    juce::SharedResourcePointer<KnobPathHelper> knobPaths;

    void drawValueBox (juce::Graphics& g, juce::Point<float> thumb, const juce::Slider& slider);
};

// The randomise range: a box filled from the left by the value as a fraction.
class NqCLAF_RndRngSlider : public NqCLAF_BaseBase
{
public:
    NqCLAF_RndRngSlider() = default;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;
};

// A vertical level bar (the probability sliders of the modulator editor).
class NqCLAF_MSlider : public NqCLAF_BaseBase
{
public:
    NqCLAF_MSlider() = default;

    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle style, juce::Slider& slider) override;
};

// Draws nothing: the slider stays invisible and keeps its mouse handling.
class NqCLAF_TranspBox : public NqCLAF_BaseBase
{
public:
    NqCLAF_TranspBox() = default;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;
};

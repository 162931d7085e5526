#pragma once

#include "gui/foundation/KnobPathHelper.h"
#include "gui/foundation/NameTables.h"
#include "gui/foundation/NqCLAF_BaseBase.h"
#include "gui/styles/KnobStyleSupport.h"

// The round knob styles. Each is one shared instance per process (hold a
// juce::SharedResourcePointer of it) and draws from the slider's colour ids, name, state and
// component properties alone.

// The value knob of a modulatable knob: track, shaded thumb with pointer, modulation arcs, hover
// frame, the step number under the knob, and the centre marker with "-"/"+" when "iscenter".
class NqCLAF_Knob : public NqCLAF_BaseBase
{
public:
    NqCLAF_Knob() = default;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    struct Geometry;

    juce::SharedResourcePointer<KnobModeNames> modeNames;
    juce::SharedResourcePointer<KnobPathHelper> knobPaths;

    // Built for one knob geometry and thumb colour, rebuilt when a knob with other inputs paints.
    juce::Path thumbPath, thumbInnerPath, trackPath, framePath;
    std::optional<nq::KnobCacheKey> cacheKey;
    juce::ColourGradient thumbGradient;

    void rebuildCacheIfNeeded (const Geometry& geo, const juce::Slider& slider);
    void drawLiveParts (juce::Graphics& g, const Geometry& geo, const juce::Slider& slider);
};

// The SEQ1 variant of the value knob: a closed track, one-sided arcs, no glyph or signs, and
// nothing cached.
class NqCLAF_Seq1Knob : public NqCLAF_BaseBase
{
public:
    NqCLAF_Seq1Knob() = default;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    struct Geometry;

    juce::SharedResourcePointer<KnobModeNames> modeNames;
    juce::SharedResourcePointer<KnobPathHelper> knobPaths;
    const double rotaryStart = 1.25;  // in units of pi
    const double rotaryEnd = 2.75;

    void drawThumb (juce::Graphics& g, const Geometry& geo, const juce::Slider& slider, bool live);
};

// The depth knob of a modulation slot: an "add" icon without a source, else a ring showing the
// depth around the source's number; a bright disc in the blink phase.
class NqCLAF_ModKnob : public NqCLAF_BaseBase
{
public:
    NqCLAF_ModKnob();

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

    // A disc with a rounded plus cut out of it, in a 1536-unit design box.
    const juce::Path& getAddIconPath() const { return addIconPath; }

private:
    juce::SharedResourcePointer<KnobPathHelper> knobPaths;
    juce::Path addIconPath;

    void drawDepthRing (juce::Graphics& g, juce::Rectangle<float> square, juce::Point<float> centre,
                        float sliderPos, float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider);
};

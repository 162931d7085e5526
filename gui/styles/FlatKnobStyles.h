#pragma once

#include "gui/foundation/KnobPathHelper.h"
#include "gui/foundation/NameTables.h"
#include "gui/foundation/NqCLAF_Base.h"
#include "gui/foundation/NqCLAF_BaseBase.h"
#include "gui/styles/KnobStyleSupport.h"

// Flat knobs: a filled ring as the track, a translucent inner disc, a pointer bar on a hub, up to
// two modulation arcs, the centre mark with "-"/"+" for bipolar values, a caption under the knob
// and a corner frame on hover. One shared instance per style (juce::SharedResourcePointer).

// The step pitch knob: its caption is the step number taken from the slider's name.
class NqCLAF_FlatKnob : public NqCLAF_BaseBase
{
public:
    NqCLAF_FlatKnob() = default;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    struct Geometry;

    juce::SharedResourcePointer<KnobModeNames> modeNames;
    KnobPathHelper knobPaths;  // this style's own set of frames, pointer and step-number glyphs

    // Built for one knob geometry, rebuilt when a knob with another geometry paints.
    juce::Path ringPath, discPath, framePath;
    std::optional<nq::KnobCacheKey> cacheKey;

    void rebuildCacheIfNeeded (const Geometry& geo);
};

// The modulator editor's knobs: the caption is the slider's name as text.
class NqCLAF_ModFlatKnob : public NqCLAF_Base
{
public:
    NqCLAF_ModFlatKnob() = default;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    struct Geometry;

    juce::SharedResourcePointer<KnobModeNames> modeNames;
    juce::SharedResourcePointer<KnobPathHelper> knobPaths;

    juce::Path ringPath, discPath, hubPath, pointerPath;
    std::optional<nq::KnobCacheKey> cacheKey;

    void rebuildCacheIfNeeded (const Geometry& geo);
    void drawCaption (juce::Graphics& g, const juce::Slider& slider, juce::Colour textColour);
};

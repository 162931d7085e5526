#pragma once

#include "gui/foundation/KnobPathHelper.h"
#include "gui/foundation/NqCLAF_BaseBase.h"

#include <array>

// Number boxes: rotary sliders without a text box, drawn as flat rectangles that show the value.
// The value text is always the slider's own getTextFromValue, so the widget's value-to-text
// function, decimal places and suffix decide what is shown; the styles only draw.
//
// Properties read on every paint: "barflag" (above 0: value bar), "bipolar" (above 0: the bar grows
// from the middle), "maxval" (the value that fills the bar, default 1; zero, negative or not finite
// shows no bar), "fontsize" (default 0.6) and "fontface" (default "Medium").

// Value bar, caption left and value right (or the value centred without a caption), frame that
// lights up while hot. A disabled box shows only its background and a dimmed frame.
class NqCLAF_CenterNumbBox : public NqCLAF_BaseBase
{
public:
    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;
};

// As the centre number box over a text-box fill, with a light edge around the bar and the value
// kept in the right 40 % of the text area when there is a caption.
class NqCLAF_Seq1NumbBox : public NqCLAF_BaseBase
{
public:
    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;
};

// A unit's output MIDI channel: "M" for 0 (and below), "1" .. "16" above, as glyphs laid out once.
class NqCLAF_ChNumbBox : public NqCLAF_BaseBase
{
public:
    static constexpr int numGlyphs = 17;

    NqCLAF_ChNumbBox();

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    std::array<juce::Path, numGlyphs> glyphs;
};

// The master MIDI channel, 1 .. 16 as text, shown also while disabled.
class NqCLAF_GMidiChBox : public NqCLAF_BaseBase
{
public:
    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    // Keeps the shared knob path cache alive with the settings page, so reopening a knob-drawing
    // panel there does not rebuild it.
    juce::SharedResourcePointer<KnobPathHelper> knobPaths;
};

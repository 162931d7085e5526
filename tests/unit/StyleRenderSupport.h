#pragma once

// Helpers of the knob and slider style tests: sliders set up as the panels set them, rendering with
// a style, and pixel probes in the slider's own coordinates.
#include "support/GuiTestSupport.h"

#include <functional>

namespace styletest
{
constexpr auto pi = juce::MathConstants<float>::pi;

const juce::Colour background (0xff101820);
const juce::Colour outline (0xff707070);
const juce::Colour thumb (0xff3080c0);
const juce::Colour text (0xffd0d0d0);

// A rotary knob over 1.25 pi .. 2.75 pi with the given range and distinct colours.
inline void setUpKnob (juce::Slider& slider, const juce::String& name = "5", double minimum = 0.0, double maximum = 1.0)
{
    slider.setName (name);
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    slider.setRotaryParameters (1.25f * pi, 2.75f * pi, true);
    slider.setRange (minimum, maximum, 0.0);
    slider.setColour (juce::Slider::backgroundColourId, background);
    slider.setColour (juce::Slider::rotarySliderOutlineColourId, outline);
    slider.setColour (juce::Slider::thumbColourId, thumb);
    slider.setColour (juce::Slider::textBoxTextColourId, text);
}

inline void setUpVerticalSlider (juce::Slider& slider, const juce::String& name = "5")
{
    setUpKnob (slider, name, -12.0, 12.0);
    slider.setSliderStyle (juce::Slider::LinearVertical);
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0xff555555));
}

inline void setProportion (juce::Slider& slider, double proportion)
{
    slider.setValue (slider.proportionOfLengthToValue (proportion), juce::dontSendNotification);
}

inline juce::Image render (juce::LookAndFeel& style, juce::Slider& slider, int width, int height, float scale = 1.0f)
{
    return nqrender::renderWithStyle (slider, style, width, height, {}, scale);
}

// The pixel under a point given in slider coordinates of an image rendered at `scale`.
inline juce::Colour pixelAt (const juce::Image& image, juce::Point<float> p, float scale = 1.0f)
{
    return image.getPixelAt ((int) std::floor (p.x * scale), (int) std::floor (p.y * scale));
}

inline juce::Point<float> onCircle (juce::Point<float> centre, float radius, float angle)
{
    return centre.getPointOnCircumference (radius, angle);
}
} // namespace styletest

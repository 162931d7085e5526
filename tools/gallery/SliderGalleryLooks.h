#pragma once

#include "GallerySection.h"

#include <vector>

// The states the knob and slider sheets show, applied to a fresh slider per cell: value at min,
// centre and max, modulated both ways, hovered, named "----" and disabled.
struct SliderLook
{
    juce::String caption;
    std::function<void (juce::Slider&)> apply;
    bool hovered = false;
};

// Sets the slider's value at a proportion of its range.
void setProportion (juce::Slider& slider, double proportion);

// Writes both modulation slots as a modulatable knob would: slot 1 one-sided, slot 2 two-sided,
// each with the given depth sign.
void writeModulation (juce::Slider& slider, double sign);

// min, centre, max, "mod +", "mod -", hover, "----" (modulated, still drawn inactive), disabled.
std::vector<SliderLook> standardSliderLooks();

// One cell per look at each size: a fresh slider, prepared by `fixture` (range, colours, name and
// properties a panel would set), then the look, drawn with the style.
void addSliderLooks (nqrender::ContactSheet& sheet, juce::LookAndFeel& style, const juce::String& prefix,
                     const std::function<void (juce::Slider&)>& fixture, const std::vector<juce::Point<int>>& sizes,
                     const std::vector<SliderLook>& looks);

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The common set-up of a styled rotary value slider: visible, last child of the parent, named,
// with tooltip and style, no text box, range 0..1 over 1.25 pi .. 2.75 pi, value popup font 0.3.
void setupStyledSlider (juce::Component& parent, juce::Slider& slider, juce::LookAndFeel* style,
                        const juce::String& name, const juce::String& tooltip);

// Velocity-mode set-up of a slider that takes one of the palette's slider offsets: sensitivity 1,
// threshold 1, the offset, the user key switching modes with Ctrl/Alt/Command.
void applySliderVelocityOffset (juce::Slider& slider, double offset);

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The frame of a modulator display: its rounded outline, with the centre line while the modulator
// is bipolar, stroked in the display colour darkened. Replaces the container's drawables.
void rebuildModulatorDisplayBackground (juce::DrawableComposite& container, const juce::Path& outline,
                                        juce::Rectangle<float> centreLine, bool bipolar, juce::Colour displayColour);

// The meter bar of a strip for an output level 0..1: from the bottom up, or while bipolar between
// the level and the strip's middle.
juce::Rectangle<int> modulatorMeterBar (juce::Rectangle<int> strip, float level, bool bipolar);

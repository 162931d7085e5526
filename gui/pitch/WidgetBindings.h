#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Ties a slider to a value-tree property for the slider's lifetime: the property is created with
// the default when the tree lacks it, the slider takes the range, and from then on edits flow both
// ways (tree to slider on the next message-loop turn). A double-click, or a click with Alt held,
// returns the slider to the default. Message thread only.
void bindSliderToProperty (juce::ValueTree tree, const juce::Identifier& key, float defaultValue,
                           juce::NormalisableRange<double> range, juce::Slider& slider);

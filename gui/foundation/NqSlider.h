#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The editor's own slider type; widgets that change how a slider reacts derive from it.
class NqSlider : public juce::Slider
{
public:
    using juce::Slider::Slider;
};

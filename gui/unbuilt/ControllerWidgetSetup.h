#pragma once

#include "gui/foundation/GuiPalette.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The captions and controller-number boxes (0..127, whole numbers) of the CC units' panels.
void setUpControllerCaption (juce::Component& owner, juce::Label& label, juce::LookAndFeel& style, const juce::String& text);
void setUpControllerBox (juce::Component& owner, juce::Slider& box, juce::LookAndFeel& style, const GuiPalette& palette,
                         const juce::String& tooltip);

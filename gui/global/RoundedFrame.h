#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The framed areas of the bottom panel: a rectangle with corners of 2 pixels, and its outline
// stroked along its edge (mitered joints, butt ends).
void setRoundedFrame (juce::DrawablePath& body, juce::DrawablePath& outline, juce::Rectangle<float> area,
                      float outlineThickness);

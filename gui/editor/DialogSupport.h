#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What the editor's small dialog windows share: their text and leaving the call-out box that holds
// them.
namespace nq
{
// The "Medium" face at a point size (JUCE Font::withPointHeight), as the dialogs size their text.
juce::Font mediumAtPointHeight (float points);

// The text centred in the area, in "Medium" at the point height, on at most maxLines lines and
// squeezed to no less than a tenth of its width; nothing is drawn in an empty area.
void drawDialogText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, float points,
                     int maxLines);

// Closes the nearest call-out box around the component (asynchronously, as JUCE dismisses); a
// component outside any call-out box is left alone.
void dismissEnclosingCallOut (juce::Component& component);
} // namespace nq

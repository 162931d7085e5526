#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Small pieces the button styles share. Every style reads the button's colour ids and component
// properties on each paint and keeps nothing per button.
namespace nq::buttons
{
// The button's own colour for a TextButton colour id, else its look-and-feel's.
juce::Colour colourOf (const juce::Component& button, int colourId);

// Toggled on, or drawn as held down.
bool isOnOrDown (const juce::Button& button, bool shouldDrawButtonAsDown);

// A rectangle whose width and height are clamped at 0, so a widget smaller than its margins gets an
// empty area instead of a negative one.
juce::Rectangle<float> clampedArea (float x, float y, float width, float height);

// The icon fitted into the box with proportions kept and centred, then filled or stroked in the
// current colour. An empty box draws nothing.
void fillIcon (juce::Graphics& g, const juce::Path& icon, juce::Rectangle<float> box);
void strokeIcon (juce::Graphics& g, const juce::Path& icon, juce::Rectangle<float> box, float thickness);

// One line of fitted text (typeface, height factor, centred unless given); nothing for an empty area.
void drawCaption (juce::Graphics& g, const juce::String& text, const juce::String& typefaceName,
                  juce::Rectangle<float> area, float heightFactor, juce::Colour colour,
                  juce::Justification justification = juce::Justification::centred);

// A rounded rectangle in the area whose corners stay square where the button is connected to a
// neighbour: a corner is rounded only when neither of its two edges is connected.
juce::Path connectedRoundedRectangle (const juce::Button& button, juce::Rectangle<float> area, float cornerRadius);

// The background of the selector and toggle buttons: "bgcolor" (default opaque black) over the
// whole area; the body at (0.5, 0.5) of size (w - 1, h - 1), rounded by "curvefactor" (default 2)
// except at connected edges, filled in the on colour when enabled and on (toggled or down), else in
// the off colour; a 0.8 frame in "outlinecolor" (default transparent); while enabled and under the
// mouse a 1.0 frame in the on colour brightened by 0.1.
void drawRoundedToggleBackground (juce::Graphics& g, juce::Button& button, bool shouldDrawButtonAsHighlighted,
                                  bool shouldDrawButtonAsDown);
} // namespace nq::buttons

#pragma once

#include <juce_graphics/juce_graphics.h>

// Text laid out as one line fitted into a rectangle, with a height given as a fraction of that
// rectangle, in a bold font of the named typeface. Squeezed horizontally down to a minimum scale
// (0.5, or 0.8 for the wide form), then cut short by JUCE's fitting rules. Nothing is cached.
namespace nq
{
// The font the fitted-text functions use: the typeface name, bold, height = area height x factor.
juce::Font makeFittedFont (const juce::String& typefaceName, juce::Rectangle<float> area, float heightFactor);

// Appends the outlines of the laid-out glyphs to the path.
void makeFittedTextPath (juce::Path& path, const juce::String& text, const juce::String& typefaceName,
                         juce::Rectangle<float> area, float heightFactor, int justification);

void drawFittedTextLine (juce::Graphics& g, const juce::String& text, const juce::String& typefaceName,
                         juce::Rectangle<float> area, float heightFactor, juce::Colour colour, int justification);

void drawFittedTextLineWide (juce::Graphics& g, const juce::String& text, const juce::String& typefaceName,
                             juce::Rectangle<float> area, float heightFactor, juce::Colour colour, int justification);
} // namespace nq

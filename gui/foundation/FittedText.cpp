/*
 * Fits one line of text into a rectangle and either draws it or adds its glyph outlines to a path.
 * The public functions all go through layOut, which takes its font from makeFittedFont and leaves
 * squeezing and shortening to JUCE. They differ in the minimum horizontal scale they pass and in
 * what they do with the glyphs.
 */
#include "gui/foundation/FittedText.h"

#include <cmath>

namespace nq
{
namespace
{
// Text 150 wide in an area 100 wide needs a scale of about 0.67: the normal limit allows that,
// while the wide limit stops at 0.8 and the text is cut short.
constexpr float normalMinimumScale = 0.5f;
constexpr float wideMinimumScale = 0.8f;

juce::GlyphArrangement layOut (const juce::String& text, const juce::String& typefaceName,
                               juce::Rectangle<float> area, float heightFactor, int justification,
                               float minimumHorizontalScale)
{
    juce::GlyphArrangement glyphs;
    glyphs.addFittedText (makeFittedFont (typefaceName, area, heightFactor), text, area.getX(), area.getY(),
                          area.getWidth(), area.getHeight(), juce::Justification (justification), 1,
                          minimumHorizontalScale);
    return glyphs;
}

void drawLaidOut (juce::Graphics& g, const juce::GlyphArrangement& glyphs, juce::Colour colour)
{
    g.setColour (colour);
    glyphs.draw (g);
}
} // namespace

juce::Font makeFittedFont (const juce::String& typefaceName, juce::Rectangle<float> area, float heightFactor)
{
    // An area 40 high with factor 0.5 asks for a height of 20. Negative, infinite and NaN results
    // all become 0 before they reach the font.
    const auto height = area.getHeight() * heightFactor;
    return juce::Font (typefaceName, std::isfinite (height) ? juce::jmax (0.0f, height) : 0.0f, juce::Font::bold);
}

void makeFittedTextPath (juce::Path& path, const juce::String& text, const juce::String& typefaceName,
                         juce::Rectangle<float> area, float heightFactor, int justification)
{
    layOut (text, typefaceName, area, heightFactor, justification, normalMinimumScale).createPath (path);
}

void drawFittedTextLine (juce::Graphics& g, const juce::String& text, const juce::String& typefaceName,
                         juce::Rectangle<float> area, float heightFactor, juce::Colour colour, int justification)
{
    drawLaidOut (g, layOut (text, typefaceName, area, heightFactor, justification, normalMinimumScale), colour);
}

void drawFittedTextLineWide (juce::Graphics& g, const juce::String& text, const juce::String& typefaceName,
                             juce::Rectangle<float> area, float heightFactor, juce::Colour colour, int justification)
{
    drawLaidOut (g, layOut (text, typefaceName, area, heightFactor, justification, wideMinimumScale), colour);
}
} // namespace nq

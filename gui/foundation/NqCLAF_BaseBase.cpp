/*
 * Starts derived styles from the dark V4 colours, answers font requests by typeface name alone,
 * and paints the bubble as a translucent grey shape with a light outline.
 */
#include "gui/foundation/NqCLAF_BaseBase.h"

#include "gui/foundation/EmbeddedTypefaces.h"

NqCLAF_BaseBase::NqCLAF_BaseBase() : juce::LookAndFeel_V4 (getDarkColourScheme()) {}

juce::Typeface::Ptr NqCLAF_BaseBase::getTypefaceForFont (const juce::Font& font)
{
    return EmbeddedTypefaces::typefaceForName (font.getTypefaceName());
}

void NqCLAF_BaseBase::drawBubble (juce::Graphics& g, juce::BubbleComponent&, const juce::Point<float>& tip,
                                  const juce::Rectangle<float>& body)
{
    const juce::Rectangle<float> tipPixel (tip.x, tip.y, 1.0f, 1.0f);
    // The area handed to addBubble has to cover both body and tip, so the tip is added as a
    // one-pixel square; an empty body is left out.
    const auto maximumArea = body.isEmpty() ? tipPixel : body.getUnion (tipPixel);
    // A 60 by 20 body gets an arrow base 3 wide.
    const auto arrowBaseWidth = juce::jmin (15.0f, body.getWidth() * 0.15f, body.getHeight() * 0.15f);

    juce::Path bubblePath;
    bubblePath.addBubble (body, maximumArea, tip, 2.0f, arrowBaseWidth);

    g.setColour (juce::Colour (0x99303030));
    g.fillPath (bubblePath);
    g.setColour (juce::Colour (0xffcccccc));
    g.strokePath (bubblePath, juce::PathStrokeType (1.0f));
}

/*
 * Fills its bounds with one colour and draws a single line of text in the middle, in an area
 * worked out afresh from the current size at each paint.
 */
#include "gui/editor/NqMeessageWndw.h"

#include "gui/foundation/FittedText.h"
#include "gui/foundation/LayoutMath.h"

namespace
{
constexpr float textHeightFactor = 0.62f;
} // namespace

NqMeessageWndw::NqMeessageWndw (const juce::String& t, juce::Colour backgroundColour, juce::Colour colour)
    : text (t), background (backgroundColour), textColour (colour)
{
}

juce::Rectangle<int> NqMeessageWndw::computeTextArea (int w, int h)
{
    // A 400 by 100 window gets margins of 40 and 25, so the text area is 320 by 50.
    return juce::Rectangle<int> (0, 0, juce::jmax (0, w), juce::jmax (0, h))
        .reduced (nq::scaledSize (w, 0.1f), nq::scaledSize (h, 0.25f));
}

void NqMeessageWndw::paint (juce::Graphics& g)
{
    g.fillAll (background);

    const auto area = computeTextArea (getWidth(), getHeight());

    if (! area.isEmpty())
        nq::drawFittedTextLine (g, text, "SemiBold", area.toFloat(), textHeightFactor, textColour,
                                juce::Justification::centred);
}

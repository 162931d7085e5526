/*
 * Builds the dialogs' font, draws fitted text with it and dismisses the call-out box around a
 * component.
 */
#include "gui/editor/DialogSupport.h"

namespace nq
{
juce::Font mediumAtPointHeight (float points)
{
    return juce::Font ("Medium", 1.0f, juce::Font::plain).withPointHeight (points);
}

void drawDialogText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, float points,
                     int maxLines)
{
    // The negated comparison also rejects a NaN size, which "points <= 0" would let through.
    if (area.isEmpty() || ! (points > 0.0f))
        return;

    g.setFont (mediumAtPointHeight (points));
    g.drawFittedText (text, area, juce::Justification::centred, maxLines, 0.1f);
}

void dismissEnclosingCallOut (juce::Component& component)
{
    if (auto* box = component.findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}
} // namespace nq

/*
 * Builds one rounded path for the body and strokes the same path for the outline, which therefore
 * lies half inside and half outside the area.
 */
#include "gui/global/RoundedFrame.h"

void setRoundedFrame (juce::DrawablePath& body, juce::DrawablePath& outline, juce::Rectangle<float> area,
                      float outlineThickness)
{
    juce::Path shape;
    shape.addRoundedRectangle (area, 2.0f);
    body.setPath (shape);

    juce::Path edge;
    juce::PathStrokeType (outlineThickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
        .createStrokedPath (edge, shape);
    outline.setPath (edge);
}

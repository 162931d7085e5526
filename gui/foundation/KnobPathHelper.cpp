/*
 * Prepares the shared knob paths in the constructor, so that styles only need to scale them. The
 * brackets come from one helper with different leg lengths, and the numbers are glyph outlines
 * from the fitted-text code.
 */
#include "gui/foundation/KnobPathHelper.h"

#include "gui/foundation/FittedText.h"

namespace
{
// Four corner brackets in the 100-unit box; each is an open polyline of a vertical and a
// horizontal leg meeting at the corner.
juce::Path cornerBrackets (float verticalLeg, float horizontalLeg)
{
    constexpr float size = 100.0f;
    juce::Path path;

    for (const auto corner : { juce::Point<float> (0.0f, 0.0f), { 0.0f, size }, { size, 0.0f }, { size, size } })
    {
        // The signs point each leg into the box: corner (100, 0) with legs of 10 gives (100, 10),
        // (100, 0), (90, 0).
        const auto towardsX = corner.x == 0.0f ? 1.0f : -1.0f;
        const auto towardsY = corner.y == 0.0f ? 1.0f : -1.0f;

        path.startNewSubPath (corner.x, corner.y + towardsY * verticalLeg);
        path.lineTo (corner);
        path.lineTo (corner.x + towardsX * horizontalLeg, corner.y);
    }

    return path;
}
} // namespace

KnobPathHelper::KnobPathHelper()
{
    bracketFrame10 = cornerBrackets (10.0f, 10.0f);
    // Stroking in place replaces the open lines with a fillable outline, which reaches half a unit
    // outside the box.
    juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
        .createStrokedPath (bracketFrame10, bracketFrame10);

    bracketFrame20 = cornerBrackets (20.0f, 20.0f);
    bracketFrame15 = cornerBrackets (10.0f, 15.0f);

    pointerTriangle.startNewSubPath (0.0f, 0.0f);
    pointerTriangle.lineTo (120.0f, 0.0f);
    pointerTriangle.lineTo (60.0f, 100.0f);
    pointerTriangle.closeSubPath();

    for (size_t i = 0; i < numberPaths.size(); ++i)
        nq::makeFittedTextPath (numberPaths[i], juce::String ((int) i + 1), "Medium", { 0.0f, 0.0f, 100.0f, 100.0f },
                                0.95f, juce::Justification::centred);
}

juce::Path KnobPathHelper::getPath (int index) const
{
    // A negative index becomes a huge size_t, so at() rejects it as well.
    return numberPaths.at ((size_t) index);
}

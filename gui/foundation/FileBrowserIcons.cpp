/*
 * Builds each icon by tracing thin centre lines in a 512-unit box and then turning them into the
 * outline of a thick stroke, so a caller only has to fill the returned path.
 */
#include "gui/foundation/FileBrowserIcons.h"

namespace nq
{
namespace
{
constexpr float ringWidth = 32.0f;

juce::Path ringOf (const juce::Path& outline)
{
    juce::Path ring;
    juce::PathStrokeType (ringWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (ring, outline);
    return ring;
}
} // namespace

juce::Path makeFolderIcon()
{
    juce::Path outline;
    // Half of the 32-unit stroke falls outside the centre line, so a body from x 32 to 480 covers
    // 16 to 496.
    outline.startNewSubPath (32.0f, 96.0f);
    outline.lineTo (200.0f, 96.0f);
    outline.lineTo (240.0f, 144.0f);
    outline.lineTo (480.0f, 144.0f);
    outline.lineTo (480.0f, 432.0f);
    outline.lineTo (32.0f, 432.0f);
    outline.closeSubPath();
    outline.startNewSubPath (32.0f, 192.0f);
    outline.lineTo (480.0f, 192.0f);
    return ringOf (outline.createPathWithRoundedCorners (16.0f));
}

juce::Path makeFileIcon()
{
    juce::Path outline;
    outline.startNewSubPath (208.0f, 32.0f);
    outline.lineTo (432.0f, 32.0f);
    outline.lineTo (432.0f, 480.0f);
    outline.lineTo (80.0f, 480.0f);
    outline.lineTo (80.0f, 160.0f);
    outline.closeSubPath();
    // The fold is a second, open sub-path that starts again at the sheet's top edge.
    outline.startNewSubPath (208.0f, 32.0f);
    outline.lineTo (208.0f, 160.0f);
    outline.lineTo (80.0f, 160.0f);
    return ringOf (outline);
}
} // namespace nq

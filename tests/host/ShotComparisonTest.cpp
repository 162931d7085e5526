// The comparison of an editor shot with the other platform's: text drawn by another rasteriser
// passes, anything else that differs does not.
#include "testhost/ShotComparison.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The base drawing uses the first, second and fourth colours; `lit` appears only in cases that
// must fail.
const juce::Colour panel { 0xff202020 }, control { 0xff505050 }, lit { 0xff30c0d0 }, label { 0xffdddddd };

// A small editor: a panel, a button with a label and a line of text; `change` alters the drawing.
juce::Image editorShot (const std::function<void (juce::Graphics&)>& change = {}, int width = 300)
{
    juce::Image image (juce::Image::RGB, width, 120, true);
    juce::Graphics g (image);
    g.fillAll (panel);
    g.setColour (control);
    g.fillRect (10, 10, 24, 11);
    g.fillRect (60, 60, 200, 40);
    g.setColour (label);
    g.setFont (juce::Font (9.0f));
    g.drawText ("MUTE", 10, 10, 24, 11, juce::Justification::centred);
    g.setFont (juce::Font (12.0f));
    g.drawText ("SEQ ReStart/ReSync", 60, 30, 200, 14, juce::Justification::centredLeft);

    // The change runs last and paints over the finished drawing, so it has to cover whatever it
    // replaces. An empty function tests false and leaves the base drawing; calling it would throw.
    if (change)
        change (g);

    return image;
}

// The same text as another rasteriser might draw it: a little wider and half a pixel lower.
void otherRasteriser (juce::Graphics& g)
{
    // Clears exactly the rectangle of the original line first, otherwise both versions of the text
    // would show on top of each other.
    g.setColour (panel);
    g.fillRect (60, 30, 200, 14);
    g.setColour (label);
    g.setFont (juce::Font (12.0f).withHorizontalScale (1.04f));
    // The float rectangle is needed for the half pixel: y is 30.5 here against 30 in the base
    // drawing, which integer coordinates cannot express.
    g.drawText ("SEQ ReStart/ReSync", juce::Rectangle<float> (60.0f, 30.5f, 200.0f, 14.0f), juce::Justification::centredLeft);
}
} // namespace

TEST (ShotComparison, TextRasterisedDifferentlyPassesAndEveryOtherDifferenceFails)
{
    // Each case is the base drawing plus one change, with the verdict expected from the
    // comparison; `what` names the case in a failure message.
    const struct
    {
        const char* what;
        std::function<void (juce::Graphics&)> change;
        bool matches;
    } cases[] = {
        { "the same drawing", {}, true },
        { "text from another rasteriser", otherRasteriser, true },
        { "small text one pixel higher", [] (juce::Graphics& g) { g.setColour (control); g.fillRect (10, 10, 24, 11);
                                                                g.setColour (label); g.setFont (juce::Font (9.0f));
                                                                g.drawText ("MUTE", 10, 9, 24, 11,
                                                                            juce::Justification::centred); }, true },
        { "a lit button", [] (juce::Graphics& g) { g.setColour (lit); g.fillRect (10, 10, 24, 11); g.setColour (label);
                                                   g.setFont (juce::Font (9.0f));
                                                   g.drawText ("MUTE", 10, 10, 24, 11, juce::Justification::centred); }, false },
        { "a missing control", [] (juce::Graphics& g) { g.setColour (panel); g.fillRect (60, 60, 200, 40); }, false },
        { "a moved control", [] (juce::Graphics& g) { g.setColour (panel); g.fillRect (60, 60, 200, 40);
                                                      // The control spanned x 60 to 260 and now spans 64
                                                      // to 264, so only a 4 pixel strip at each end
                                                      // differs; the overlap is unchanged.
                                                      g.setColour (control); g.fillRect (64, 60, 200, 40); }, false },
        { "a missing line of text", [] (juce::Graphics& g) { g.setColour (panel); g.fillRect (60, 30, 200, 14); }, false },
        { "text in another colour", [] (juce::Graphics& g) { g.setColour (panel); g.fillRect (60, 30, 200, 14); g.setColour (lit);
                                                             g.setFont (juce::Font (12.0f));
                                                             g.drawText ("SEQ ReStart/ReSync", 60, 30, 200, 14,
                                                                         juce::Justification::centredLeft); }, false },
        { "nothing painted", [] (juce::Graphics& g) { g.fillAll (juce::Colours::black); }, false },
    };

    const auto reference = editorShot();

    for (const auto& c : cases)
    {
        // The reference is drawn once and each case is drawn afresh, so no change carries over
        // into the next case.
        const auto result = ShotComparison::compare (reference, editorShot (c.change), 1.0);
        EXPECT_EQ (result.matches(), c.matches) << c.what;
    }

    // A match does not mean identical pixels: this pair passes above and still has to report
    // differing ones. Without this check, a font scale that had no effect would let the case pass
    // for nothing.
    const auto textOnly = ShotComparison::compare (reference, editorShot (otherRasteriser), 1.0);
    EXPECT_GT (textOnly.differingPixels, 0) << "the other rasteriser must draw differently for the case to count";
}

TEST (ShotComparison, ShotsOfAnotherSizeDoNotMatch)
{
    // The empty braces keep the base drawing, so the widths, 300 and 301, are what sets the two
    // shots apart.
    const auto result = ShotComparison::compare (editorShot(), editorShot ({}, 301), 1.0);
    EXPECT_FALSE (result.sameSize);
    EXPECT_FALSE (result.matches());
}

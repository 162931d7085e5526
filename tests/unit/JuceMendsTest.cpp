// Faults of JUCE 7.0.5 that the build mends (cmake/NqJuceMends.cmake). Without the mends these
// cases stop the AddressSanitizer / UndefinedBehaviorSanitizer build; in the others they check
// that the mended code still draws and decodes the same.
#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

namespace
{
// Counts the pixels an edge table covers fully and the ones it covers in part.
struct CoverageCount
{
    int full = 0;
    int partial = 0;

    void setEdgeTableYPos (int) {}
    void handleEdgeTablePixel (int, int alpha) { count (1, alpha); }
    void handleEdgeTablePixelFull (int) { ++full; }
    void handleEdgeTableLine (int, int width, int alpha) { count (width, alpha); }
    void handleEdgeTableLineFull (int, int width) { full += width; }

    void count (int width, int alpha) { (alpha >= 255 ? full : partial) += width; }
};

// One row of one-pixel-wide rectangles with a gap between each: two edges each.
juce::RectangleList<int> pixelsEveryOtherColumn (int count)
{
    juce::RectangleList<int> row;

    for (int i = 0; i < count; ++i)
        row.addWithoutMerging ({ 2 * i, 0, 1, 1 });

    return row;
}

// The intersection copies the rest of a line into the scratch line behind the table; for a full
// last line (as many edges as the table holds per line) the copied range overlapped the scratch
// line, which memcpy must not be given.
TEST (JuceEdgeTable, IntersectingAFullLastLineCopiesOverlappingRangesSafely)
{
    constexpr int edgesPerLine = 32; // what an edge table made from rectangles holds per line at first
    juce::EdgeTable fullLine (pixelsEveryOtherColumn (edgesPerLine / 2));

    // Two pieces: not the single full-level span that takes a shortcut.
    juce::RectangleList<int> clip;
    clip.addWithoutMerging ({ 0, 0, 10, 1 });
    clip.addWithoutMerging ({ 12, 0, 20, 1 });
    fullLine.clipToEdgeTable (juce::EdgeTable (clip));

    CoverageCount coverage;
    fullLine.iterate (coverage);
    EXPECT_EQ (coverage.full, 5 + 10); // 0, 2, .. 8 and 12, 14, .. 30
    EXPECT_EQ (coverage.partial, 0);
}

// A 1 x 1 GIF with a two-colour palette whose one pixel is the second colour: LZW code size 2,
// codes clear (4), 1, end (5) in three bits each.
const juce::uint8 onePixelGif[] = {
    'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0,
    255, 0, 0,   0, 0, 255,                   // palette: red, blue
    ',', 0, 0, 0, 0, 1, 0, 1, 0, 0,           // the image: at 0, 0, 1 x 1, no palette of its own
    2, 2, 0x4c, 0x01, 0,                      // code size, one data block of two bytes, end of blocks
    ';'
};

// The decoder read two bytes before its buffer when it fetched the first data block (every GIF,
// the standard dragging and copying cursors on Linux among them).
TEST (JuceGifDecode, TheFirstDataBlockIsReadWithinTheBuffer)
{
    const auto image = juce::ImageFileFormat::loadFrom (onePixelGif, sizeof (onePixelGif));

    ASSERT_TRUE (image.isValid());
    EXPECT_EQ (image.getBounds(), juce::Rectangle<int> (0, 0, 1, 1));
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colours::blue);
}
} // namespace

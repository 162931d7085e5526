#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// Compares a screenshot of an editor with a reference shot of the same state taken on another
// platform, where text is drawn by another rasteriser (GDI on Windows) but everything else by the
// same code. Pixels that differ are grouped into regions (differing pixels a few pixels apart join);
// a region passes as text rasterisation when it is no taller than a line of text and both shots
// show ink (pixels off the region's background) in it in similar amounts on the same background.
// Anything else - a missing or moved control, another colour, an unpainted area, another size -
// is a difference.
namespace ShotComparison
{
struct Region
{
    juce::Rectangle<int> area;
    int differingPixels = 0;
    bool isText = false;
    juce::String reason; // why it is not text
};

struct Result
{
    bool sameSize = false;
    int differingPixels = 0;
    std::vector<Region> regions;

    bool matches() const;
    int textRegions() const;
};

// `scale` is the editor's scale factor, which sets the height of a line of text and how close
// differing pixels must be to join.
Result compare (const juce::Image& reference, const juce::Image& shot, double scale);

// nq_testhost compare-shots REFERENCE.png SHOT.png [--scale S]: prints the regions, exits 0 when
// the shots match, 1 when they do not, 2 for unreadable files.
int runCommand (const juce::StringArray& args);
} // namespace ShotComparison

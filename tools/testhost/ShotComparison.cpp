#include "testhost/ShotComparison.h"

#include <iostream>
#include <map>

namespace
{
// A channel difference above this is a differing pixel (smaller ones are rounding and blending).
constexpr int differingLevel = 40;
// Ink: a pixel this far from its region's background.
constexpr int inkLevel = 40;
// At scale 1: the tallest line of text in the editor, and how far apart differing pixels may be
// and still belong to one region.
constexpr double lineHeight = 16.0;
constexpr double joinDistance = 2.0;
// The ink of one shot's text region may be this many times more or less than the other's.
constexpr double inkRatioLimit = 2.0;
// Ink pixels that may differ beyond that ratio at scale 1, for regions of a few pixels.
constexpr double smallInk = 4.0;
// How far the full-coverage ink colours of the two shots may lie apart (blending in small glyphs
// rarely reaches full coverage).
constexpr int inkColourLimit = 96;

int distance (juce::Colour a, juce::Colour b)
{
    return std::max ({ std::abs ((int) a.getRed() - (int) b.getRed()), std::abs ((int) a.getGreen() - (int) b.getGreen()),
                       std::abs ((int) a.getBlue() - (int) b.getBlue()) });
}

struct Mask
{
    int width = 0, height = 0;
    std::vector<char> bits;

    Mask (int w, int h) : width (w), height (h), bits ((size_t) (w * h), 0) {}
    char& at (int x, int y) { return bits[(size_t) (y * width + x)]; }
};

Mask differingPixels (const juce::Image& a, const juce::Image& b)
{
    Mask mask (a.getWidth(), a.getHeight());

    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            mask.at (x, y) = distance (a.getPixelAt (x, y), b.getPixelAt (x, y)) > differingLevel;

    return mask;
}

// Regions of differing pixels: pixels within `join` of each other (in x and y) belong together.
std::vector<ShotComparison::Region> findRegions (Mask& differing, int join)
{
    std::vector<ShotComparison::Region> regions;
    Mask seen (differing.width, differing.height);

    for (int y = 0; y < differing.height; ++y)
        for (int x = 0; x < differing.width; ++x)
        {
            if (! differing.at (x, y) || seen.at (x, y))
                continue;

            ShotComparison::Region region;
            std::vector<juce::Point<int>> pending { { x, y } };
            seen.at (x, y) = 1;
            region.area = { x, y, 1, 1 };

            while (! pending.empty())
            {
                const auto p = pending.back();
                pending.pop_back();
                ++region.differingPixels;
                region.area = region.area.getUnion ({ p.x, p.y, 1, 1 });

                for (int ny = std::max (0, p.y - join); ny <= std::min (differing.height - 1, p.y + join); ++ny)
                    for (int nx = std::max (0, p.x - join); nx <= std::min (differing.width - 1, p.x + join); ++nx)
                        if (differing.at (nx, ny) && ! seen.at (nx, ny))
                        {
                            seen.at (nx, ny) = 1;
                            pending.push_back ({ nx, ny });
                        }
            }

            regions.push_back (region);
        }

    return regions;
}

// The most frequent colour in the area.
juce::Colour background (const juce::Image& image, juce::Rectangle<int> area)
{
    std::map<juce::uint32, int> counts;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            ++counts[image.getPixelAt (x, y).getARGB()];

    const auto most = std::max_element (counts.begin(), counts.end(), [] (const auto& a, const auto& b) { return a.second < b.second; });
    return juce::Colour (most->first);
}

int ink (const juce::Image& image, juce::Rectangle<int> area, juce::Colour paper)
{
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += distance (image.getPixelAt (x, y), paper) > inkLevel;

    return count;
}

// The pixel farthest from the paper: the colour of the ink at full coverage.
juce::Colour strongestInk (const juce::Image& image, juce::Rectangle<int> area, juce::Colour paper)
{
    juce::Colour strongest = paper;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (distance (image.getPixelAt (x, y), paper) > distance (strongest, paper))
                strongest = image.getPixelAt (x, y);

    return strongest;
}

juce::String whyNotText (const juce::Image& reference, const juce::Image& shot, juce::Rectangle<int> area, double scale)
{
    if (area.getHeight() > (int) std::ceil (lineHeight * scale))
        return "taller than a line of text";

    // With a margin, so that a region of a pixel or two still has paper around its ink; a wider one
    // for a tiny region, which may lie inside a glyph (a stroke one pixel higher in the other
    // rasteriser) where a narrow margin holds more ink than paper.
    const bool tiny = std::max (area.getWidth(), area.getHeight()) <= (int) std::ceil (2.0 * scale);
    const int margin = tiny ? juce::jmax (2, juce::roundToInt (3.0 * scale)) : 2;
    const auto around = area.expanded (margin).getIntersection (reference.getBounds());
    const auto paper = background (reference, around);

    if (distance (background (shot, around), paper) > differingLevel)
        return "another background";

    const int referenceInk = ink (reference, around, paper);
    const int shotInk = ink (shot, around, paper);

    if (referenceInk == 0 || shotInk == 0)
        return "ink in one shot only";

    // A glyph edge of a few pixels may fall on either side of the ink level.
    const int slack = juce::roundToInt (smallInk * scale * scale);

    if (std::max (referenceInk, shotInk) > inkRatioLimit * std::min (referenceInk, shotInk) + slack)
        return "much more ink in one shot";

    if (distance (strongestInk (reference, around, paper), strongestInk (shot, around, paper)) > inkColourLimit)
        return "ink of another colour";

    return {};
}

juce::Image load (const juce::String& path)
{
    return juce::ImageFileFormat::loadFrom (juce::File::getCurrentWorkingDirectory().getChildFile (path));
}
} // namespace

bool ShotComparison::Result::matches() const
{
    return sameSize && textRegions() == (int) regions.size();
}

int ShotComparison::Result::textRegions() const
{
    return (int) std::count_if (regions.begin(), regions.end(), [] (const Region& r) { return r.isText; });
}

ShotComparison::Result ShotComparison::compare (const juce::Image& reference, const juce::Image& shot, double scale)
{
    Result result;
    result.sameSize = reference.getBounds() == shot.getBounds();

    if (! result.sameSize)
        return result;

    auto differing = differingPixels (reference, shot);
    result.regions = findRegions (differing, std::max (1, juce::roundToInt (joinDistance * scale)));

    for (auto& region : result.regions)
    {
        result.differingPixels += region.differingPixels;
        region.reason = whyNotText (reference, shot, region.area, scale);
        region.isText = region.reason.isEmpty();
    }

    return result;
}

int ShotComparison::runCommand (const juce::StringArray& args)
{
    const auto scaleAt = args.indexOf ("--scale");
    const double scale = scaleAt > 0 ? args[scaleAt + 1].getDoubleValue() : 1.0;
    const auto reference = load (args[1]);
    const auto shot = load (args[2]);

    if (! reference.isValid() || ! shot.isValid() || scale <= 0.0)
    {
        std::cerr << "usage: nq_testhost compare-shots REFERENCE.png SHOT.png [--scale S] (both readable PNGs)\n";
        return 2;
    }

    const auto result = compare (reference, shot, scale);

    if (! result.sameSize)
    {
        std::cout << "size " << reference.getWidth() << "x" << reference.getHeight() << " against " << shot.getWidth()
                  << "x" << shot.getHeight() << "\n";
        return 1;
    }

    for (const auto& region : result.regions)
        if (! region.isText)
            std::cout << "difference at " << region.area.toString() << " (" << region.differingPixels
                      << " pixels): " << region.reason << "\n";

    std::cout << "differing pixels " << result.differingPixels << " in " << result.regions.size() << " regions, "
              << result.textRegions() << " of them text\n";
    return result.matches() ? 0 : 1;
}

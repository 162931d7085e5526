/*
 * Gives drawing tests a fixture that holds the style, and pixel checks for the images they render.
 * Single colours go through coloursNear; the whole-image checks pass the image's bounds to the
 * area checks, which stop at the first differing pixel. Only coloursNear has a tolerance.
 */
#pragma once

// Shared helpers of the GUI tests: the editor's default style in place while a test draws, and
// colour comparisons that allow for premultiplied-alpha rounding.
#include "RenderHarness.h"

#include <gtest/gtest.h>

class GuiTest : public ::testing::Test
{
protected:
    // As a base-class member it outlives a derived fixture's own members, so components held there
    // are destroyed first.
    nqrender::ScopedBaseStyle baseStyle;

    NqCLAF_Base& style() { return baseStyle.style(); }
};

// The tolerance is inclusive and applies to each channel alone: with 1, red 128 matches 129 but
// not 130.
inline ::testing::AssertionResult coloursNear (juce::Colour actual, juce::Colour expected, int tolerance = 1)
{
    const auto near = [tolerance] (int a, int b) { return std::abs (a - b) <= tolerance; };

    if (near (actual.getAlpha(), expected.getAlpha()) && near (actual.getRed(), expected.getRed())
        && near (actual.getGreen(), expected.getGreen()) && near (actual.getBlue(), expected.getBlue()))
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << "colour " << actual.toString() << " is not " << expected.toString();
}

// An empty area passes, and pixels outside the image read as transparent.
inline bool isFullyTransparent (const juce::Image& image, juce::Rectangle<int> area)
{
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                return false;

    return true;
}

inline bool isFullyTransparent (const juce::Image& image)
{
    return isFullyTransparent (image, image.getBounds());
}

inline bool sameInside (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

inline bool sameImage (const juce::Image& a, const juce::Image& b)
{
    // Bounds come first: pixels past a smaller image's edge would read as transparent and could
    // match.
    return a.getBounds() == b.getBounds() && sameInside (a, b, a.getBounds());
}

// Readable names for table-driven tests: the case's description with non-identifier characters dropped.
struct CaseNameFromDescription
{
    template <typename Info>
    std::string operator() (const Info& info) const
    {
        std::string name;

        for (const char c : std::string (info.param.description))
            if (std::isalnum ((unsigned char) c))
                name += c;

        // The index keeps names unique: "a-b" and "a b" both shrink to "ab".
        return name + "_" + std::to_string (info.index);
    }
};

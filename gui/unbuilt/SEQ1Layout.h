#pragma once

#include "gui/foundation/LayoutMath.h"

#include <juce_graphics/juce_graphics.h>

// Layout arithmetic of the SEQ1 panels: t() truncates toward zero, m2() lifts what is below 3 to 2,
// and no size goes below 0.
namespace seq1layout
{
inline int m2 (int v) noexcept
{
    return v >= 3 ? v : 2;
}

inline int nonNegative (int v) noexcept
{
    return juce::jmax (0, v);
}

constexpr int numColumns = 16;
constexpr float columnFraction = 0.0624f;

// The 16 step columns of a row: 99.84 % of the inner width, centred, no gaps.
struct Columns
{
    int firstX;
    int width;

    juce::Rectangle<int> column (int i, int height) const noexcept
    {
        return { firstX + i * width, 1, width, nonNegative (height - 2) };
    }
};

inline Columns columnsFor (int width) noexcept
{
    const int inner = nonNegative (width - 2);
    const float exact = columnFraction * (float) inner;
    return { 1 + (int) (((float) inner - (float) numColumns * exact) / 2.0f), (int) exact };
}
} // namespace seq1layout

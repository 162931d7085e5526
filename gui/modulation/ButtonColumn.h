#pragma once

#include "gui/foundation/LayoutMath.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace nq
{
// A selector's buttons stacked top to bottom inside a one-pixel margin of a width x height
// component: each row `rowProportion` of the inner height, the stack centred vertically.
template <typename ButtonType, size_t count>
void layoutButtonColumn (std::array<ButtonType, count>& buttons, int width, int height, float rowProportion)
{
    const int w = juce::jmax (0, width - 2), h = juce::jmax (0, height - 2);
    const int row = scaledSize (h, rowProportion);
    const int y0 = 1 + (h - (int) count * row) / 2;

    for (size_t i = 0; i < count; ++i)
        buttons[i].setBounds (1, y0 + (int) i * row, w, row);
}
} // namespace nq

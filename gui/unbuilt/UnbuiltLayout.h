#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace unbuiltlayout
{
// The layouts' floor for a proportion: q becomes k when q < k + 1.
inline int atLeast (int q, int k) noexcept
{
    return q < k + 1 ? k : q;
}

// Rows taken one after another from the top of what remains; a row never takes more than is left.
struct RowCursor
{
    int y, rest;

    int take (int amount) noexcept
    {
        const int taken = juce::jlimit (0, juce::jmax (rest, 0), amount);
        rest -= taken;
        y += taken;
        return taken;
    }
};

// Gives a child its place, cut to its parent: at sizes too small for the proportions a row or a
// margin can run past the edge, and a child is never placed outside.
inline void place (juce::Component& child, int x, int y, int w, int h)
{
    const juce::Rectangle<int> wanted (x, y, juce::jmax (0, w), juce::jmax (0, h));
    const auto* parent = child.getParentComponent();
    child.setBounds (parent != nullptr ? wanted.getIntersection (parent->getLocalBounds()) : wanted);
}
} // namespace unbuiltlayout

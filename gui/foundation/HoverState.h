#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The one hover test the styles use. Outside a live desktop (the render harness, tests) there is no
// pointer, so a component can be drawn as hovered through ScopedForcedHover. Message thread only.
namespace nq
{
bool isHoverShown (const juce::Component& component);

class ScopedForcedHover
{
public:
    explicit ScopedForcedHover (const juce::Component& component);
    ~ScopedForcedHover();

    ScopedForcedHover (const ScopedForcedHover&) = delete;
    ScopedForcedHover& operator= (const ScopedForcedHover&) = delete;

private:
    const juce::Component& forced;
};
} // namespace nq

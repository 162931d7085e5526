/*
 * Reports a component as hovered when the pointer is on it or when its address is in a shared
 * list, which ScopedForcedHover extends for its own lifetime.
 */
#include "gui/foundation/HoverState.h"

#include <algorithm>
#include <vector>

namespace nq
{
namespace
{
std::vector<const juce::Component*>& forcedComponents()
{
    static std::vector<const juce::Component*> components;
    return components;
}
} // namespace

bool isHoverShown (const juce::Component& component)
{
    const auto& forced = forcedComponents();
    // The argument true makes the pointer count over child components too.
    return component.isMouseOverOrDragging (true)
        || std::find (forced.begin(), forced.end(), &component) != forced.end();
}

ScopedForcedHover::ScopedForcedHover (const juce::Component& component) : forced (component)
{
    forcedComponents().push_back (&forced);
}

ScopedForcedHover::~ScopedForcedHover()
{
    auto& components = forcedComponents();
    // Removes one entry, so nested scopes on one component keep it forced until the last ends.
    components.erase (std::find (components.begin(), components.end(), &forced));
}
} // namespace nq

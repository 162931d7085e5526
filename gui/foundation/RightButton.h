#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The mouse-button tests of the shared widgets: mouse-down and mouse-drag handlers read JUCE's
// current modifier keys, mouse-up handlers the event's own modifiers.
namespace nq
{
inline bool isRightButtonHeld() noexcept
{
    return juce::ModifierKeys::currentModifiers.isRightButtonDown();
}

inline bool isAltHeld() noexcept
{
    return juce::ModifierKeys::currentModifiers.isAltDown();
}

inline bool isRightButtonEvent (const juce::MouseEvent& e) noexcept
{
    return e.mods.isRightButtonDown();
}
} // namespace nq

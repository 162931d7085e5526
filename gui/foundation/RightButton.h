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

// A right-button release puts the button back to its normal look without a click, and says so.
// The press may have drawn the button down before its own handler ran: the keyboard focus it
// takes redraws the button while a mouse button is held.
inline bool endRightButtonPress (juce::Button& button, const juce::MouseEvent& e)
{
    if (! isRightButtonEvent (e))
        return false;

    button.setState (juce::Button::buttonNormal);
    return true;
}
} // namespace nq

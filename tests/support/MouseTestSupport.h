#pragma once

// Mouse events for components with no display: the handlers are called directly, with JUCE's
// current modifier keys set as a pointer would set them (mouse-down and drag handlers read those;
// mouse-up handlers read the event's own).
#include "RenderHarness.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace mousetest
{
inline const juce::ModifierKeys leftButton (juce::ModifierKeys::leftButtonModifier);
inline const juce::ModifierKeys rightButton (juce::ModifierKeys::rightButtonModifier);
inline const juce::ModifierKeys altLeftButton (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier);

// Sets JUCE's current modifier keys for the life of the object.
class ScopedModifiers
{
public:
    explicit ScopedModifiers (juce::ModifierKeys modifiers) : saved (juce::ModifierKeys::currentModifiers)
    {
        juce::ModifierKeys::currentModifiers = modifiers;
    }

    ~ScopedModifiers() { juce::ModifierKeys::currentModifiers = saved; }

    ScopedModifiers (const ScopedModifiers&) = delete;
    ScopedModifiers& operator= (const ScopedModifiers&) = delete;

private:
    juce::ModifierKeys saved;
};

inline juce::MouseEvent mouseEvent (juce::Component& component, juce::ModifierKeys modifiers,
                                    juce::Point<float> position, juce::Point<float> downPosition, int clicks = 1)
{
    return nqrender::mouseEventOn (component, modifiers, position, downPosition, clicks);
}

inline juce::MouseEvent mouseEvent (juce::Component& component, juce::ModifierKeys modifiers)
{
    return mouseEvent (component, modifiers, { 5.0f, 5.0f }, { 5.0f, 5.0f });
}

// A press with the given buttons held, as a pointer would deliver it.
inline void press (juce::Component& component, juce::ModifierKeys modifiers)
{
    const ScopedModifiers held (modifiers);
    component.mouseDown (mouseEvent (component, modifiers));
}

inline void release (juce::Component& component, juce::ModifierKeys modifiers)
{
    component.mouseUp (mouseEvent (component, modifiers));
}

// A press and release with the given buttons held.
inline void click (juce::Component& component, juce::ModifierKeys modifiers)
{
    press (component, modifiers);
    release (component, modifiers);
}
} // namespace mousetest

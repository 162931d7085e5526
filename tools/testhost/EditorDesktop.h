#pragma once

#include <juce_graphics/juce_graphics.h>

#include <memory>
#include <vector>

// What the editor mode needs from the platform's desktop: where windows are, input that takes the
// system's own path to them (as a user's would), which windows took mouse presses and drew, and
// the pixels the screen shows. One implementation per platform: X11 (XTest, DAMAGE) on Linux,
// Win32 on Windows (also under wine, on the X server wine draws to).
class EditorDesktop
{
public:
    // A native window: an X window id or an HWND.
    using WindowId = juce::pointer_sized_uint;

    enum class Button { left, middle, right, wheelUp, wheelDown };

    virtual ~EditorDesktop() = default;

    // The desktop of this platform; null, with the reason in `error`, when there is none.
    static std::unique_ptr<EditorDesktop> open (juce::String& error);

    // Key names are X keysym names ("a", "Return", "F1", "Left") or the modifier words "shift",
    // "ctrl", "alt" and "meta", on every platform.
    static bool isKnownKey (const juce::String& name);

    virtual juce::Rectangle<int> getScreenArea() const = 0;

    // Where the window's origin is on the screen.
    virtual juce::Point<int> getScreenPosition (WindowId window) const = 0;

    virtual void raise (WindowId window) = 0;
    virtual bool isDescendant (WindowId window, WindowId ancestor) const = 0;

    virtual void movePointer (juce::Point<int> screenPosition) = 0;
    virtual void setButton (Button button, bool down) = 0;

    // Keys go down in the given order and come up in reverse; false (and nothing sent) when the
    // desktop has no key for one of them.
    virtual bool setKeys (const juce::StringArray& names, bool down) = 0;

    // The windows that took a mouse press since the last call.
    virtual std::vector<WindowId> takePressedWindows() = 0;

    // Drawing into a window or any window inside it: a watch counts every drawing operation from
    // its start; 0 when the desktop cannot watch.
    virtual unsigned long startDrawingWatch (WindowId window) = 0;
    virtual void stopDrawingWatch (unsigned long watch) = 0;
    virtual int takeDrawings (unsigned long watch) = 0;

    // The windows inside `window` that have none inside them: the plug-in's own.
    virtual std::vector<WindowId> getInnermostWindows (WindowId window) const = 0;

    // Makes the system ask the window's owner to draw all of it again.
    virtual void expose (WindowId window) = 0;

    // The part of `screenArea` that lies on the screen, as the screen shows it; null when
    // nothing does.
    virtual juce::Image capture (juce::Rectangle<int> screenArea) = 0;
};

#pragma once

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <vector>

struct _XDisplay;

// An X window id, as Xlib's `Window`.
using XWindowId = unsigned long;

// The test host's own connection to the X display in $DISPLAY, apart from the connections of
// JUCE and of the plug-ins: input is sent, windows raised and pixels read through it, and it
// listens for the activation requests that JUCE windows send when they take a mouse press.
class XDisplay
{
public:
    XDisplay();
    ~XDisplay();

    XDisplay (const XDisplay&) = delete;
    XDisplay& operator= (const XDisplay&) = delete;

    bool isOpen() const noexcept { return display != nullptr; }
    _XDisplay* get() const noexcept { return display; }

    juce::Rectangle<int> getScreenArea() const;

    // Where the window's origin is on the screen.
    juce::Point<int> getScreenPosition (XWindowId window) const;

    void raise (XWindowId window);

    // Waits until the server has handled every request sent through this connection.
    void sync();

    bool isDescendant (XWindowId window, XWindowId ancestor) const;

    // The windows that asked to be activated (as JUCE windows do on each mouse press) since the
    // last call.
    std::vector<XWindowId> takeActivationRequests();

    // Drawing into a window or any window inside it (DAMAGE extension): a watch counts every
    // drawing operation from its start.
    unsigned long startDrawingWatch (XWindowId window);
    void stopDrawingWatch (unsigned long watch);
    int takeDrawings (unsigned long watch);

    // The windows inside `window` that have none inside them: the plug-in's own.
    std::vector<XWindowId> getInnermostWindows (XWindowId window) const;

    // Makes the X server ask the window's client to draw all of it again.
    void expose (XWindowId window);

private:
    void readEvents();

    _XDisplay* display = nullptr;
    unsigned long activeWindowAtom = 0;
    int damageEventBase = -1;
    std::vector<XWindowId> activationRequests;
    std::map<unsigned long, int> drawings;
};

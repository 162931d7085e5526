#include "testhost/XDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
int ignoreError (::Display*, XErrorEvent*)
{
    return 0;
}
} // namespace

XDisplay::XDisplay()
{
    // JUCE installs its X error handler only in a JUCEApplication, which neither this host nor a
    // plug-in is; without one, Xlib ends the process on the first harmless error (JUCE's windows
    // set properties with atoms that only a window manager creates). Errors on this connection
    // show in the results of the calls that caused them.
    XSetErrorHandler (ignoreError);
    display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return;

    activeWindowAtom = XInternAtom (display, "_NET_ACTIVE_WINDOW", False);

    // JUCE sends its activation requests to the root window as substructure events.
    XSelectInput (display, DefaultRootWindow (display), SubstructureNotifyMask);
    XSync (display, False);
}

XDisplay::~XDisplay()
{
    if (display != nullptr)
        XCloseDisplay (display);
}

juce::Rectangle<int> XDisplay::getScreenArea() const
{
    const int screen = DefaultScreen (display);
    return { DisplayWidth (display, screen), DisplayHeight (display, screen) };
}

juce::Point<int> XDisplay::getScreenPosition (XWindowId window) const
{
    int x = 0, y = 0;
    ::Window child = 0;
    XTranslateCoordinates (display, window, DefaultRootWindow (display), 0, 0, &x, &y, &child);
    return { x, y };
}

void XDisplay::raise (XWindowId window)
{
    XRaiseWindow (display, window);
    sync();
}

void XDisplay::sync()
{
    XSync (display, False);
}

bool XDisplay::isDescendant (XWindowId window, XWindowId ancestor) const
{
    const auto root = DefaultRootWindow (display);

    while (window != 0 && window != root)
    {
        ::Window rootReturn = 0, parent = 0, *children = nullptr;
        unsigned int numChildren = 0;

        if (XQueryTree (display, window, &rootReturn, &parent, &children, &numChildren) == 0)
            return false;

        if (children != nullptr)
            XFree (children);

        if (parent == ancestor)
            return true;

        window = parent;
    }

    return false;
}

std::vector<XWindowId> XDisplay::takeActivationRequests()
{
    std::vector<XWindowId> windows;

    while (XPending (display) > 0)
    {
        XEvent event;
        XNextEvent (display, &event);

        if (event.type == ClientMessage && event.xclient.message_type == activeWindowAtom)
            windows.push_back (event.xclient.window);
    }

    return windows;
}

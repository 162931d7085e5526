/*
 * Wraps one Xlib connection for window queries, raising, exposure and event watching. Requests
 * that change something are followed by a sync, so their effect is in place when the method
 * returns. Activation requests and drawing reports share the connection's one event queue;
 * readEvents() sorts them into two stores, which the take methods read and reset. Apart from
 * isOpen() and get(), the methods need a connection that opened.
 */
#include "testhost/XDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <utility>

namespace
{
// Xlib ignores the returned value; returning at all is what keeps the process running. The handler
// is process-wide, so it also covers other connections.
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

    // Extension event numbers are assigned by the server, so the base has to be asked for. -1
    // marks a server without DAMAGE and turns the watches off.
    if (int errorBase = 0; ! XDamageQueryExtension (display, &damageEventBase, &errorBase))
        damageEventBase = -1;

    // JUCE sends its activation requests to the root window as substructure events.
    XSelectInput (display, DefaultRootWindow (display), SubstructureNotifyMask);
    // Makes sure the event selection is in force before anyone relies on it; False keeps events
    // that are already queued.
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
    // Climbs from parent to parent. The starting window is not compared, so a window is not its
    // own descendant, while the root does count as an ancestor because the parent is tested before
    // the loop ends.
    const auto root = DefaultRootWindow (display);

    while (window != 0 && window != root)
    {
        ::Window rootReturn = 0, parent = 0, *children = nullptr;
        unsigned int numChildren = 0;

        if (XQueryTree (display, window, &rootReturn, &parent, &children, &numChildren) == 0)
            return false;

        // Only the parent is wanted, but Xlib allocates the child list on each query and the
        // caller has to free it.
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
    readEvents();
    return std::exchange (activationRequests, {});
}

unsigned long XDisplay::startDrawingWatch (XWindowId window)
{
    if (damageEventBase < 0)
        return 0;

    // Raw rectangles report each drawing operation without the damage having to be subtracted in
    // between; the other levels stay quiet about areas already damaged.
    const auto watch = XDamageCreate (display, window, XDamageReportRawRectangles);
    drawings[watch] = 0;
    sync();
    return watch;
}

void XDisplay::stopDrawingWatch (unsigned long watch)
{
    // Erasing first means that 0 from a failed start, or a watch already stopped, never reaches
    // XDamageDestroy.
    if (drawings.erase (watch) > 0)
    {
        XDamageDestroy (display, watch);
        sync();
    }
}

int XDisplay::takeDrawings (unsigned long watch)
{
    readEvents();
    const auto found = drawings.find (watch);
    return found != drawings.end() ? std::exchange (found->second, 0) : 0;
}

std::vector<XWindowId> XDisplay::getInnermostWindows (XWindowId window) const
{
    ::Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned int numChildren = 0;

    if (XQueryTree (display, window, &rootReturn, &parent, &children, &numChildren) == 0)
        return {};

    std::vector<XWindowId> innermost;

    for (unsigned int i = 0; i < numChildren; ++i)
    {
        const auto inside = getInnermostWindows (children[i]);
        innermost.insert (innermost.end(), inside.begin(), inside.end());

        // An empty result means that the child has nothing inside it, so the child itself is
        // innermost. If A holds B and C, and C holds D, asking for A gives B and D.
        if (inside.empty())
            innermost.push_back (children[i]);
    }

    if (children != nullptr)
        XFree (children);

    return innermost;
}

void XDisplay::expose (XWindowId window)
{
    // JUCE's windows have no background: clearing only sends the exposure.
    XClearArea (display, window, 0, 0, 0, 0, True);
    sync();
}

// Both kinds of event are handled in one pass, because taking an event removes it: a reader after
// one kind would lose the other.
void XDisplay::readEvents()
{
    // XNextEvent blocks on an empty queue, so it is called only while events are pending.
    while (XPending (display) > 0)
    {
        XEvent event;
        XNextEvent (display, &event);

        if (event.type == ClientMessage && event.xclient.message_type == activeWindowAtom)
            activationRequests.push_back (event.xclient.window);

        if (damageEventBase >= 0 && event.type == damageEventBase + XDamageNotify)
        {
            const auto watch = reinterpret_cast<const XDamageNotifyEvent&> (event).damage;

            // Reports still queued for a stopped watch find no entry and are dropped.
            if (const auto found = drawings.find (watch); found != drawings.end())
                ++found->second;
        }
    }
}

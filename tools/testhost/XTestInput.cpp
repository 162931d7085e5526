/*
 * Turns pointer, button and key requests into XTest events on a borrowed XDisplay. Key names
 * become keysyms and then the key codes of the current keyboard mapping. Each request ends with a
 * sync, so the server has processed the events before the caller goes on.
 */
#include "testhost/XTestInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace
{
// A bare modifier word means the left-hand key; any other name passes through unchanged.
juce::String keysymNameFor (const juce::String& name)
{
    static const std::map<juce::String, juce::String> modifiers {
        { "shift", "Shift_L" }, { "ctrl", "Control_L" }, { "alt", "Alt_L" }, { "meta", "Meta_L" } };

    const auto modifier = modifiers.find (name);
    return modifier != modifiers.end() ? modifier->second : name;
}

KeySym keysymFor (const juce::String& name)
{
    return XStringToKeysym (keysymNameFor (name).toRawUTF8());
}
} // namespace

bool XTestInput::isAvailable() const
{
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    return XTestQueryExtension (display.get(), &eventBase, &errorBase, &major, &minor) != 0;
}

void XTestInput::movePointer (juce::Point<int> screenPosition)
{
    // Screen -1 means the one that the pointer is on.
    XTestFakeMotionEvent (display.get(), -1, screenPosition.x, screenPosition.y, CurrentTime);
    display.sync();
}

void XTestInput::setButton (Button button, bool down)
{
    // The enum's values are the X button numbers, so no table is needed; the wheel is buttons 4
    // and 5.
    XTestFakeButtonEvent (display.get(), (unsigned int) button, down ? True : False, CurrentTime);
    display.sync();
}

bool XTestInput::isKnownKey (const juce::String& name)
{
    // Whether the display maps the key to a key code is known only when it is typed.
    return name.isNotEmpty() && keysymFor (name) != NoSymbol;
}

bool XTestInput::setKeys (const juce::StringArray& names, bool down)
{
    std::vector<unsigned char> keycodes;

    for (const auto& name : names)
        keycodes.push_back (keycodeFor (name));

    // Key code 0 means that no key has the keysym. Testing before the first event avoids a
    // half-pressed chord.
    if (std::find (keycodes.begin(), keycodes.end(), 0) != keycodes.end())
        return false;

    if (! down)
        std::reverse (keycodes.begin(), keycodes.end());

    for (const auto keycode : keycodes)
        XTestFakeKeyEvent (display.get(), keycode, down ? True : False, CurrentTime);

    display.sync();
    return true;
}

unsigned char XTestInput::keycodeFor (const juce::String& name) const
{
    return XKeysymToKeycode (display.get(), keysymFor (name));
}

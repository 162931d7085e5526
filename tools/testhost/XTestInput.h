#pragma once

#include "testhost/XDisplay.h"

// Mouse and keyboard input faked through the XTest extension, so it takes the X server's own
// event path to the window under the pointer (or the one with the keyboard focus), as a user's
// input would.
class XTestInput
{
public:
    explicit XTestInput (XDisplay& connection) : display (connection) {}

    bool isAvailable() const;

    enum Button { left = 1, middle = 2, right = 3, wheelUp = 4, wheelDown = 5 };

    void movePointer (juce::Point<int> screenPosition);
    void setButton (Button button, bool down);

    // Key names are X keysym names ("a", "Return", "F1", "Left") or the modifier words "shift",
    // "ctrl", "alt" and "meta". Keys go down in the given order and come up in reverse; false
    // (and nothing sent) when the display has no key for one of them.
    static bool isKnownKey (const juce::String& name);
    bool setKeys (const juce::StringArray& names, bool down);

private:
    unsigned char keycodeFor (const juce::String& name) const;

    XDisplay& display;
};

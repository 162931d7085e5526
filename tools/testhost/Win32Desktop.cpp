// The editor mode's desktop on Windows (and under wine, which shows the windows on its X display):
// input through SendInput, so it takes the system's hardware input path to the window under the
// pointer or with the focus; presses and drawing seen by a hook on the messages the message
// thread takes from its queue (the plug-in's windows live on that thread); pixels read from the
// screen's device context.
#ifndef NOMINMAX
 #define NOMINMAX
#endif
#include <windows.h>

#include "testhost/EditorDesktop.h"

#include <algorithm>
#include <map>

namespace
{
// Virtual-key codes of the X keysym names and modifier words the scripts use.
const std::map<juce::String, WORD>& namedKeys()
{
    // Several names share a code: plus and equal both give VK_OEM_PLUS, Return and KP_Enter both
    // give VK_RETURN. An entry names a key and carries no shift state, so a shifted character
    // needs "shift" in the same list of names.
    static const std::map<juce::String, WORD> keys {
        { "shift", VK_SHIFT }, { "ctrl", VK_CONTROL }, { "alt", VK_MENU }, { "meta", VK_LWIN },
        { "Shift_L", VK_LSHIFT }, { "Shift_R", VK_RSHIFT }, { "Control_L", VK_LCONTROL }, { "Control_R", VK_RCONTROL },
        { "Alt_L", VK_LMENU }, { "Alt_R", VK_RMENU }, { "Return", VK_RETURN }, { "KP_Enter", VK_RETURN },
        { "Escape", VK_ESCAPE }, { "Tab", VK_TAB }, { "BackSpace", VK_BACK }, { "Delete", VK_DELETE },
        { "Insert", VK_INSERT }, { "Home", VK_HOME }, { "End", VK_END }, { "Prior", VK_PRIOR },
        { "Page_Up", VK_PRIOR }, { "Next", VK_NEXT }, { "Page_Down", VK_NEXT }, { "Left", VK_LEFT },
        { "Right", VK_RIGHT }, { "Up", VK_UP }, { "Down", VK_DOWN }, { "space", VK_SPACE },
        { "minus", VK_OEM_MINUS }, { "plus", VK_OEM_PLUS }, { "equal", VK_OEM_PLUS }, { "comma", VK_OEM_COMMA },
        { "period", VK_OEM_PERIOD }, { "slash", VK_OEM_2 }, { "semicolon", VK_OEM_1 }, { "apostrophe", VK_OEM_7 },
        { "bracketleft", VK_OEM_4 }, { "bracketright", VK_OEM_6 }, { "backslash", VK_OEM_5 }, { "grave", VK_OEM_3 } };
    return keys;
}

// 0 for a name with no key.
WORD virtualKeyFor (const juce::String& name)
{
    const auto named = namedKeys().find (name);

    if (named != namedKeys().end())
        return named->second;

    // The virtual-key codes of letters and digits are their upper-case ASCII codes, so "a" and "A"
    // both give 0x41 and the case is lost.
    if (name.length() == 1 && juce::CharacterFunctions::isLetterOrDigit (name[0]))
        return (WORD) juce::CharacterFunctions::toUpperCase (name[0]);

    // getIntValue gives 0 for text without leading digits, so this can run before the name is
    // known to be a function key. "F12" gives 12 and so VK_F1 + 11; "F0", "F25" and "f5" fail the
    // test below and end as 0.
    const auto function = name.substring (1).getIntValue();

    if (name[0] == 'F' && name.substring (1).containsOnly ("0123456789") && function >= 1 && function <= 24)
        return (WORD) (VK_F1 + function - 1);

    return 0;
}

HWND toHwnd (EditorDesktop::WindowId window)
{
    return reinterpret_cast<HWND> (window);
}

EditorDesktop::WindowId toId (HWND window)
{
    return reinterpret_cast<EditorDesktop::WindowId> (window);
}

void send (INPUT input)
{
    // Windows checks the size against its own INPUT layout. Each call injects one event, so a
    // chord is a series of calls.
    SendInput (1, &input, sizeof (input));
}

// A button event needs only the flags; x and y count together with MOUSEEVENTF_MOVE, and data with
// MOUSEEVENTF_WHEEL.
INPUT mouseInput (DWORD flags, LONG x = 0, LONG y = 0, DWORD data = 0)
{
    INPUT input {};
    input.type = INPUT_MOUSE;
    input.mi.dx = x;
    input.mi.dy = y;
    input.mi.mouseData = data;
    input.mi.dwFlags = flags;
    return input;
}

// SendInput's absolute coordinates: 0..65535 across the primary screen, rounded up so that they
// land on the wanted pixel.
LONG normalised (int pixel, int screenSize)
{
    // On a screen 1920 wide, pixel 1 gives (65536 + 1919) / 1920 = 35, and 35 * 1920 / 65536 is
    // 1.03, which is pixel 1 again. Rounding down would give 34, which maps back to 0.996 and so
    // to pixel 0. The 64-bit product keeps large coordinates from overflowing. screenSize must not
    // be 0.
    return (LONG) (((juce::int64) pixel * 65536 + screenSize - 1) / screenSize);
}

// Expects rows from the top down, four bytes a pixel and no padding between rows, which is how
// capture() sets up its bitmap. The fourth byte is ignored.
juce::Image toImage (const juce::uint8* bgra, int width, int height)
{
    juce::Image image (juce::Image::RGB, width, height, false);
    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // With a width of 100, the pixel at x = 3, y = 2 starts at byte (200 + 3) * 4 = 812.
            // Its bytes lie in the order blue, green, red, hence the reversed indices below.
            const auto* pixel = bgra + ((size_t) y * (size_t) width + (size_t) x) * 4;
            bitmap.setPixelColour (x, y, juce::Colour (pixel[2], pixel[1], pixel[0]));
        }

    return image;
}

class Win32Desktop final : public EditorDesktop
{
public:
    Win32Desktop()
    {
        active = this;
        // The hook covers the calling thread alone, so the object has to be made on the message
        // thread. No module handle is needed for a hook procedure in the same process that watches
        // one of its own threads. A null result is caught by isUsable().
        hook = SetWindowsHookExW (WH_GETMESSAGE, takenMessage, nullptr, GetCurrentThreadId());
    }

    ~Win32Desktop() override
    {
        // Unhooking comes first, so that no callback is still installed when the pointer it uses
        // is cleared.
        if (hook != nullptr)
            UnhookWindowsHookEx (hook);

        active = nullptr;
    }

    bool isUsable() const { return hook != nullptr && ! getScreenArea().isEmpty(); }

    juce::Rectangle<int> getScreenArea() const override
    {
        // The primary screen, with its origin at 0, 0. movePointer() scales by the same size, so
        // both work in the same coordinates.
        return { GetSystemMetrics (SM_CXSCREEN), GetSystemMetrics (SM_CYSCREEN) };
    }

    juce::Point<int> getScreenPosition (WindowId window) const override
    {
        // Starts as the client area's own 0, 0, which ClientToScreen converts in place. The result
        // therefore leaves out the title bar and frame.
        POINT origin {};
        ClientToScreen (toHwnd (window), &origin);
        return { (int) origin.x, (int) origin.y };
    }

    void raise (WindowId window) override
    {
        // The zero position and size are ignored because of SWP_NOMOVE and SWP_NOSIZE; only the
        // stacking order and visibility change. The call after it asks for the foreground, since
        // injected keys go to the window with the focus.
        SetWindowPos (toHwnd (window), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        SetForegroundWindow (toHwnd (window));
    }

    bool isDescendant (WindowId window, WindowId ancestor) const override
    {
        // IsChild takes the ancestor first, the reverse of this method's order. It also finds
        // indirect children, but a window does not count as its own descendant.
        return IsChild (toHwnd (ancestor), toHwnd (window)) != FALSE;
    }

    void movePointer (juce::Point<int> screenPosition) override
    {
        const auto screen = getScreenArea();
        send (mouseInput (MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, normalised (screenPosition.x, screen.getWidth()),
                          normalised (screenPosition.y, screen.getHeight())));
    }

    void setButton (Button button, bool down) override
    {
        switch (button)
        {
            case Button::left:   send (mouseInput (down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP)); break;
            case Button::middle: send (mouseInput (down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP)); break;
            case Button::right:  send (mouseInput (down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP)); break;
            // A wheel step is one event; it has no release.
            case Button::wheelUp:   if (down) send (mouseInput (MOUSEEVENTF_WHEEL, 0, 0, (DWORD) WHEEL_DELTA)); break;
            // mouseData is unsigned, so the negative step for turning towards the user is passed
            // as its two's complement.
            case Button::wheelDown: if (down) send (mouseInput (MOUSEEVENTF_WHEEL, 0, 0, (DWORD) -WHEEL_DELTA)); break;
        }
    }

    bool setKeys (const juce::StringArray& names, bool down) override
    {
        std::vector<WORD> keys;

        for (const auto& name : names)
            keys.push_back (virtualKeyFor (name));

        // All names are resolved before anything is sent, so one unknown name cannot leave the
        // keys before it held down.
        if (std::find (keys.begin(), keys.end(), 0) != keys.end())
            return false;

        // Releasing in reverse keeps modifiers held around the key: "ctrl", "a" goes down as ctrl,
        // a and comes up as a, ctrl.
        if (! down)
            std::reverse (keys.begin(), keys.end());

        for (const auto key : keys)
        {
            INPUT input {};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = key;
            input.ki.wScan = (WORD) MapVirtualKeyW (key, MAPVK_VK_TO_VSC);
            input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
            send (input);
        }

        return true;
    }

    // The exchange empties the list, so a press is reported by one call only.
    std::vector<WindowId> takePressedWindows() override { return std::exchange (pressedWindows, {}); }

    unsigned long startDrawingWatch (WindowId window) override
    {
        // Numbers are counted up before use, so the first watch is 1, and a stopped watch's number
        // is not given to the next one.
        watches[++lastWatch] = { toHwnd (window), 0 };
        return lastWatch;
    }

    void stopDrawingWatch (unsigned long watch) override { watches.erase (watch); }

    int takeDrawings (unsigned long watch) override
    {
        const auto found = watches.find (watch);
        // Reading resets the count, so each call gives the drawings since the one before; an
        // unknown or stopped watch gives 0.
        return found != watches.end() ? std::exchange (found->second.drawings, 0) : 0;
    }

    std::vector<WindowId> getInnermostWindows (WindowId window) const override
    {
        std::vector<WindowId> descendants;
        // EnumChildWindows visits children of children too, so no recursion is needed, and it runs
        // addWindow before returning, which keeps the pointer to the local list valid.
        EnumChildWindows (toHwnd (window), addWindow, reinterpret_cast<LPARAM> (&descendants));

        std::vector<WindowId> innermost;
        // A descendant without a child of its own is innermost. The given window is not in the
        // list, so one with no children gives an empty result.
        std::copy_if (descendants.begin(), descendants.end(), std::back_inserter (innermost),
                      [] (WindowId w) { return GetWindow (toHwnd (w), GW_CHILD) == nullptr; });
        return innermost;
    }

    void expose (WindowId window) override
    {
        // Only marks the windows for painting. Without RDW_UPDATENOW the WM_PAINT comes later
        // through the message queue, where the hook can count it, instead of being sent straight
        // to the window procedure.
        RedrawWindow (toHwnd (window), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }

    juce::Image capture (juce::Rectangle<int> screenArea) override
    {
        // Clipping first means that the image can be smaller than the area asked for, with its top
        // left at the clipped corner.
        const auto area = screenArea.getIntersection (getScreenArea());

        if (area.isEmpty())
            return {};

        BITMAPINFO info {};
        info.bmiHeader.biSize = sizeof (info.bmiHeader);
        info.bmiHeader.biWidth = area.getWidth();
        info.bmiHeader.biHeight = -area.getHeight(); // top row first
        info.bmiHeader.biPlanes = 1;
        // At 32 bits a pixel every row is already a multiple of four bytes, so the rows have no
        // padding for toImage() to skip.
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;

        auto* screen = GetDC (nullptr);
        auto* memory = CreateCompatibleDC (screen);
        void* bits = nullptr;
        auto* bitmap = CreateDIBSection (memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        juce::Image image;

        if (bitmap != nullptr)
        {
            auto* previous = SelectObject (memory, bitmap);

            // CAPTUREBLT includes layered windows, which lie above the others. If the copy fails,
            // the image stays null.
            if (BitBlt (memory, 0, 0, area.getWidth(), area.getHeight(), screen, area.getX(), area.getY(), SRCCOPY | CAPTUREBLT))
            {
                // GDI may batch its drawing; the flush completes the copy before the bits are read
                // directly.
                GdiFlush();
                image = toImage (static_cast<const juce::uint8*> (bits), area.getWidth(), area.getHeight());
            }

            // A bitmap cannot be deleted while it is selected into a device context, so the
            // previous one goes back first. Deleting it also frees bits, which toImage() has
            // copied by then.
            SelectObject (memory, previous);
            DeleteObject (bitmap);
        }

        DeleteDC (memory);
        ReleaseDC (nullptr, screen);
        return image;
    }

private:
    struct Watch
    {
        HWND window = nullptr;
        int drawings = 0;
    };

    static BOOL CALLBACK addWindow (HWND window, LPARAM list)
    {
        reinterpret_cast<std::vector<WindowId>*> (list)->push_back (toId (window));
        return TRUE;
    }

    static LRESULT CALLBACK takenMessage (int code, WPARAM removal, LPARAM message)
    {
        // A message that is only peeked at also reaches the hook and stays in the queue. Counting
        // removals alone keeps such a message from being noted twice.
        if (code == HC_ACTION && removal == PM_REMOVE && active != nullptr)
            active->noteMessage (*reinterpret_cast<const MSG*> (message));

        return CallNextHookEx (nullptr, code, removal, message);
    }

    void noteMessage (const MSG& message)
    {
        switch (message.message)
        {
            // In a window class with CS_DBLCLKS the second press of a double click arrives as a
            // DBLCLK message in place of DOWN, so both count as presses.
            case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK:
            case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK:
            case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK:
                pressedWindows.push_back (toId (message.hwnd));
                break;

            case WM_PAINT:
                // One paint counts for every watch whose window is the painted one or contains it,
                // so nested watches each see it.
                for (auto& [number, watch] : watches)
                    if (message.hwnd == watch.window || IsChild (watch.window, message.hwnd))
                        ++watch.drawings;
                break;

            default:
                break;
        }
    }

    // A hook procedure gets no user data, so it finds the desktop here. A second instance would
    // take over from the first, so only one should exist at a time.
    static inline Win32Desktop* active = nullptr;
    HHOOK hook = nullptr;
    std::vector<WindowId> pressedWindows;
    std::map<unsigned long, Watch> watches;
    unsigned long lastWatch = 0;
};
} // namespace

std::unique_ptr<EditorDesktop> EditorDesktop::open (juce::String& error)
{
    auto desktop = std::make_unique<Win32Desktop>();

    // On failure the unique_ptr destroys the desktop on return, which also removes a hook that was
    // installed.
    if (desktop->isUsable())
        return desktop;

    error = "cannot watch the message thread's messages or the desktop has no screen";
    return nullptr;
}

bool EditorDesktop::isKnownKey (const juce::String& name)
{
    return virtualKeyFor (name) != 0;
}

// The editor mode's desktop on Linux: the X display in $DISPLAY, input through XTest, drawing
// watched through DAMAGE and pixels read back from the X server.
#include "testhost/EditorDesktop.h"

#include "testhost/WindowCapture.h"
#include "testhost/XDisplay.h"
#include "testhost/XTestInput.h"

namespace
{
// Joins the connection and the input sender behind the EditorDesktop interface and mostly passes
// calls on. Its methods use the connection without checking it, so open() hands out an instance
// only after isUsable() has passed.
class X11Desktop final : public EditorDesktop
{
public:
    X11Desktop() : input (display) {}

    // The order matters: isAvailable() queries the extension through the connection, so it must
    // not run when the display failed to open.
    bool isUsable() const { return display.isOpen() && input.isAvailable(); }

    juce::Rectangle<int> getScreenArea() const override { return display.getScreenArea(); }
    juce::Point<int> getScreenPosition (WindowId window) const override { return display.getScreenPosition (window); }
    void raise (WindowId window) override { display.raise (window); }
    bool isDescendant (WindowId window, WindowId ancestor) const override { return display.isDescendant (window, ancestor); }

    void movePointer (juce::Point<int> screenPosition) override { input.movePointer (screenPosition); }

    void setButton (Button button, bool down) override
    {
        // Indexed by the value of EditorDesktop::Button, so the entries must stay in the order of
        // that enum; a button added or moved there needs the same change here.
        static constexpr XTestInput::Button buttons[] { XTestInput::left, XTestInput::middle, XTestInput::right,
                                                        XTestInput::wheelUp, XTestInput::wheelDown };
        input.setButton (buttons[(int) button], down);
    }

    bool setKeys (const juce::StringArray& names, bool down) override { return input.setKeys (names, down); }

    // JUCE windows ask to be activated on each mouse press.
    std::vector<WindowId> takePressedWindows() override
    {
        const auto requests = display.takeActivationRequests();
        // Builds the list element by element, since the interface's window id type need not be the
        // same as XWindowId.
        return { requests.begin(), requests.end() };
    }

    unsigned long startDrawingWatch (WindowId window) override { return display.startDrawingWatch (window); }
    void stopDrawingWatch (unsigned long watch) override { display.stopDrawingWatch (watch); }
    int takeDrawings (unsigned long watch) override { return display.takeDrawings (watch); }

    std::vector<WindowId> getInnermostWindows (WindowId window) const override
    {
        const auto windows = display.getInnermostWindows (window);
        return { windows.begin(), windows.end() };
    }

    void expose (WindowId window) override { display.expose (window); }
    juce::Image capture (juce::Rectangle<int> screenArea) override { return WindowCapture::capture (display, screenArea); }

private:
    // Must be declared before input, which keeps a reference to it: members are built in this
    // order and destroyed in reverse, so the connection outlives its user.
    XDisplay display;
    XTestInput input;
};
} // namespace

std::unique_ptr<EditorDesktop> EditorDesktop::open (juce::String& error)
{
    auto desktop = std::make_unique<X11Desktop>();

    if (desktop->isUsable())
        return desktop;

    // The message covers both causes, as isUsable() does not tell which of its two tests failed.
    error = "cannot open the X display '" + juce::SystemStats::getEnvironmentVariable ("DISPLAY", {})
            + "' or it has no XTest extension";
    return nullptr;
}

bool EditorDesktop::isKnownKey (const juce::String& name)
{
    // Checks the name alone and needs no open display; setKeys() can still fail for a name
    // accepted here.
    return XTestInput::isKnownKey (name);
}

#pragma once

#include "gui/foundation/NqCLAF_Base.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// Draws components and style operations into images with no display, for the tests and the
// gallery. Needs one juce::ScopedJuceInitialiser_GUI alive in the process.
namespace nqrender
{
// While alive, the shared NqCLAF_Base is JUCE's default look-and-feel, as in the editor: fonts
// resolve only through the default, so every drawing needs one of these first.
class ScopedBaseStyle
{
public:
    ScopedBaseStyle();
    ~ScopedBaseStyle();

    ScopedBaseStyle (const ScopedBaseStyle&) = delete;
    ScopedBaseStyle& operator= (const ScopedBaseStyle&) = delete;

    NqCLAF_Base& style() { return base.get(); }

private:
    juce::SharedResourcePointer<NqCLAF_Base> base;
};

// The component laid out at (0, 0, width, height) and painted with its children, at the given
// scale, over the background colour (transparent by default).
juce::Image renderComponent (juce::Component& component, int width, int height, float scale = 1.0f,
                             juce::Colour background = {});

// The component drawn with the given style and component properties, as a panel would set them;
// the component's own look-and-feel is reset afterwards.
juce::Image renderWithStyle (juce::Component& component, juce::LookAndFeel& style, int width, int height,
                             const juce::NamedValueSet& properties = {}, float scale = 1.0f,
                             juce::Colour background = {});

// Whatever `draw` paints on a width x height canvas, at the given scale.
juce::Image renderDrawing (int width, int height, const std::function<void (juce::Graphics&)>& draw,
                           float scale = 1.0f, juce::Colour background = {});

bool writePng (const juce::Image& image, const juce::File& file);

// A mouse event on `component` from the main mouse source, for calling its handlers directly
// where there is no display (tests, and gallery states such as a hovered item).
juce::MouseEvent mouseEventOn (juce::Component& component, juce::ModifierKeys modifiers,
                               juce::Point<float> position, juce::Point<float> downPosition, int clicks = 1);

// The drawn states of a button. Hover and down are shown through the button's own state, which no
// pointer changes while nothing is on screen.
enum class ButtonLook
{
    normal,
    hover,
    down,
    on,
    onHover,
    disabled
};

juce::String toString (ButtonLook look);
void applyButtonLook (juce::Button& button, ButtonLook look);
constexpr ButtonLook allButtonLooks[] = { ButtonLook::normal, ButtonLook::hover,   ButtonLook::down,
                                          ButtonLook::on,     ButtonLook::onHover, ButtonLook::disabled };

// A top-level holder that counts as on the screen (Component::isShowing) with no display: parts
// that draw only while showing (the modulator displays) draw inside it. It puts itself on the
// desktop through a window of its own that shows nothing anywhere; render its child as usual.
// A window that holds the keyboard focus lets its parts take the focus, as in a host's window.
class ShownOffscreen : public juce::Component
{
public:
    explicit ShownOffscreen (juce::Component& content, bool holdsKeyboardFocus = false);
    ~ShownOffscreen() override;

    juce::ComponentPeer* createNewPeer (int styleFlags, void* nativeWindow) override;

private:
    const bool holdsFocus;
};

// Labelled images in a grid, for a person to look at.
class ContactSheet
{
public:
    explicit ContactSheet (juce::String sheetTitle);

    void add (const juce::String& caption, const juce::Image& image);
    bool isEmpty() const { return cells.empty(); }
    juce::Image compose (int columns) const;

private:
    struct Cell
    {
        juce::String caption;
        juce::Image image;
    };

    juce::String title;
    std::vector<Cell> cells;
};
} // namespace nqrender

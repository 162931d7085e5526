/*
 * Paints JUCE components into in-memory images and lays those images out on captioned sheets. The
 * render functions build on each other: renderWithStyle prepares a component and calls
 * renderComponent, which sets the bounds and paints through renderDrawing, where the image is
 * made. A ScopedBaseStyle has to be alive around any drawing that uses fonts, including
 * ContactSheet::compose. Button looks and mouse events are made up in code, with no pointer
 * involved. For components that must count as showing, ShownOffscreen supplies a desktop window
 * whose peer merely stores its bounds.
 */
#include "RenderHarness.h"

namespace nqrender
{
ScopedBaseStyle::ScopedBaseStyle()
{
    juce::LookAndFeel::setDefaultLookAndFeel (&base.get());
    // Typefaces resolved before this point came from JUCE's own default; forget them.
    juce::Typeface::clearTypefaceCache();
}

// Passing null puts JUCE's own default back, not whatever was set before, so these scopes must not
// be nested: the inner one's end would also end the outer one's effect. The body runs before the
// `base` member is released, so the default never points to a deleted style.
ScopedBaseStyle::~ScopedBaseStyle()
{
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    juce::Typeface::clearTypefaceCache();
}

juce::Image renderDrawing (int width, int height, const std::function<void (juce::Graphics&)>& draw, float scale,
                           juce::Colour background)
{
    // At least one pixel each way, so a zero size or a tiny scale still gives a valid image.
    const auto pixelWidth = juce::jmax (1, juce::roundToInt ((float) width * scale));
    const auto pixelHeight = juce::jmax (1, juce::roundToInt ((float) height * scale));

    juce::Image image (juce::Image::ARGB, pixelWidth, pixelHeight, true);
    juce::Graphics g (image);
    // Set before anything is painted, so `draw` works in unscaled coordinates: at scale 3, a point
    // at (10, 5) lands on pixel (30, 15).
    g.addTransform (juce::AffineTransform::scale (scale));
    g.fillAll (background);
    draw (g);
    return image;
}

juce::Image renderComponent (juce::Component& component, int width, int height, float scale, juce::Colour background)
{
    // The component keeps these bounds afterwards. A change of size runs its resized() at once, so
    // the layout is up to date when it is painted.
    component.setBounds (0, 0, width, height);
    // Passing false makes the component's own alpha count in the picture.
    return renderDrawing (width, height, [&component] (juce::Graphics& g) { component.paintEntireComponent (g, false); },
                          scale, background);
}

juce::Image renderWithStyle (juce::Component& component, juce::LookAndFeel& style, int width, int height,
                             const juce::NamedValueSet& properties, float scale, juce::Colour background)
{
    // Set before the style, so that they are in place when setLookAndFeel tells the component of
    // the change. They stay on the component after the call, and a later render sees them unless
    // it overwrites them.
    for (const auto& property : properties)
        component.getProperties().set (property.name, property.value);

    component.setLookAndFeel (&style);
    auto image = renderComponent (component, width, height, scale, background);
    // Resets to null rather than to an earlier style, so a component that had its own
    // look-and-feel must be given it again.
    component.setLookAndFeel (nullptr);
    return image;
}

bool writePng (const juce::Image& image, const juce::File& file)
{
    file.getParentDirectory().createDirectory();
    // A JUCE FileOutputStream opens an existing file at its end, so without this the new PNG would
    // be appended to the old bytes.
    file.deleteFile();

    juce::FileOutputStream stream (file);

    if (! stream.openedOk())
        return false;

    return juce::PNGImageFormat().writeImageToStream (image, stream);
}

juce::String toString (ButtonLook look)
{
    switch (look)
    {
        case ButtonLook::normal:   return "normal";
        case ButtonLook::hover:    return "hover";
        case ButtonLook::down:     return "down";
        case ButtonLook::on:       return "on";
        case ButtonLook::onHover:  return "on+hover";
        case ButtonLook::disabled: return "disabled";
    }

    // Reached only by a value outside the enum. With no default case above, compilers can warn
    // when a new look lacks a name.
    return {};
}

// Sets toggle, enablement and state for each look, so one button can go through the looks in any
// order without keeping traces of the last. For example, onHover gives on, enabled and over;
// disabled gives off, disabled and normal.
void applyButtonLook (juce::Button& button, ButtonLook look)
{
    const bool on = look == ButtonLook::on || look == ButtonLook::onHover;
    button.setToggleState (on, juce::dontSendNotification);
    button.setEnabled (look != ButtonLook::disabled);

    const auto state = look == ButtonLook::down                                       ? juce::Button::buttonDown
                     : (look == ButtonLook::hover || look == ButtonLook::onHover) ? juce::Button::buttonOver
                                                                                      : juce::Button::buttonNormal;
    // Must come last: a change of enablement makes a JUCE button work out its state again from the
    // real mouse, which would undo a hover or down set earlier.
    button.setState (state);
}

ContactSheet::ContactSheet (juce::String sheetTitle) : title (std::move (sheetTitle)) {}

void ContactSheet::add (const juce::String& caption, const juce::Image& image)
{
    // A JUCE image is a shared handle, so the cell refers to the caller's pixels; painting into
    // that image later would change the sheet too.
    cells.push_back ({ caption, image });
}

juce::Image ContactSheet::compose (int columns) const
{
    constexpr int margin = 12, captionHeight = 18, titleHeight = 30;
    // Limits the columns to the number of cells, so 7 columns for 4 cells become 4. The inner jmax
    // keeps the range valid when the sheet is empty.
    columns = juce::jlimit (1, juce::jmax (1, (int) cells.size()), columns);

    // Smallest cell, which leaves room for a caption under a tiny image. All cells then grow to
    // the widest and the tallest image, which may be two different ones.
    int cellWidth = 160, cellHeight = 40;

    for (const auto& cell : cells)
    {
        cellWidth = juce::jmax (cellWidth, cell.image.getWidth());
        cellHeight = juce::jmax (cellHeight, cell.image.getHeight());
    }

    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows. An empty sheet gives 0, which the
    // image height below raises to one row.
    const auto rows = ((int) cells.size() + columns - 1) / columns;
    const auto pitchX = cellWidth + margin, pitchY = cellHeight + captionHeight + margin;

    juce::Image sheet (juce::Image::ARGB, margin + columns * pitchX, titleHeight + margin + juce::jmax (1, rows) * pitchY, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff2b2b2b));

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Medium", 20.0f, juce::Font::plain));
    g.drawText (title, margin, 4, sheet.getWidth() - 2 * margin, titleHeight - 4, juce::Justification::centredLeft);

    for (size_t i = 0; i < cells.size(); ++i)
    {
        // With the smallest cells the pitch is 172 by 70, so cell 4 of a three-column sheet is in
        // column 1, row 1, at x = 12 + 172 = 184 and y = 42 + 70 = 112.
        const auto x = margin + ((int) i % columns) * pitchX;
        const auto y = titleHeight + margin + ((int) i / columns) * pitchY;
        const auto& cell = cells[i];

        g.setColour (juce::Colour (0xff4a4a4a));
        // The backing fills the whole cell, so transparent parts and images smaller than the cell
        // show against a lighter grey than the sheet.
        g.fillRect (x, y, cellWidth, cellHeight);
        g.drawImageAt (cell.image, x, y);

        g.setColour (juce::Colour (0xffc8c8c8));
        g.setFont (juce::Font ("Regular", 13.0f, juce::Font::plain));
        g.drawText (cell.caption, x, y + cellHeight + 2, cellWidth, captionHeight - 2, juce::Justification::centredLeft);
    }

    return sheet;
}
// Both positions are relative to the component, which is also given as the originator. The event
// and press times are equal, and the last value marks the event as a drag whenever the two
// positions differ.
juce::MouseEvent mouseEventOn (juce::Component& component, juce::ModifierKeys modifiers,
                               juce::Point<float> position, juce::Point<float> downPosition, int clicks)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(),
             position,
             modifiers,
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &component,
             &component,
             now,
             downPosition,
             now,
             clicks,
             position != downPosition };
}

namespace
{
// A window that is nowhere: it keeps its bounds and answers as a shown window.
class NowherePeer : public juce::ComponentPeer
{
public:
    NowherePeer (juce::Component& owner, int windowStyle, bool holdsKeyboardFocus)
        : juce::ComponentPeer (owner, windowStyle), focused (holdsKeyboardFocus) {}

    void* getNativeHandle() const override { return nullptr; }
    void setVisible (bool) override {}
    void setTitle (const juce::String&) override {}
    void setBounds (const juce::Rectangle<int>& newBounds, bool) override { bounds = newBounds; }
    juce::Rectangle<int> getBounds() const override { return bounds; }
    // Only the stored position matters: with bounds at (100, 50), local (3, 4) is global (103,
    // 54), and globalToLocal reverses this.
    juce::Point<float> localToGlobal (juce::Point<float> p) override { return p + bounds.getPosition().toFloat(); }
    juce::Point<float> globalToLocal (juce::Point<float> p) override { return p - bounds.getPosition().toFloat(); }
    void setMinimised (bool) override {}
    // JUCE's isShowing() asks the peer of the top-level component this, so true here would make
    // the content count as not showing.
    bool isMinimised() const override { return false; }
    void setFullScreen (bool) override {}
    bool isFullScreen() const override { return false; }
    void setIcon (const juce::Image&) override {}
    bool contains (juce::Point<int> p, bool) const override { return bounds.withZeroOrigin().contains (p); }
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    bool setAlwaysOnTop (bool) override { return false; }
    void toFront (bool) override {}
    void toBehind (juce::ComponentPeer*) override {}
    // Fixed at construction; grabFocus changes nothing, so the answer stays the same for the
    // peer's lifetime.
    bool isFocused() const override { return focused; }
    void grabFocus() override {}
    void repaint (const juce::Rectangle<int>&) override {}
    void performAnyPendingRepaintsNow() override {}
    void setAlpha (float) override {}
    juce::StringArray getAvailableRenderingEngines() override { return { "Software Renderer" }; }
    void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}

private:
    juce::Rectangle<int> bounds;
    const bool focused;
};
} // namespace

ShownOffscreen::ShownOffscreen (juce::Component& content, bool holdsKeyboardFocus) : holdsFocus (holdsKeyboardFocus)
{
    setBounds (content.getBounds().withZeroOrigin());
    addAndMakeVisible (content);
    setVisible (true);
    // Comes last because it creates the peer through createNewPeer, which reads holdsFocus and
    // needs the size already set. The virtual call reaches this class's override, since its own
    // constructor is running.
    addToDesktop (0);
}

ShownOffscreen::~ShownOffscreen()
{
    // Deletes the peer while the holder it refers to is still whole. The content is then detached
    // and not deleted, as it belongs to the caller.
    removeFromDesktop();
    removeAllChildren();
}

juce::ComponentPeer* ShownOffscreen::createNewPeer (int windowStyle, void*)
{
    // Ownership passes to JUCE, which deletes the peer when the component leaves the desktop.
    return new NowherePeer (*this, windowStyle, holdsFocus);
}
} // namespace nqrender

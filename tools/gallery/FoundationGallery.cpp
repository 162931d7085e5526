// Gallery sheets of the GUI foundation: typefaces, palette, the base style's drawings, knob paths
// and arcs. Windows, menus and call-outs are drawn by calling the style's operations.
#include "GallerySection.h"

#include "gui/foundation/EmbeddedTypefaces.h"
#include "gui/foundation/FittedText.h"
#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/KnobArcParams.h"
#include "gui/foundation/KnobPathHelper.h"

namespace
{
using nqrender::ContactSheet;
using nqrender::ScopedBaseStyle;

constexpr auto pi = juce::MathConstants<float>::pi;
const juce::Colour cellBackground (0xff101010);

// Gives the hand-drawn cells one scale and background. Sizes are passed unscaled. The result is a
// finished image, so paint has run by the time this returns and callers may capture their locals
// by reference.
juce::Image draw (int width, int height, const std::function<void (juce::Graphics&)>& paint)
{
    return nqrender::renderDrawing (width, height, paint, galleryScale, cellBackground);
}

void addTypefaces (ContactSheet& sheet, ScopedBaseStyle&)
{
    // "medium" repeats "Medium" in lower case to show how the lookup treats case, and
    // "<Sans-Serif>" is JUCE's placeholder name for the default sans-serif font rather than a
    // typeface of its own.
    for (const auto* name : { "Thin", "Light", "Regular", "Medium", "SemiBold", "Bold", "Black", "Logo", "Numb",
                              "Numb2", "Numb3", "medium", "<Sans-Serif>" })
        sheet.add (name, draw (200, 30, [name] (juce::Graphics& g) {
                       nq::drawFittedTextLine (g, juce::String (name) + " Ag 0123", name, { 4.0f, 0.0f, 192.0f, 30.0f },
                                               0.7f, juce::Colours::white, juce::Justification::centredLeft);
                   }));

    // This cell and the next use the same text, box, typeface and height factor, so they differ
    // just in the fitting function and can be compared directly.
    sheet.add ("fitted, long text", draw (120, 20, [] (juce::Graphics& g) {
                   nq::drawFittedTextLine (g, "A long caption squeezed", "Medium", { 0.0f, 0.0f, 120.0f, 20.0f }, 0.8f,
                                           juce::Colours::white, juce::Justification::centred);
               }));
    sheet.add ("fitted wide, long text", draw (120, 20, [] (juce::Graphics& g) {
                   nq::drawFittedTextLineWide (g, "A long caption squeezed", "Medium", { 0.0f, 0.0f, 120.0f, 20.0f },
                                               0.8f, juce::Colours::white, juce::Justification::centred);
               }));
}

void addPalette (ContactSheet& sheet, ScopedBaseStyle&)
{
    // The shared pointer keeps the palette alive for the whole function, which the lambdas below
    // need as they capture it by reference.
    const juce::SharedResourcePointer<GuiPalette> palette;

    for (int role = 0; role < GuiPalette::numRoles; ++role)
        sheet.add ("role " + juce::String (role), draw (60, 24, [&palette, role] (juce::Graphics& g) {
                       // Slot 0 fills x 0 to 30 and slot 1 fills x 30 to 60, so the two variants
                       // of a role touch and even a small difference shows.
                       for (int slot = 0; slot < 2; ++slot)
                       {
                           g.setColour (palette->role (role, slot));
                           g.fillRect (slot * 30, 0, 30, 24);
                       }
                   }));

    sheet.add ("unit shades", draw (60, 24, [&palette] (juce::Graphics& g) {
                   // Stripes are 12 wide, so the 60-wide cell has room for five; with more shades,
                   // those from index 5 on would fall outside it and the cell would have to grow.
                   for (int k = 0; k < GuiPalette::numUnitShades; ++k)
                   {
                       g.setColour (palette->unitShade (k));
                       g.fillRect (k * 12, 0, 12, 24);
                   }
               }));
}

void addScrollbars (ContactSheet& sheet, ScopedBaseStyle& base)
{
    // One bar serves all the cells as the source of the colours. It is built vertical, and the
    // orientation to draw is passed to drawScrollbar as an argument.
    juce::ScrollBar bar (true);
    bar.setColour (juce::ScrollBar::backgroundColourId, juce::Colour (0xff202020));
    bar.setColour (juce::ScrollBar::thumbColourId, juce::Colour (0xff707070));

    for (const bool vertical : { true, false })
        for (const auto& [caption, over, down] : { std::tuple { "idle", false, false }, { "hover", true, false }, { "drag", true, true } })
        {
            // Width and height swap with the orientation, so the long side is 80 either way and
            // the thumb, starting at 20 with length 30, covers 20 to 50 of it.
            const auto w = vertical ? 12 : 80, h = vertical ? 80 : 12;
            // The structured bindings over and down are copied into named captures, because C++17
            // does not let a lambda capture a structured binding directly.
            sheet.add (juce::String (vertical ? "scrollbar v " : "scrollbar h ") + caption,
                       draw (w, h, [&, vertical, overNow = over, downNow = down] (juce::Graphics& g) {
                           base.style().drawScrollbar (g, bar, 0, 0, w, h, vertical, 20, 30, overNow, downNow);
                       }));
        }
}

void addPopupMenu (ContactSheet& sheet, ScopedBaseStyle& base)
{
    // The flags follow the order of drawPopupMenuItem's own parameters. The items below are filled
    // by position, so reordering these fields would silently change what each one shows.
    struct Item
    {
        const char* caption;
        bool separator, active, highlighted, ticked, subMenu;
        const char* shortcut;
    };

    // Apart from its caption, each item differs from the plain "item" in one field, so a change in
    // a cell can be traced to that flag or to the shortcut.
    const Item items[] = {
        { "item", false, true, false, false, false, "" },        { "highlighted", false, true, true, false, false, "" },
        { "ticked", false, true, false, true, false, "" },       { "sub-menu", false, true, false, false, true, "" },
        { "inactive", false, false, false, false, false, "" },   { "shortcut", false, true, false, false, false, "Ctrl+S" },
        { "separator", true, true, false, false, false, "" },
    };

    for (const auto& item : items)
        sheet.add (item.caption, draw (160, 24, [&base, &item] (juce::Graphics& g) {
                       // The background goes first, since the item is painted over it.
                       base.style().drawPopupMenuBackground (g, 160, 24);
                       // The two null pointers mean no icon and no text colour specific to the
                       // item, which leaves the text colour to the style.
                       base.style().drawPopupMenuItem (g, { 0, 0, 160, 24 }, item.separator, item.active, item.highlighted,
                                                       item.ticked, item.subMenu, "Menu item text", item.shortcut,
                                                       nullptr, nullptr);
                   }));
}

void addComboPlaceholder (ContactSheet& sheet, ScopedBaseStyle&)
{
    for (const bool enabled : { true, false })
    {
        // A new box has no items and no selection, which is the state in which the placeholder
        // text is shown. It is rendered as a real component, unlike the menu items.
        juce::ComboBox box;
        box.setTextWhenNothingSelected ("Choose...");
        box.setEnabled (enabled);
        sheet.add (enabled ? "combo, nothing selected" : "combo, disabled",
                   nqrender::renderComponent (box, 140, 24, galleryScale, cellBackground));
    }
}

// drawBubble takes a BubbleComponent, which is abstract, so this gives its two pure virtual
// methods empty bodies. The zero content size does not matter: the body and tip rectangles are
// passed to the drawing call.
struct GalleryBubble : juce::BubbleComponent
{
    void getContentSize (int& w, int& h) override { w = h = 0; }
    void paintContent (juce::Graphics&, int, int) override {}
};

void addBubbles (ContactSheet& sheet, ScopedBaseStyle& base)
{
    GalleryBubble bubble;
    // The body spans y 4 to 30, so the tip at y 38 lies 8 below it, and x 40 is the middle of the
    // body's 10 to 70.
    sheet.add ("value bubble, tip below", draw (80, 40, [&] (juce::Graphics& g) {
                   base.style().drawBubble (g, bubble, { 40.0f, 38.0f }, { 10.0f, 4.0f, 60.0f, 26.0f });
               }));
    // The body starts at x 14, so the tip at x 2 lies 12 to its left, and y 20 is the middle of
    // the body's 6 to 34.
    sheet.add ("value bubble, tip left", draw (80, 40, [&] (juce::Graphics& g) {
                   base.style().drawBubble (g, bubble, { 2.0f, 20.0f }, { 14.0f, 6.0f, 60.0f, 28.0f });
               }));

    juce::Slider slider;
    // The size is set before the font is requested, so that a style that derives the font from the
    // slider sees the 40 pixels named in the caption.
    slider.setSize (40, 40);
    sheet.add ("slider popup font (40 px slider)", draw (120, 30, [&] (juce::Graphics& g) {
                   g.setColour (juce::Colours::white);
                   g.setFont (base.style().getSliderPopupFont (slider));
                   g.drawText ("0.500", 0, 0, 120, 30, juce::Justification::centred);
               }));
}

void addFileRows (ContactSheet& sheet, ScopedBaseStyle& base)
{
    // No directory is set and the thread is not started, so nothing is scanned; the three objects
    // exist to supply the list that the row drawing takes. Each refers to the one before it, so
    // the order of declaration also gives a valid order of destruction.
    juce::TimeSliceThread thread ("gallery file list");
    juce::DirectoryContentsList contents (nullptr, thread);
    juce::FileListComponent list (contents);
    // The highlight colour is set on the list because the row drawing receives no colours, just
    // this component to look them up in.
    list.setColour (juce::DirectoryContentsDisplayComponent::highlightColourId, juce::Colour (0xff38bdc5));

    // getChildFile just builds a path, so the file need not exist. The name, size and date shown
    // are passed as text.
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile ("preset.zip");

    struct Row
    {
        const char* caption;
        int width;
        bool directory, selected;
    };

    // File rows come at widths 500 and 400 with the same size and date text, so a layout that
    // depends on the width can be seen in both forms.
    for (const auto& row : { Row { "file row, wide", 500, false, false }, Row { "file row, selected", 500, false, true },
                             Row { "folder row", 300, true, false }, Row { "file row, narrow", 400, false, false } })
        sheet.add (row.caption, draw (row.width, 22, [&] (juce::Graphics& g) {
                       base.style().drawFileBrowserRow (g, row.width, 22, file, "My Preset", nullptr, "12.3 KB",
                                                        "1 Jan 2024 10:00", row.directory, row.selected, 0, list);
                   }));
}

void addWindows (ContactSheet& sheet, ScopedBaseStyle& base)
{
    // The final false keeps the window off the desktop, so no native window is created for it.
    juce::DocumentWindow window ("Window title", juce::Colours::black, juce::DocumentWindow::allButtons, false);
    // The title space runs from x 0 to 160 of the 240-wide bar, leaving 80 on the right. The icon
    // is null, and the final false asks for the title not to be drawn on the left.
    sheet.add ("title bar (no title text)", draw (240, 24, [&] (juce::Graphics& g) {
                   base.style().drawDocumentWindowTitleBar (window, g, 240, 24, 0, 160, nullptr, false);
               }));

    for (const int type : { juce::DocumentWindow::closeButton, juce::DocumentWindow::maximiseButton,
                            juce::DocumentWindow::minimiseButton })
    {
        // The style hands over a newly created button that the caller must delete, so it goes
        // straight into a unique_ptr.
        std::unique_ptr<juce::Button> button (base.style().createDocumentWindowButton (type));

        for (const auto look : { nqrender::ButtonLook::normal, nqrender::ButtonLook::hover, nqrender::ButtonLook::onHover })
        {
            // One button is reused for its three looks, so the look has to be applied before each
            // render.
            nqrender::applyButtonLook (*button, look);
            sheet.add (button->getName() + " " + nqrender::toString (look),
                       nqrender::renderComponent (*button, 29, 24, galleryScale, cellBackground));
        }
    }

    juce::Component parent, content;
    // Both sizes are set before the box is built, because its constructor works out its own bounds
    // from the content size and the parent area. Parent and content are declared first so that
    // they outlive the box.
    parent.setSize (200, 120);
    content.setSize (120, 50);
    // Passing a parent makes the box a child of that component instead of a desktop window. The
    // rectangle is the area it points to.
    juce::CallOutBox box (content, { 60, 0, 80, 10 }, &parent);
    box.setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (0xff27282c));
    box.setColour (juce::BubbleComponent::outlineColourId, juce::Colour (0xff38bdc5));

    sheet.add ("call-out box", draw (box.getWidth(), box.getHeight(), [&] (juce::Graphics& g) {
                   juce::Path outline;
                   // The outline is built by hand. The body is inset by 12 on each side and by 8
                   // more at the top, so it starts at y 20; the arrow tip at y 4 stands 16 above
                   // it. The last two arguments are the corner size 6 and the arrow base width 16.
                   const auto body = box.getLocalBounds().toFloat().reduced (12.0f).withTrimmedTop (8.0f);
                   outline.addBubble (body, box.getLocalBounds().toFloat(), { body.getCentreX(), 4.0f }, 6.0f, 16.0f);
                   // The style takes this image by reference as a cache for its shadow. It starts
                   // null on each call, so nothing is carried over from an earlier drawing.
                   juce::Image shadow;
                   base.style().drawCallOutBoxBackground (box, g, outline, shadow);
               }));
}

void addAlerts (ContactSheet& sheet, ScopedBaseStyle& base)
{
    // An alert window cannot be built without a display, so the box is drawn from its look.
    for (const auto& [caption, type] : { std::pair { "warning", juce::MessageBoxIconType::WarningIcon },
                                         { "info", juce::MessageBoxIconType::InfoIcon },
                                         { "question", juce::MessageBoxIconType::QuestionIcon },
                                         { "no icon", juce::MessageBoxIconType::NoIcon } })
        sheet.add (caption, draw (320, 120, [&base, boxType = type] (juce::Graphics& g) {
                       juce::AttributedString text;
                       // The line break ends the title, so the message starts on its own line.
                       // Both fonts come from the style, as they would in a real alert.
                       text.append ("Preset folder not found\n", base.style().getAlertWindowTitleFont(), juce::Colours::white);
                       text.append ("Choose another folder in the settings.", base.style().getAlertWindowMessageFont(),
                                    juce::Colours::white);
                       juce::TextLayout layout;
                       const juce::Rectangle<int> textArea (20, 20, 280, 60);
                       // The text is wrapped at 280 - 80 = 200, narrower than the text area. The
                       // same width is used for the box without an icon, so line breaks match in
                       // all four cells.
                       layout.createLayout (text, (float) textArea.getWidth() - 80.0f);
                       base.style().drawAlertBoxLook (g, { { 0, 0, 320, 120 }, boxType, false, juce::Colours::white },
                                                      textArea, layout);
                   }));
}

void addKnobPaths (ContactSheet& sheet, ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<KnobPathHelper> paths;
    // A 60-unit square centred in the 80-unit cell, with a margin of 10 on each side.
    const auto box = juce::Rectangle<float> (10.0f, 10.0f, 60.0f, 60.0f);
    // The true argument keeps the path's proportions, so a shape that is not square is fitted
    // inside the box rather than stretched.
    const auto fit = [box] (const juce::Path& p) { return p.getTransformToScaleToFit (box, true); };

    sheet.add ("bracketFrame10 (fill)", draw (80, 80, [&] (juce::Graphics& g) {
                   g.setColour (juce::Colours::white);
                   // The path is scaled first and moved afterwards, so a point at (100, 100) lands
                   // on (70, 70). In the reverse order the margin would shrink to 6.
                   g.fillPath (paths->bracketFrame10, juce::AffineTransform::scale (0.6f).translated (10.0f, 10.0f));
               }));

    for (const auto& [caption, path] : { std::pair { "bracketFrame20 (stroke)", &paths->bracketFrame20 },
                                         { "bracketFrame15 (stroke)", &paths->bracketFrame15 } })
        sheet.add (caption, draw (80, 80, [&, p = path] (juce::Graphics& g) {
                       g.setColour (juce::Colours::white);
                       // The transform is applied to the points of the path and not to the stroke,
                       // so the line stays one unit wide despite the 0.6 scale.
                       g.strokePath (*p, juce::PathStrokeType (1.0f), juce::AffineTransform::scale (0.6f).translated (10.0f, 10.0f));
                   }));

    sheet.add ("pointerTriangle", draw (80, 80, [&] (juce::Graphics& g) {
                   g.setColour (juce::Colour (0xff38bdc5));
                   g.fillPath (paths->pointerTriangle, fit (paths->pointerTriangle));
               }));

    sheet.add ("numbers 1..32", draw (240, 120, [&] (juce::Graphics& g) {
                   for (int i = 0; i < KnobPathHelper::numberCount; ++i)
                   {
                       // Cells run left to right in rows of eight: index 9 gives column 1, row 1,
                       // at (30, 30). The 240 x 120 drawing holds 8 x 4 = 32 cells. Indexes start
                       // at 0 while the caption counts from 1.
                       const auto cell = juce::Rectangle<float> ((float) (i % 8) * 30.0f, (float) (i / 8) * 30.0f, 30.0f, 30.0f);
                       g.setColour (juce::Colour (0xff303030));
                       g.drawRect (cell);
                       g.setColour (juce::Colours::white);
                       // A scale of 0.3 maps 100 path units onto the 30-unit cell. The outline of
                       // the cell shows how each number sits within that area.
                       g.fillPath (paths->getPath (i), juce::AffineTransform::scale (0.3f).translated (cell.getPosition()));
                   }
               }));
}

void addArcs (ContactSheet& sheet, ScopedBaseStyle&)
{
    struct Arc
    {
        const char* caption;
        float startProportion, proportion;
        int mode;
    };

    // The second arc asks for 1.5 times the range, which would pass the maximum. The two depth
    // arcs start from the middle and differ in sign, and the last shows a length of zero over the
    // bare track.
    for (const auto& arc : { Arc { "value arc 0..0.7", 0.0f, 0.7f, 0 }, Arc { "value arc clipped at max", 0.0f, 1.5f, 0 },
                             Arc { "depth arc two-sided +0.4", 0.5f, 0.4f, 1 },
                             Arc { "depth arc two-sided -0.4", 0.5f, -0.4f, 1 }, Arc { "zero proportion", 0.5f, 0.0f, 0 } })
        sheet.add (arc.caption, draw (60, 60, [arc] (juce::Graphics& g) {
                       KnobArcParams params;
                       params.centreX = params.centreY = 30.0f;
                       params.radius = 22.0f;
                       // The angles must agree: 2.75 pi - 1.25 pi is the 1.5 pi range. In JUCE's
                       // clockwise angles from the top this runs from lower left over the top to
                       // lower right. A start proportion of 0.5 gives 1.25 pi + 0.75 pi = 2 pi,
                       // which is straight up.
                       params.minAngle = 1.25f * pi;
                       params.maxAngle = 2.75f * pi;
                       params.angleRange = 1.5f * pi;
                       params.startAngle = params.minAngle + params.angleRange * arc.startProportion;
                       params.strokeWidth = 4.0f;

                       // The track is copied once all fields are set, and its start is moved back
                       // to the minimum so that it covers the full range even when the arc starts
                       // in the middle. It is drawn first, so that the arc lies on top.
                       KnobArcParams track = params;
                       track.startAngle = params.minAngle;
                       track.drawArc (g, 1.0f, 0, 1.0f, juce::Colour (0xff303030));
                       params.drawArc (g, arc.proportion, arc.mode, 1.0f, juce::Colour (0xff808080));
                   }));
}

// The number in each entry is the column count. Scroll bars use 6, which puts two orientations
// with three states each in one row; alerts use 2, which makes a square of four.
const GallerySection::Registration registrations[] = {
    GallerySection::Registration ({ "foundation-typefaces", "Typefaces and fitted text", 3, addTypefaces }),
    GallerySection::Registration ({ "foundation-palette", "Palette roles (slot 0 | slot 1) and unit shades", 9, addPalette }),
    GallerySection::Registration ({ "foundation-base-scrollbars", "NqCLAF_Base: scroll bars", 6, addScrollbars }),
    GallerySection::Registration ({ "foundation-base-menus", "NqCLAF_Base: popup menu items", 4, addPopupMenu }),
    GallerySection::Registration ({ "foundation-base-controls", "NqCLAF_Base: combo placeholder", 2, addComboPlaceholder }),
    GallerySection::Registration ({ "foundation-base-bubbles", "NqCLAF_Base: value bubble and popup font", 3, addBubbles }),
    GallerySection::Registration ({ "foundation-base-filebrowser", "NqCLAF_Base: file browser rows", 2, addFileRows }),
    GallerySection::Registration ({ "foundation-base-windows", "NqCLAF_Base: title bar, window buttons, call-out", 4, addWindows }),
    GallerySection::Registration ({ "foundation-base-alerts", "NqCLAF_Base: alert windows", 2, addAlerts }),
    GallerySection::Registration ({ "foundation-knob-paths", "KnobPathHelper paths", 5, addKnobPaths }),
    GallerySection::Registration ({ "foundation-knob-arcs", "KnobArcParams arcs", 5, addArcs }),
};
} // namespace

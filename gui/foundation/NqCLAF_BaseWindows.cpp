// Alert windows, document windows and call-out boxes of the base style.
#include "gui/foundation/NqCLAF_Base.h"

#include "gui/foundation/DocumentWindowButton.h"

namespace
{
// Base size that the three alert fonts scale: the title gets 16.24 points, the message 15.96 and
// getAlertWindowFont 11.2.
constexpr float alertFontPoints = 28.0f;

juce::Font mediumAtPointHeight (float points)
{
    return juce::Font ("Medium", 1.0f, juce::Font::plain).withPointHeight (points);
}

struct AlertIcon
{
    juce::Path shape;
    juce::uint32 colour;
    char character;
};

// Types other than warning and info fall through to the question mark, so NoIcon has to be
// filtered out by the caller, as drawAlertBoxLook does. The top byte of each colour is its alpha,
// which keeps the icon faint.
AlertIcon makeAlertIcon (juce::MessageBoxIconType type, juce::Rectangle<float> box)
{
    AlertIcon icon { {}, 0, 0 };

    if (type == juce::MessageBoxIconType::WarningIcon)
    {
        icon.shape.addTriangle (box.getCentreX(), box.getY(), box.getRight(), box.getBottom(), box.getX(), box.getBottom());
        icon.shape = icon.shape.createPathWithRoundedCorners (5.0f);
        icon.colour = 0x55ff5555;
        icon.character = '!';
        return icon;
    }

    const bool isInfo = type == juce::MessageBoxIconType::InfoIcon;
    icon.shape.addEllipse (box);
    icon.colour = isInfo ? 0x605555ffu : 0x40b69900u;
    icon.character = isInfo ? 'i' : '?';
    return icon;
}

void drawAlertIcon (juce::Graphics& g, juce::MessageBoxIconType type, juce::Rectangle<int> iconRect)
{
    const auto box = iconRect.toFloat();
    auto icon = makeAlertIcon (type, box);

    juce::GlyphArrangement glyphs;
    glyphs.addFittedText (juce::Font (juce::Font::getDefaultSansSerifFontName(), box.getHeight() * 0.9f, juce::Font::bold),
                          juce::String::charToString ((juce::juce_wchar) icon.character), box.getX(), box.getY(),
                          box.getWidth(), box.getHeight(), juce::Justification::centred, 1);
    // The letter joins the outline in one path. With the even-odd rule set next, an area covered
    // by both counts as outside, so the letter appears as a hole showing the background.
    glyphs.createPath (icon.shape);

    icon.shape.setUsingNonZeroWinding (false);
    g.setColour (juce::Colour (icon.colour));
    g.fillPath (icon.shape);
}

void recolourLayout (juce::TextLayout& layout, juce::Colour colour)
{
    // A text layout stores a colour in each run, so setting the graphics colour would not change
    // it. This alters the caller's layout, and the colours stay after drawing.
    for (int i = 0; i < layout.getNumLines(); ++i)
        for (auto* run : layout.getLine (i).runs)
            run->colour = colour;
}

// The callers give coordinates in a unit square, so a thickness of 0.15 is 15 percent of the
// shape's side.
juce::Path lineSegmentsShape (std::initializer_list<juce::Line<float>> lines)
{
    juce::Path shape;

    for (const auto& line : lines)
        shape.addLineSegment (line, 0.15f);

    return shape;
}

juce::Path fullscreenShape()
{
    // An open outline forms the back window and a square from 45 to 145 the front one. The stroker
    // gets the same path as source and destination, so the lines are replaced by their 30 unit
    // thick outlines.
    juce::Path shape;
    shape.startNewSubPath (45.0f, 100.0f);
    shape.lineTo (0.0f, 100.0f);
    shape.lineTo (0.0f, 0.0f);
    shape.lineTo (100.0f, 0.0f);
    shape.lineTo (100.0f, 45.0f);
    shape.addRectangle (45.0f, 45.0f, 100.0f, 100.0f);
    juce::PathStrokeType (30.0f).createStrokedPath (shape, shape);
    return shape;
}
} // namespace

juce::AlertWindow* NqCLAF_Base::createAlertWindow (const juce::String& title, const juce::String& message,
                                                   const juce::String& button1, const juce::String& button2,
                                                   const juce::String& button3, juce::MessageBoxIconType iconType,
                                                   int numButtons, juce::Component* associatedComponent)
{
    // The V2 form keeps the size the alert window computes for itself.
    return juce::LookAndFeel_V2::createAlertWindow (title, message, button1, button2, button3, iconType, numButtons,
                                                    associatedComponent);
}

void NqCLAF_Base::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& textArea,
                                juce::TextLayout& layout)
{
    const AlertBoxLook look { alert.getLocalBounds(), alert.getAlertType(),
                              alert.containsAnyExtraComponents() || alert.getNumButtons() > 2,
                              alert.findColour (juce::AlertWindow::textColourId) };
    drawAlertBoxLook (g, look, textArea, layout);
}

void NqCLAF_Base::drawAlertBoxLook (juce::Graphics& g, const AlertBoxLook& look, juce::Rectangle<int> textArea,
                                    juce::TextLayout& layout)
{
    const auto width = (float) look.bounds.getWidth();
    const auto height = (float) look.bounds.getHeight();

    g.setColour (juce::Colours::black);
    g.fillRect (look.bounds);
    // The gradient ends a fifth beyond the right edge, at 480 for a width of 400, so the second
    // colour is not fully reached inside the box.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff1d4443), 0.0f, height / 2.0f,
                                             juce::Colour (0xff315554), 1.2f * width, height / 2.0f, false));
    g.fillRect (look.bounds);

    // A box 200 high gives 130. If it is crowded and the text area is 40 high, the icon drops to
    // 90 and stays close to the text.
    auto iconSize = juce::jmin (look.bounds.getHeight() + 20, 130);

    if (look.isCrowded)
        iconSize = juce::jmin (iconSize, textArea.getHeight() + 50);

    int reserved = 0;

    if (look.iconType != juce::MessageBoxIconType::NoIcon)
    {
        // A 130 pixel icon starts at -13 in both directions, so the window edge can cut it, and
        // reaches to 117. The text moves by a fixed 80 and is drawn later, so it lies on top where
        // the two overlap.
        drawAlertIcon (g, look.iconType, { iconSize / -10, iconSize / -10, iconSize, iconSize });
        reserved = 80;
    }

    recolourLayout (layout, look.textColour.withAlpha ((juce::uint8) 0xcc));
    layout.draw (g, juce::Rectangle<int> (textArea.getX() + reserved, textArea.getY(), textArea.getWidth() - reserved,
                                          textArea.getHeight()).toFloat());
}

int NqCLAF_Base::getAlertBoxWindowFlags()
{
    return juce::ComponentPeer::windowAppearsOnTaskbar | juce::ComponentPeer::windowHasDropShadow;
}

juce::Font NqCLAF_Base::getAlertWindowTitleFont()   { return mediumAtPointHeight (alertFontPoints * 0.58f); }
juce::Font NqCLAF_Base::getAlertWindowMessageFont() { return mediumAtPointHeight (alertFontPoints * 0.57f); }
juce::Font NqCLAF_Base::getAlertWindowFont()        { return mediumAtPointHeight (alertFontPoints * 0.4f); }

void NqCLAF_Base::drawDocumentWindowTitleBar (juce::DocumentWindow& window, juce::Graphics& g, int w, int h,
                                              int titleSpaceX, int titleSpaceW, const juce::Image* icon,
                                              bool textOnLeft)
{
    if (w * h == 0)
        return;

    g.setColour (getCurrentColourScheme().getUIColour (ColourScheme::widgetBackground));
    g.fillAll();

    // The height test also protects the division by the icon height below.
    if (icon == nullptr || icon->getHeight() <= 0)
        return;

    // The icon sits where JUCE's V4 style puts it beside the title; the title itself is not drawn.
    const juce::Font font ((float) h * 0.65f, juce::Font::plain);
    const auto iconH = (int) font.getHeight();
    // Multiplying before dividing keeps the ratio in integer arithmetic. With h = 30 a 32 by 32
    // icon gets iconH 19 and iconW 23, of which 4 are extra space.
    const auto iconW = icon->getWidth() * iconH / icon->getHeight() + 4;
    const auto textW = juce::jmin (titleSpaceW, font.getStringWidth (window.getName()) + iconW);

    auto textX = textOnLeft ? titleSpaceX : juce::jmax (titleSpaceX, (w - textW) / 2);

    // Centring uses the whole bar, so the block can pass the right end of the title space and is
    // pulled back here. As textW is capped at titleSpaceW, it still starts no earlier than
    // titleSpaceX.
    if (textX + textW > titleSpaceX + titleSpaceW)
        textX = titleSpaceX + titleSpaceW - textW;

    g.setOpacity (window.isActiveWindow() ? 1.0f : 0.6f);
    g.drawImageWithin (*icon, textX, (h - iconH) / 2, iconW, iconH, juce::RectanglePlacement::centred, false);
}

juce::Button* NqCLAF_Base::createDocumentWindowButton (int type)
{
    const juce::Line<float> across (0.0f, 0.5f, 1.0f, 0.5f);

    if (type == juce::DocumentWindow::closeButton)
    {
        const auto cross = lineSegmentsShape ({ { 0.0f, 0.0f, 1.0f, 1.0f }, { 1.0f, 0.0f, 0.0f, 1.0f } });
        return new LookAndFeel_V4_DocumentWindowButton ("close", juce::Colour (0xffd83473), cross, cross);
    }

    if (type == juce::DocumentWindow::minimiseButton)
    {
        const auto bar = lineSegmentsShape ({ across });
        return new LookAndFeel_V4_DocumentWindowButton ("minimise", juce::Colour (0xffaa8811), bar, bar);
    }

    // Maximise is the one button with a different second shape; close and minimise pass the same
    // shape twice.
    if (type == juce::DocumentWindow::maximiseButton)
        return new LookAndFeel_V4_DocumentWindowButton ("maximise", juce::Colour (0xff0a830a),
                                                        lineSegmentsShape ({ { 0.5f, 0.0f, 0.5f, 1.0f }, across }),
                                                        fullscreenShape());

    // Other types get no button, and positionDocumentWindowButtons skips null pointers.
    return nullptr;
}

void NqCLAF_Base::positionDocumentWindowButtons (juce::DocumentWindow&, int titleBarX, int titleBarY, int titleBarW,
                                                 int titleBarH, juce::Button* minimiseButton,
                                                 juce::Button* maximiseButton, juce::Button* closeButton, bool)
{
    // A positive top offset is taken out of the height: titleBarH 30 at y 4 gives buttons 26 high
    // and 31 wide, ending at 30.
    const auto barHeight = juce::jmax (0, titleBarY > 0 ? titleBarH - titleBarY : titleBarH);
    const auto buttonW = (int) (1.2 * barHeight);
    auto x = titleBarX + titleBarW - buttonW;

    // Placed from the right edge inwards, so close is outermost. A missing button leaves no gap
    // because x moves only after one is placed.
    for (auto* button : { closeButton, maximiseButton, minimiseButton })
    {
        if (button == nullptr)
            continue;

        button->setBounds (x, titleBarY, buttonW, barHeight);
        x -= buttonW;
    }
}

void NqCLAF_Base::drawCallOutBoxBackground (juce::CallOutBox& box, juce::Graphics& g, const juce::Path& path,
                                            juce::Image& cachedImage)
{
    // The blurred shadow is rendered once and reused by later paints until the image is null
    // again.
    if (cachedImage.isNull())
    {
        cachedImage = juce::Image (juce::Image::ARGB, juce::jmax (1, box.getWidth()), juce::jmax (1, box.getHeight()), true);
        juce::Graphics shadowGraphics (cachedImage);
        juce::DropShadow (juce::Colours::black, 8, { 0, 2 }).drawForPath (shadowGraphics, path);
    }

    // Drawing an image uses the opacity of the current colour, so an opaque one is set first to
    // show the shadow at full strength.
    g.setColour (juce::Colours::black);
    g.drawImageAt (cachedImage, 0, 0);

    g.setColour (box.findColour (juce::BubbleComponent::backgroundColourId));
    g.fillPath (path);
    g.setColour (box.findColour (juce::BubbleComponent::outlineColourId));
    g.strokePath (path, juce::PathStrokeType (2.5f));
}

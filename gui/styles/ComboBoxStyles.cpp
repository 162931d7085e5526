/*
 * Paints several kinds of combo box, places their text labels and draws one popup menu, mostly
 * through shared helpers that take the box and read its colours and properties afresh. Painting
 * and layout are separate paths: drawComboBox paints the box itself, while positionComboBoxText
 * sets the bounds and font of the label, a child component that paints on top. A changed
 * "fontsize" or "arrowsize" therefore reaches the label only when the layout runs again, whereas
 * colour properties take effect at the next paint. The chord-note styles also replace the label's
 * own drawing.
 */
#include "gui/styles/ComboBoxStyles.h"

#include "gui/foundation/FittedText.h"
#include "gui/foundation/PropertyReaders.h"

namespace
{
constexpr juce::uint32 opaqueBlack = 0xff000000;

// Font of the box text: the typeface at "fontsize" of the box height, as a point height.
juce::Font pointHeightFont (const juce::ComboBox& box, double defaultSize, const juce::String& typefaceName)
{
    // A box 20 high at 0.6 gives 12 points. The 12.0f passed to the constructor is only a starting
    // height, which withPointHeight replaces.
    const auto size = nq::readNumberProperty (box, "fontsize", defaultSize);
    const auto points = juce::roundToInt ((double) box.getHeight() * size);
    return juce::Font (typefaceName, 12.0f, juce::Font::bold).withPointHeight ((float) points);
}

juce::Font propertyFaceFont (const juce::ComboBox& box, const juce::String& defaultFace)
{
    return pointHeightFont (box, 0.6, nq::readTextProperty (box, "fontface", defaultFace));
}

// Chord-note pickers size their text by the box width, in plain font height.
juce::Font chordNoteFont (const juce::ComboBox& box)
{
    // A box 40 wide at 0.65 gives a height of 26, whatever the height of the box.
    const auto height = juce::roundToInt ((double) box.getWidth() * nq::readNumberProperty (box, "fontsize", 0.65));
    return { "Medium", (float) height, juce::Font::bold };
}

// What differs between the styles when placeLabel lays out a label; the font is passed separately
// because it comes from the style's getComboBoxFont.
struct LabelPlacement
{
    // Left edge of the label in pixels; it shifts the label without changing its width.
    int x;
    double arrowFraction;  // of the box width, kept free right of the label
    // How far long text may be squeezed horizontally: 0.5 is half its natural width, 0.1 a tenth.
    float minimumHorizontalScale;
};

void placeLabel (juce::ComboBox& box, juce::Label& label, const juce::Font& font, LabelPlacement placement)
{
    const auto width = box.getWidth();
    // Limiting the fraction to 0..1 keeps the label's width between 0 and the box width, whatever
    // "arrowsize" holds. A box 100 wide with 0.25 gives an arrowWidth of 25 and a label 75 wide.
    const auto arrowWidth = juce::roundToInt (juce::jlimit (0.0, 1.0, placement.arrowFraction) * (double) width);
    label.setBounds (placement.x, 0, width - arrowWidth, box.getHeight());
    label.setFont (font);
    label.setJustificationType (juce::Justification::centred);
    label.setMinimumHorizontalScale (placement.minimumHorizontalScale);
}

// Lets the "arrowsize" property override the style's default fraction. The value is passed on
// unlimited, since placeLabel does the clamping.
LabelPlacement arrowSizePlacement (const juce::ComboBox& box, int x, double defaultArrowSize, float minimumScale)
{
    return { x, nq::readNumberProperty (box, "arrowsize", defaultArrowSize), minimumScale };
}

// Has to be the first thing painted, because it covers the whole clip region, including the
// corners outside a rounded body.
void fillBackgroundProperty (juce::Graphics& g, const juce::ComboBox& box)
{
    g.fillAll (nq::readColourProperty (box, "bgcolor", opaqueBlack));
}

// The half-pixel offset puts a 1 pixel stroke, which is centred on its path, exactly on the
// outermost pixels. A width of 100 gives edges at 0.5 and 99.5, so the strokes cover 0..1 and
// 99..100. Sizes below 1 give an empty area rather than a negative one.
juce::Rectangle<float> frameArea (int width, int height)
{
    return { 0.5f, 0.5f, (float) juce::jmax (width - 1, 0), (float) juce::jmax (height - 1, 0) };
}

// Up and down triangles in the arrow area right of the text.
juce::Path arrowPair (int buttonX, int buttonY, int buttonW, int buttonH)
{
    const auto bx = (float) buttonX, by = (float) buttonY, bw = (float) juce::jmax (buttonW, 0),
               bh = (float) juce::jmax (buttonH, 0);
    juce::Path arrows;
    // In a 20 x 20 area at the origin the upper triangle has its apex at (10, 5) and its base at y
    // = 9, the lower one its base at y = 11 and its apex at (10, 15), which leaves a gap of 2
    // between them.
    arrows.addTriangle (bx + 0.5f * bw, by + 0.25f * bh, bx + 0.67f * bw, by + 0.45f * bh, bx + 0.33f * bw, by + 0.45f * bh);
    arrows.addTriangle (bx + 0.5f * bw, by + 0.75f * bh, bx + 0.67f * bw, by + 0.55f * bh, bx + 0.33f * bw, by + 0.55f * bh);
    return arrows;
}

void fillArrows (juce::Graphics& g, const juce::ComboBox& box, int buttonX, int buttonY, int buttonW, int buttonH)
{
    // Multiplying the alpha, rather than setting it, keeps any transparency the arrow colour
    // already has.
    g.setColour (box.findColour (juce::ComboBox::arrowColourId).withMultipliedAlpha (box.isEnabled() ? 1.0f : 0.4f));
    g.fillPath (arrowPair (buttonX, buttonY, buttonW, buttonH));
}

// Whether drawRoundedBody fades the frame of a disabled box, the one point in which the styles
// sharing it differ.
enum class DisabledFrame
{
    dimmed,
    unchanged
};

// "bgcolor", then a body with "corner" rounding in the box background, framed in the outline colour.
void drawRoundedBody (juce::Graphics& g, int width, int height, const juce::ComboBox& box, DisabledFrame disabledFrame)
{
    fillBackgroundProperty (g, box);

    juce::Path body;
    body.addRoundedRectangle (frameArea (width, height),
                              (float) juce::jmax (0.0, nq::readNumberProperty (box, "corner", 0.0)));

    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillPath (body);

    auto outline = box.findColour (juce::ComboBox::outlineColourId);

    if (disabledFrame == DisabledFrame::dimmed && ! box.isEnabled())
        outline = outline.withAlpha ((juce::uint8) 102);

    g.setColour (outline);
    // Stroked after the fill, so that the body does not cover the inner half of the line.
    g.strokePath (body, juce::PathStrokeType (1.0f));
}

void drawFlatMenuBox (juce::Graphics& g, int width, int height, int buttonX, int buttonY, int buttonW, int buttonH,
                      const juce::ComboBox& box)
{
    drawRoundedBody (g, width, height, box, DisabledFrame::dimmed);
    // The arrows come last because the body fill extends under them.
    fillArrows (g, box, buttonX, buttonY, buttonW, buttonH);
}

bool isSideSquare (const juce::ComboBox& box, const char* key)
{
    // Only the exact value 1 makes a side square; an absent property reads as 0 and leaves it
    // rounded.
    return nq::readIntProperty (box, key, 0) == 1;
}

void drawChordNoteBox (juce::Graphics& g, int width, int height, const juce::ComboBox& box)
{
    g.fillAll (box.findColour (juce::ComboBox::backgroundColourId));
    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    // The path is inset by 1 on every side, so the 1 pixel line runs from 0.5 to 1.5 inside the
    // edge. A box 40 wide gives a frame 38 wide, and boxes under 2 pixels clamp to 0. The enabled
    // state has no effect here.
    g.drawRoundedRectangle (1.0f, 1.0f, (float) juce::jmax (0, width - 2), (float) juce::jmax (0, height - 2), 2.0f, 1.0f);
}

void placeChordNoteLabel (juce::ComboBox& box, juce::Label& label)
{
    // These boxes have no arrows, so the label needs no room kept free on its right.
    label.setBounds (box.getLocalBounds());
    label.setFont (chordNoteFont (box));
    label.setJustificationType (juce::Justification::centred);
    label.setMinimumHorizontalScale (0.1f);
}

// Takes only the text colour from the label. The typeface is fixed here and the size follows from
// the area and heightFactor, so the font set by placeChordNoteLabel does not affect this drawing.
void drawChordNoteLine (juce::Graphics& g, const juce::Label& label, const juce::String& text,
                        juce::Rectangle<float> area, float heightFactor)
{
    nq::drawFittedTextLine (g, text, "Medium", area, heightFactor, label.findColour (juce::Label::textColourId),
                            juce::Justification::centred);
}
} // namespace

// NqCLAF_FlatMenu ---------------------------------------------------------------------------------

void NqCLAF_FlatMenu::drawComboBox (juce::Graphics& g, int width, int height, bool, int buttonX, int buttonY,
                                    int buttonW, int buttonH, juce::ComboBox& box)
{
    drawFlatMenuBox (g, width, height, buttonX, buttonY, buttonW, buttonH, box);
}

juce::Font NqCLAF_FlatMenu::getComboBoxFont (juce::ComboBox& box)
{
    return propertyFaceFont (box, "Medium");
}

void NqCLAF_FlatMenu::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // getComboBoxFont is virtual, so a derived style that overrides it also changes the label
    // placed here.
    placeLabel (box, label, getComboBoxFont (box), arrowSizePlacement (box, 2, 0.25, 0.1f));
}

// NqCLAF_EventMenu --------------------------------------------------------------------------------

void NqCLAF_EventMenu::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    placeLabel (box, label, getComboBoxFont (box), arrowSizePlacement (box, 0, 0.1, 0.5f));
}

// NqCLAF_BaseNoteMenu -----------------------------------------------------------------------------

void NqCLAF_BaseNoteMenu::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                        juce::ComboBox& box)
{
    drawRoundedBody (g, width, height, box, DisabledFrame::unchanged);
}

juce::Font NqCLAF_BaseNoteMenu::getComboBoxFont (juce::ComboBox& box)
{
    return propertyFaceFont (box, "SemiBold");
}

void NqCLAF_BaseNoteMenu::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    placeLabel (box, label, getComboBoxFont (box), arrowSizePlacement (box, 2, 0.1, 0.1f));
}

// NqCLAF_CornerFlatMenu ---------------------------------------------------------------------------

void NqCLAF_CornerFlatMenu::drawComboBox (juce::Graphics& g, int width, int height, bool, int buttonX, int buttonY,
                                          int buttonW, int buttonH, juce::ComboBox& box)
{
    fillBackgroundProperty (g, box);

    // Below one pixel in either direction there is no frame to stroke; the background and the
    // arrows are still requested.
    if (width >= 1 && height >= 1)
    {
        const bool left = isSideSquare (box, "corner_l"), right = isSideSquare (box, "corner_r"),
                   top = isSideSquare (box, "corner_t"), bottom = isSideSquare (box, "corner_b");
        const auto area = frameArea (width, height);

        juce::Path frame;
        // The flags go in the order top left, top right, bottom left, bottom right, and a corner
        // is rounded only if both sides meeting there are unflagged. With "corner_l" = 1 alone,
        // the two left corners are square and the two right ones stay round.
        frame.addRoundedRectangle (area.getX(), area.getY(), area.getWidth(), area.getHeight(), 2.0f, 2.0f,
                                   ! (left || top), ! (right || top), ! (left || bottom), ! (right || bottom));

        const auto outline = box.findColour (juce::ComboBox::outlineColourId);
        // darker changes the colour but keeps its alpha, unlike the dimming in drawRoundedBody.
        // The path is only stroked, so "bgcolor" shows inside the frame.
        g.setColour (box.isEnabled() ? outline : outline.darker (0.7f));
        g.strokePath (frame, juce::PathStrokeType (1.0f));
    }

    fillArrows (g, box, buttonX, buttonY, buttonW, buttonH);
}

juce::Font NqCLAF_CornerFlatMenu::getComboBoxFont (juce::ComboBox& box)
{
    return propertyFaceFont (box, "SemiBold");
}

void NqCLAF_CornerFlatMenu::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    placeLabel (box, label, getComboBoxFont (box), arrowSizePlacement (box, 2, 0.25, 0.1f));
}

// NqCLAF_SeqStepMenu ------------------------------------------------------------------------------

void NqCLAF_SeqStepMenu::drawComboBox (juce::Graphics& g, int width, int height, bool, int buttonX, int buttonY,
                                       int buttonW, int buttonH, juce::ComboBox& box)
{
    g.fillAll (box.findColour (juce::ComboBox::backgroundColourId));
    // The layer must follow the base fill or it would be hidden. Its default has alpha 0, so
    // without the property nothing changes.
    g.fillAll (nq::readColourProperty (box, "bglayercolor", 0x00ffffff));

    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    // drawRect draws its line inside the rectangle, so the half-pixel offset of frameArea is not
    // needed.
    g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height), 1.0f);

    if (nq::readIntProperty (box, "arrowflag", 1) > 0)
    {
        g.setColour (box.findColour (juce::ComboBox::textColourId).withMultipliedAlpha (box.isEnabled() ? 0.6f : 0.3f));
        g.fillPath (arrowPair (buttonX, buttonY, buttonW, buttonH));
    }
}

juce::Font NqCLAF_SeqStepMenu::getComboBoxFont (juce::ComboBox& box)
{
    // The typeface is fixed, so "fontface" has no effect on this style.
    return pointHeightFont (box, 0.58, "SemiBold");
}

void NqCLAF_SeqStepMenu::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The fraction is fixed and "arrowsize" is not read. The same space is also kept when
    // "arrowflag" hides the arrows, so the text does not move with the flag.
    placeLabel (box, label, getComboBoxFont (box), { 2, 0.2, 0.1f });
}

// NqCLAF_ChordNoteMenu ----------------------------------------------------------------------------

void NqCLAF_ChordNoteMenu::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                         juce::ComboBox& box)
{
    drawChordNoteBox (g, width, height, box);
}

juce::Font NqCLAF_ChordNoteMenu::getComboBoxFont (juce::ComboBox& box)
{
    return chordNoteFont (box);
}

void NqCLAF_ChordNoteMenu::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    placeChordNoteLabel (box, label);
}

void NqCLAF_ChordNoteMenu::drawLabel (juce::Graphics& g, juce::Label& label)
{
    drawChordNoteLine (g, label, label.getText(), label.getLocalBounds().toFloat(), 0.9f);
}

// NqCLAF_ChordNoteMenu2 ---------------------------------------------------------------------------

void NqCLAF_ChordNoteMenu2::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto text = label.getText();
    const auto length = text.length();
    const auto width = (float) label.getWidth();

    if (length == 1)
    {
        drawChordNoteLine (g, label, text, label.getLocalBounds().toFloat(), 1.0f);
        return;
    }

    // Length 1 has been handled above, so the lower bound catches the empty string.
    if (length < 2 || length > 4)
        return;

    // With a height of 41, half is 20 and middle 20.5. The upper line then spans 1 to 20.5 and the
    // lower one 20.5 to 40, both 19.5 high with a pixel left free at the top and bottom. In very
    // low labels the heights clamp at 0.
    const auto half = (float) juce::jmax (0, label.getHeight() - 1) / 2.0f;
    const auto middle = half + 0.5f;
    // At most two characters go on top, and at least one is left for below: "C3" splits into C and
    // 3, "F#-1" into F# and -1.
    const auto upperLength = juce::jmin (2, length - 1);

    drawChordNoteLine (g, label, text.substring (upperLength), { 0.0f, middle, width, juce::jmax (0.0f, half - 0.5f) }, 1.0f);
    drawChordNoteLine (g, label, text.substring (0, upperLength), { 0.0f, 1.0f, width, juce::jmax (0.0f, middle - 1.0f) },
                       1.05f);
}

// NqCLAF_MidiLearnPopMenu -------------------------------------------------------------------------

NqCLAF_MidiLearnPopMenu::NqCLAF_MidiLearnPopMenu()
{
    // Set on the look-and-feel itself, where JUCE's item drawing looks these colours up when it
    // paints the highlighted row.
    setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xffa0a0a0));
    setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xff202020));
}

void NqCLAF_MidiLearnPopMenu::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (juce::Colour (0xff101010));
    g.setColour (juce::Colour (0xff808080));
    // The 2 pixel frame lies inside the window's bounds, over the fill.
    g.drawRect (0, 0, width, height, 2);
}

void NqCLAF_MidiLearnPopMenu::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                                 bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                                 const juce::String& text, const juce::String& shortcutText,
                                                 const juce::Drawable* icon, const juce::Colour* textColour)
{
    // The base version is named explicitly because an unqualified call would come straight back to
    // this override and recurse without end.
    if (! isSeparator)
    {
        // JUCE's V4 item, with the grey highlight set on this style.
        juce::LookAndFeel_V4::drawPopupMenuItem (g, area, false, isActive, isHighlighted, isTicked, hasSubMenu, text,
                                                 shortcutText, icon, textColour);
        return;
    }

    auto r = area.reduced (5, 0);
    // Centres the 1 pixel line: an area 11 high loses 5 rows above the line and keeps 5 below. The
    // limits keep the offset inside the area when it has no height.
    r.removeFromTop (juce::jlimit (0, r.getHeight(), juce::roundToInt ((float) r.getHeight() * 0.5f - 0.5f)));

    g.setColour (findColour (juce::PopupMenu::textColourId).withAlpha ((juce::uint8) 76));
    g.fillRect (r.removeFromTop (1));
}

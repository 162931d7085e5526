/*
 * Paints labels as a flat fill with one line of text or an icon over it. The simpler styles share
 * helpers that read colour, typeface and size from the component at each paint; they differ in the
 * source of the fill, the fitting function passed in and what disabling does to the text. The
 * menu, tooltip and icon styles choose their own font or path. Nothing is cached, so a changed
 * property shows at the next repaint.
 */
#include "gui/styles/LabelStyles.h"

#include "gui/foundation/FittedText.h"
#include "gui/foundation/PropertyReaders.h"

namespace
{
// Out of 255, so about 38 per cent opaque.
constexpr juce::uint8 disabledTextAlpha = 97;

using FittedLine = void (*) (juce::Graphics&, const juce::String&, const juce::String&, juce::Rectangle<float>, float,
                             juce::Colour, int);

void fillBackgroundProperty (juce::Graphics& g, const juce::Label& label, juce::uint32 defaultArgb)
{
    g.fillAll (nq::readColourProperty (label, "bgcolor", defaultArgb));
}

// The label's text over its whole area, in "fontface" at "fontsize" of its height.
void drawPropertyText (juce::Graphics& g, const juce::Label& label, FittedLine drawLine, juce::Colour colour,
                       juce::Justification justification)
{
    // With the default of 0.6 a label 20 pixels high asks for text 12 high. The justification is
    // handed on as plain flags because the FittedLine signature takes an int.
    drawLine (g, label.getText(), nq::readTextProperty (label, "fontface", "Medium"), label.getLocalBounds().toFloat(),
              (float) nq::readNumberProperty (label, "fontsize", 0.6), colour, justification.getFlags());
}

juce::Colour textColourWithAlpha (const juce::Label& label, juce::uint8 alpha)
{
    // withAlpha replaces the colour's own alpha instead of multiplying it, so a half-transparent
    // text colour becomes opaque when 255 is passed.
    return label.findColour (juce::Label::textColourId).withAlpha (alpha);
}

// The text is drawn only while the label is enabled, opaque, in the label's own justification.
void drawEnabledOnlyText (juce::Graphics& g, const juce::Label& label, FittedLine drawLine)
{
    // The fill comes before the enabled test, so a disabled label still covers what was painted
    // there before.
    fillBackgroundProperty (g, label, 0xff000000);

    if (label.isEnabled())
        drawPropertyText (g, label, drawLine, textColourWithAlpha (label, 255), label.getJustificationType());
}

// The text stays, dimmed, on a disabled label and is always centred.
void drawCentredDimmableText (juce::Graphics& g, const juce::Label& label)
{
    drawPropertyText (g, label, nq::drawFittedTextLine,
                      textColourWithAlpha (label, label.isEnabled() ? (juce::uint8) 255 : disabledTextAlpha),
                      juce::Justification::centred);
}

juce::Rectangle<int> insetByOne (const juce::Label& label)
{
    // A label of 20 x 10 gives 1, 1, 18, 8. One narrower than two pixels would give a negative
    // size, which is held at 0.
    return { 1, 1, juce::jmax (0, label.getWidth() - 2), juce::jmax (0, label.getHeight() - 2) };
}

// A circle of four quarter arcs, run counter-clockwise on screen.
void addCounterClockwiseEllipse (juce::Path& path, float cx, float cy, float rx, float ry)
{
    constexpr float k = 0.5523f;  // control distance of a cubic quarter circle
    // Goes top, left, bottom, right and back to the top. For the centre (494, 220) with radii 75
    // and 67 those points are (494,153), (419,220), (494,287) and (569,220). Swapping left and
    // right would turn the direction round, and the shape would fill instead of cut.
    path.startNewSubPath (cx, cy - ry);
    path.cubicTo (cx - k * rx, cy - ry, cx - rx, cy - k * ry, cx - rx, cy);
    path.cubicTo (cx - rx, cy + k * ry, cx - k * rx, cy + ry, cx, cy + ry);
    path.cubicTo (cx + k * rx, cy + ry, cx + rx, cy + k * ry, cx + rx, cy);
    path.cubicTo (cx + rx, cy - k * ry, cx + k * rx, cy - ry, cx, cy - ry);
    path.closeSubPath();
}

// The slanted stem of the italic i with its serif at the top and a foot curling up to the right,
// run counter-clockwise on screen.
void addCounterClockwiseStem (juce::Path& path)
{
    // Runs down the left side, along the foot and up the right side. closeSubPath then adds the
    // top edge from (545,361) back to here.
    path.startNewSubPath (301.0f, 361.0f);
    path.lineTo (306.0f, 400.0f);
    path.lineTo (450.0f, 400.0f);
    path.lineTo (385.0f, 690.0f);
    path.quadraticTo (372.0f, 747.0f, 440.0f, 747.0f);
    path.quadraticTo (520.0f, 747.0f, 579.0f, 672.0f);
    path.lineTo (579.0f, 640.0f);
    path.lineTo (495.0f, 700.0f);
    path.quadraticTo (455.0f, 700.0f, 470.0f, 650.0f);
    path.lineTo (545.0f, 361.0f);
    path.closeSubPath();
}
} // namespace

void NqCLAF_Label2::drawLabel (juce::Graphics& g, juce::Label& label)
{
    drawEnabledOnlyText (g, label, nq::drawFittedTextLine);
}

void NqCLAF_Label3::drawLabel (juce::Graphics& g, juce::Label& label)
{
    drawEnabledOnlyText (g, label, nq::drawFittedTextLineWide);
}

void NqCLAF_Label::drawLabel (juce::Graphics& g, juce::Label& label)
{
    fillBackgroundProperty (g, label, 0xff000000);
    drawCentredDimmableText (g, label);
}

void NqCLAF_SEQ1Label::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));
    drawCentredDimmableText (g, label);
}

void NqCLAF_MenuLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    fillBackgroundProperty (g, label, 0xff202020);

    const auto background = label.findColour (juce::Label::backgroundColourId);
    // An opaque background hides "bgcolor" completely. A half-transparent one covers half of it
    // here, and the rounded body laid over it raises that to about three quarters, which sets the
    // body off from its corners.
    g.fillAll (background);
    g.setColour (background);
    g.fillRoundedRectangle (label.getLocalBounds().toFloat(), 3.0f);

    g.setColour (label.findColour (juce::Label::textColourId));
    g.setFont (juce::Font ("SemiBold", 0.9f * (float) label.getHeight(), juce::Font::bold));
    // Stays on one line and may be squeezed to half its width before it is shortened.
    g.drawFittedText (label.getText(), label.getLocalBounds(), label.getJustificationType(), 1, 0.5f);
}

juce::Font NqCLAF_TooltipLabel::getLabelFont (juce::Label& label)
{
    return label.getFont();
}

void NqCLAF_TooltipLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    // Rounded to whole points: a label 17 high gives 12.75, hence 13. The 12.0 in the font's
    // constructor has no effect on the size, as withPointHeight replaces it.
    const auto points = juce::roundToInt (0.75f * (float) label.getHeight());
    g.setColour (textColourWithAlpha (label, 0xb2));
    g.setFont (juce::Font ("Medium", 12.0f, juce::Font::bold).withPointHeight ((float) points));
    g.drawFittedText (label.getText(), insetByOne (label), label.getJustificationType(), 1, 0.1f);
}

void NqCLAF_InfoSvgLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    const auto box = insetByOne (label).toFloat();

    // A label two pixels or less in either direction leaves no room, and there would be no usable
    // scale for the icon.
    if (box.isEmpty())
        return;

    const auto icon = createInfoIcon();
    g.setColour (textColourWithAlpha (label, 230));
    // The transform applies only to this fill. A label of 40 x 20 leaves a box of 38 x 18; the
    // height limits the scale to 18 / 923, so the disc is about 18 across and sits in the middle.
    g.fillPath (icon, icon.getTransformToScaleToFit (box, true, juce::Justification::centred));
}

juce::Path NqCLAF_InfoSvgLabel::createInfoIcon()
{
    juce::Path icon;
    icon.addEllipse (0.0f, 0.0f, 924.0f, 923.0f);  // clockwise on screen
    // Inside the dot the disc counts +1 and this ellipse -1. The sum of 0 is left empty by the
    // non-zero rule, and the stem is cut out in the same way.
    addCounterClockwiseEllipse (icon, 494.0f, 220.0f, 75.0f, 67.0f);
    addCounterClockwiseStem (icon);
    return icon;
}

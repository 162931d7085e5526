/*
 * Paints a chord-step edit button entirely in drawButtonBackground, from back to front:
 * background, pencil, step number, then the hover frame. The height is split first, and both the
 * pencil's box and the number's band follow from that split. Colours and properties are read from
 * the button on each paint, so nothing is kept between calls.
 */
#include "gui/styles/ChordEditButtonStyle.h"

#include "gui/foundation/FittedText.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/styles/ButtonStyleHelpers.h"
#include "gui/styles/IconPaths.h"
#include "gui/styles/IconShapes.h"

juce::Path NqCLAF_ChordEditButton::pencilIcon()
{
    using namespace nq::shapes;

    // Drawn lying flat with the point on the left, then turned so the point goes to the lower left.
    juce::Path lying;
    addSolid (lying, polygon ({ { 0.0f, 30.0f }, { 52.0f, 8.0f }, { 52.0f, 52.0f } }));
    // The hole and the small tip share the sloping sides of the large triangle: at x = 16 the
    // upper side lies at 30 - 16 * 22 / 52 = 23.2. This leaves an open band between x = 10 and x =
    // 16.
    addHole (lying, polygon ({ { 0.0f, 30.0f }, { 16.0f, 23.2f }, { 16.0f, 36.8f } }));
    addSolid (lying, polygon ({ { 0.0f, 30.0f }, { 10.0f, 25.8f }, { 10.0f, 34.2f } }));
    addSolid (lying, polygon ({ { 58.0f, 8.0f }, { 190.0f, 8.0f }, { 190.0f, 52.0f }, { 58.0f, 52.0f } }));
    addSolid (lying, roundedRect (196.0f, 8.0f, 34.0f, 44.0f, 8.0f));
    lying.applyTransform (juce::AffineTransform::rotation (-0.25f * juce::MathConstants<float>::pi));
    return normalisedTo (lying, { 0.0f, 0.0f, 100.0f, 100.0f });
}

void NqCLAF_ChordEditButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                   bool isHighlighted, bool)
{
    const auto w = (float) button.getWidth(), h = (float) button.getHeight();
    // A height of 40 gives an 18 pixel number band and leaves 22 for the pencil.
    const auto numberBand = juce::jmin (h, 0.45f * h);
    const auto symbolHeight = h - numberBand;

    const bool on = button.getState() == juce::Button::buttonDown || button.getToggleState();
    const auto offColour = button.findColour (juce::TextButton::textColourOffId);
    const auto symbolColour = on ? button.findColour (juce::TextButton::textColourOnId) : offColour;
    const bool enabled = button.isEnabled();

    g.fillAll (button.findColour (juce::TextButton::buttonColourId));

    const auto margin = (float) nq::readNumberProperty (button, "reducefactor", 0.03) * symbolHeight;
    const auto box = nq::buttons::clampedArea (margin, margin, w - 2.0f * margin, symbolHeight - 2.0f * margin);
    g.setColour (symbolColour);

    if (enabled)
        nq::buttons::fillIcon (g, pencilIcon(), box);
    else
        nq::buttons::strokeIcon (g, pencilIcon(), box, 0.5f);

    const auto step = nq::readIntProperty (button, "stepindex", 1);
    const auto heightFactor = (float) nq::readNumberProperty (button, "fontsize", 1.1);
    // The number keeps the off colour even while the button is on; only the pencil changes colour.
    nq::drawFittedTextLine (g, juce::String (step), "Medium", { 0.0f, h - numberBand, w, numberBand }, heightFactor,
                            offColour, juce::Justification::centred);

    if (isHighlighted && enabled)
    {
        g.setColour (offColour.withAlpha ((juce::uint8) 0x80));
        g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, w, h), 1.0f);
    }
}

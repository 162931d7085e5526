/*
 * Lets the user type a reset count and hands it to the ResetKnob that opened the window. Return in
 * the text field runs commitEntry, which parses the text, sets the knob and then asks the
 * surrounding call-out to close. The knob is held through a SafePointer, so it may be destroyed
 * while the window is open.
 */
#include "gui/pitch/NqResetCountWndw.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/FittedText.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/pitch/ResetKnob.h"

#include <cmath>

namespace
{
constexpr double highestCount = 1024.0;

// What Return sets for the typed text: a number read as JUCE reads one (no number reads 0), a
// number that is not finite as 0, then held within 0..1024.
float countFromText (const juce::String& text)
{
    // getDoubleValue reads a leading number, so "12abc" gives 12, and "5000" is later held to
    // 1024.
    const double typed = text.getDoubleValue();
    return (float) juce::jlimit (0.0, highestCount, std::isfinite (typed) ? typed : 0.0);
}
} // namespace

NqResetCountWndw::NqResetCountWndw (const juce::String& promptText, juce::Colour backgroundColour,
                                    juce::Colour text, ResetKnob& ownerKnob)
    : prompt (promptText), background (backgroundColour), textColour (text), owner (&ownerKnob)
{
    addAndMakeVisible (textField);
    textField.setColour (juce::TextEditor::textColourId, textColour);
    textField.setColour (juce::TextEditor::backgroundColourId, nq::lightenChannels (background, 0.9090909));
    textField.setColour (juce::TextEditor::outlineColourId, nq::lightenChannels (background, 0.86956525));
    textField.onReturnKey = [this] { commitEntry(); };
}

void NqResetCountWndw::commitEntry()
{
    const auto text = textField.getText();

    // The synchronous notification runs the knob's listeners before the call-out is told to close.
    if (text.isNotEmpty() && owner != nullptr)
        owner->setValue (countFromText (text), juce::sendNotificationSync);

    close();
}

void NqResetCountWndw::close()
{
    // dismiss only posts a message, so this window still exists while the Return callback
    // finishes. Outside a call-out nothing happens.
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

void NqResetCountWndw::resized()
{
    const int w = getWidth(), h = getHeight();
    const int iy = nq::scaledSize (h, 0.11f);
    const int hh = juce::jmax (0, h - 2 * iy);
    const int ix = nq::scaledSize (w, 0.03f);
    const int ww = juce::jmax (0, w - 2 * ix);

    const int p = juce::jmin (hh, nq::scaledSize (hh, 0.38f));
    promptArea = { (float) ix, (float) iy, (float) ww, 0.8f * (float) p };

    // The field area sits at the bottom of the inner height; what the 0.95 leaves over separates
    // it from the prompt.
    const int e = juce::jmin (hh - p, nq::scaledSize (hh - p, 0.95f));
    fieldArea = { ix, iy + hh - e, ww, e };

    auto field = fieldArea;
    field.removeFromTop (juce::jmin (e, nq::scaledSize (e, 0.15f)));
    // reduced trims both sides, so about 60% of the width remains.
    field = field.reduced (nq::scaledSize (field.getWidth(), 0.2f), nq::scaledSize (field.getHeight(), 0.09f));
    textField.setBounds (field);
}

void NqResetCountWndw::paint (juce::Graphics& g)
{
    g.fillAll (background);
    nq::drawFittedTextLine (g, prompt, "Medium", promptArea, 0.85f, textColour.withAlpha ((juce::uint8) 0xcc),
                            juce::Justification::centred);
}

/*
 * Joins a modulator's header strip and its body into one panel, passing state, colour and engine
 * mode on to them. attachToState ties both to the modulator's tree and completes the name that the
 * header's drag item carries.
 */
#include "gui/modulation/FloatUnitPanel.h"

#include "gui/foundation/LayoutMath.h"

namespace
{
constexpr int backgroundRole = 2;
// The unit tag inside a modulator prefix: "m11" in "p6m111_".
constexpr int unitTagStart = 2, unitTagEnd = 5;
} // namespace

FloatUnitPanel::FloatUnitPanel (LfoData* data, ModulatorIdentity id)
    : header (*this, id), body (*this, id.flatUnit, id.modulator, data), identity (id),
      backgroundColour (palette->role (backgroundRole, 0))
{
    addAndMakeVisible (header);
    addAndMakeVisible (body);
}

void FloatUnitPanel::attachToState (juce::ValueTree modulatorTree, const juce::String& prefix)
{
    if (modulatorTree.isValid())
    {
        header.attachToState (modulatorTree, prefix);
        body.attachToState (modulatorTree, prefix);
    }
    else
    {
        // Without a tree nothing is attached, but the header still has to show its power state.
        header.applyPowerState();
    }

    // The prefix "p6m111_" yields "m11", which turns "MOD3" into "m11MOD3". Each call puts the tag
    // in front again, so attach a panel only once.
    header.dragItem.name = prefix.substring (unitTagStart, unitTagEnd) + header.dragItem.name;
}

void FloatUnitPanel::setUnitColour (juce::Colour colour)
{
    header.setUnitColour (colour);
    body.setAccentColour (colour);
}

void FloatUnitPanel::updateEngineMode()
{
    body.setVisible (true);
    body.applyEngineMode();
}

void FloatUnitPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void FloatUnitPanel::resized()
{
    const int w = juce::jmax (0, getWidth() - 2), h = juce::jmax (0, getHeight() - 2);
    const int e = juce::jmin (w, nq::scaledSize (w, 0.07f));
    const int i = nq::scaledSize (h, 0.03f);
    header.setBounds (2, 1 + i, juce::jmax (0, e - 2), juce::jmax (0, h - 2 * i));

    // The gap is one pixel, or none when the header takes the full width, so the body's width
    // cannot turn negative.
    const int g = juce::jmin (1, w - e);
    body.setBounds (e + 1 + g, 1, w - e - g, h);
}

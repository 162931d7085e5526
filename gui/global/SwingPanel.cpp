/*
 * Places a single swing knob, obtained from addKnob, in the horizontal middle of its panel.
 */
#include "gui/global/SwingPanel.h"

#include "gui/foundation/LayoutMath.h"

SwingPanel::SwingPanel (juce::AudioProcessorValueTreeState& state)
    : swingKnob (addKnob ("Swing", "Controls the swing depth +/-100%", state, "p0_swing"))
{
}

juce::Rectangle<int> SwingPanel::computeLayout (int w, int h)
{
    using nq::scaledSize;
    const int width = juce::jmax (0, w - 2), height = juce::jmax (0, h - 2);
    // The size follows the height but is capped at the inner width, so a narrow panel keeps the
    // knob inside its sides.
    const int size = juce::jmin (width, scaledSize (height, 0.93f));
    const int margin = juce::jlimit (2, 14, scaledSize (height, 0.03f));
    return { w / 2 - size / 2, margin + 1, size, juce::jmax (0, height - 2 * margin) };
}

void SwingPanel::resized()
{
    swingKnob.setBounds (computeLayout (getWidth(), getHeight()));
}

/*
 * Lays two knobs, obtained from the inherited addKnob, side by side as one centred pair; the
 * rectangles depend on the panel's size alone.
 */
#include "gui/global/OctTpPanel.h"

#include "gui/foundation/LayoutMath.h"

OctTpPanel::OctTpPanel (juce::AudioProcessorValueTreeState& state)
    : octaveKnob (addKnob ("OCT", "Sets the global octave transposition +/-2oct", state, "p0_goct")),
      transposeKnob (addKnob ("TP", "Sets the transpose value +/-12st", state, "p0_gtp"))
{
}

OctTpPanel::Layout OctTpPanel::computeLayout (int w, int h)
{
    using nq::scaledSize;
    const int side = juce::jlimit (2, 12, scaledSize (w, 0.07f));
    const int height = juce::jmax (0, h - 2);
    // The cell follows the height unless the width inside both sides is smaller, and the inset and
    // gap then scale with it.
    const int cell = juce::jmin (juce::jmax (0, w - 2 * side), scaledSize (height, 1.01f));
    const int inset = juce::jlimit (1, 8, scaledSize (cell, 0.07f));
    const int gap = scaledSize (cell, 0.5f);
    // Half of what the two cells and the gap leave: w 400 with cell 100 and gap 50 gives 75.
    const int left = scaledSize (w - 2 * cell - gap, 0.5f);
    const int margin = juce::jlimit (2, 14, scaledSize (height, 0.03f));

    const int knobWidth = juce::jmax (0, cell - 2 * inset), knobHeight = juce::jmax (0, height - 2 * margin);
    return { { left + inset, margin + 1, knobWidth, knobHeight },
             { left + cell + gap + inset, margin + 1, knobWidth, knobHeight } };
}

void OctTpPanel::resized()
{
    const auto layout = computeLayout (getWidth(), getHeight());
    octaveKnob.setBounds (layout.octave);
    transposeKnob.setBounds (layout.transpose);
}

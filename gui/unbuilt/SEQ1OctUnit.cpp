/*
 * Stacks a step's octave selector on its modulation slots and passes the parameter binding and the
 * colours on to them. The parameter id is built from stepIndex at the moment of attaching, so the
 * step has to be set first.
 */
#include "gui/unbuilt/SEQ1OctUnit.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/unbuilt/SEQ1Colours.h"
#include "gui/unbuilt/SEQ1Keys.h"
#include "gui/unbuilt/SEQ1Layout.h"

SEQ1OctUnit::SEQ1OctUnit()
{
    addAndMakeVisible (selector);
    addAndMakeVisible (modKnobs);
    seq1colours::applyModKnobs (modKnobs, *palette, colourIndex);
}

void SEQ1OctUnit::attachHostParameter (juce::AudioProcessorValueTreeState& state, const char* field)
{
    selector.row.attachToParameter (state, seq1::stepParameterId (field, stepIndex));
}

void SEQ1OctUnit::refreshColours()
{
    currentColour = palette->role (1, colourIndex);
    seq1colours::applyModKnobs (modKnobs, *palette, colourIndex);
    selector.colourIndex = colourIndex;
    selector.refreshColours();
    repaint();
}

void SEQ1OctUnit::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void SEQ1OctUnit::resized()
{
    using namespace seq1layout;
    const int m = juce::jlimit (2, 8, nq::scaledSize (getWidth(), 0.013f));
    const int inner = nonNegative (getWidth() - 2 * m);
    const int ih = nonNegative (getHeight() - 2);
    // The slots take their share of the height and the selector the rest, so the two always meet.
    // At height 62, ih is 60 and kh 31: the selector covers y 1 to 30, the slots 30 to 61.
    const int kh = juce::jmin (ih, nq::scaledSize (ih, 0.52f));
    selector.setBounds (m, 1, inner - juce::jmin (inner, 1), ih - kh);
    modKnobs.setBounds (m + 2, ih - kh + 1, inner > 3 ? inner - 4 : 0, kh);
}

/*
 * Joins a toggle and a modulation slot into one coloured cell and can tie the toggle to a host
 * parameter of its step. The constructor and refreshColours both colour the toggle through
 * colourToggle, and refreshColours also stores the background that paint fills in.
 */
#include "gui/unbuilt/SEQ1ButtonUnit.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/unbuilt/OptionalAttachment.h"
#include "gui/unbuilt/SEQ1Colours.h"
#include "gui/unbuilt/SEQ1Keys.h"
#include "gui/unbuilt/SEQ1Layout.h"

SEQ1ButtonUnit::SEQ1ButtonUnit()
{
    addAndMakeVisible (modKnob);
    seq1colours::applyModKnobs (modKnob, *palette, colourIndex);

    addAndMakeVisible (toggle);
    toggle.setLookAndFeel (&buttonStyle.get());
    toggle.setClickingTogglesState (true);
    toggle.getProperties().set ("fontsize", 0.9);
    colourToggle (palette->role (21, colourIndex));
}

SEQ1ButtonUnit::~SEQ1ButtonUnit()
{
    // The attachment goes while the toggle it is bound to still exists, and the toggle then lets
    // go of the shared style before that can be destroyed.
    attachment.reset();
    toggle.setLookAndFeel (nullptr);
}

void SEQ1ButtonUnit::colourToggle (juce::Colour textOn)
{
    nq::writeColourProperty (toggle, "bgcolor", palette->role (1, colourIndex));
    nq::writeColourProperty (toggle, "outlinecolor", palette->role (23, colourIndex));
    seq1colours::applyToggleColours (toggle, palette->role (19, colourIndex), palette->role (18, colourIndex),
                                     palette->role (22, colourIndex), textOn);
}

void SEQ1ButtonUnit::attachHostParameter (juce::AudioProcessorValueTreeState& state, const char* field)
{
    // The parameter id is built from stepIndex at this moment.
    attachWhenPresent (attachment, state, seq1::stepParameterId (field, stepIndex), toggle);
}

void SEQ1ButtonUnit::refreshColours()
{
    currentColour = palette->role (1, colourIndex);
    seq1colours::applyModKnobs (modKnob, *palette, colourIndex);
    colourToggle (juce::Colour (0xff303030));
    repaint();
}

void SEQ1ButtonUnit::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void SEQ1ButtonUnit::resized()
{
    using namespace seq1layout;
    const int iw = nonNegative (getWidth() - 4), ih = nonNegative (getHeight() - 2);
    // At 60 by 22 pixels, iw is 56 and ih 20; a k of 26 puts the knobs at x 32 and leaves the
    // toggle 29 pixels from x 2, with one pixel between them.
    const int k = juce::jmin (iw, nq::scaledSize (ih, 1.3f));
    modKnob.setBounds (iw - k + 2, 1, k, ih);
    toggle.setBounds (2, 1, iw - k - juce::jmin (iw - k, 1), ih);
}

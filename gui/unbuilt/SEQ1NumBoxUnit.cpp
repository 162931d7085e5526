/*
 * Shows one step value as a draggable box with a modulation slot at its right, and ties the box to
 * the step's host parameter. The owner sets stepIndex before attachHostParameter and colourIndex
 * before refreshColours, because a later change has no effect until the next call. Layout fixes
 * the slot's width first, and the box gets what is left.
 */
#include "gui/unbuilt/SEQ1NumBoxUnit.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/unbuilt/OptionalAttachment.h"
#include "gui/unbuilt/SEQ1Colours.h"
#include "gui/unbuilt/SEQ1Keys.h"
#include "gui/unbuilt/SEQ1Layout.h"

SEQ1NumBoxUnit::SEQ1NumBoxUnit()
{
    addAndMakeVisible (modKnob);
    seq1colours::applyModKnobs (modKnob, *palette, colourIndex);

    addAndMakeVisible (numberBox);
    numberBox.setLookAndFeel (&boxStyle.get());
    // Interval 0 makes the value continuous; an attachment replaces this range with the
    // parameter's own.
    numberBox.setRange (0.0, 1.0, 0.0);
    numberBox.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    numberBox.getProperties().set ("barflag", 1);
    numberBox.getProperties().set ("fontsize", 0.73);
    numberBox.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    numberBox.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    numberBox.setColour (juce::Slider::backgroundColourId, palette->role (1, colourIndex));
    numberBox.setColour (juce::Slider::textBoxBackgroundColourId,
                         nq::lightenChannels (palette->role (1, colourIndex), 0.952381));
    numberBox.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xff282828));
    numberBox.setColour (juce::Slider::trackColourId, palette->role (4, colourIndex).withAlpha ((juce::uint8) 0x33));
    numberBox.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0xff202020));
}

SEQ1NumBoxUnit::~SEQ1NumBoxUnit()
{
    // The attachment listens to numberBox, so it goes first; the box then drops a look-and-feel it
    // does not own.
    attachment.reset();
    numberBox.setLookAndFeel (nullptr);
}

void SEQ1NumBoxUnit::attachHostParameter (juce::AudioProcessorValueTreeState& state, const char* field)
{
    attachWhenPresent (attachment, state, seq1::stepParameterId (field, stepIndex), numberBox);
}

void SEQ1NumBoxUnit::refreshColours()
{
    currentColour = palette->role (1, colourIndex);
    seq1colours::applyModKnobs (modKnob, *palette, colourIndex);
    seq1colours::applyControlBox (numberBox, *palette, colourIndex);
    repaint();
}

void SEQ1NumBoxUnit::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void SEQ1NumBoxUnit::resized()
{
    using namespace seq1layout;
    const int iw = nonNegative (getWidth() - 4), ih = nonNegative (getHeight() - 2);
    const int k = juce::jmin (iw, nq::scaledSize (ih, 1.15f));
    // At 64 x 24, iw is 60, ih 22 and k 25: the box covers x 2 to 36, one pixel stays free, and
    // the slot covers 37 to 62. When k takes all of iw the gap becomes 0 too, so the box's width
    // cannot go negative.
    numberBox.setBounds (2, 1, iw - k - juce::jmin (iw - k, 1), ih);
    modKnob.setBounds (iw - k + 2, 2, k, nonNegative (ih - 2));
}

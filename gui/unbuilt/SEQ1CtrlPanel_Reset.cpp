/*
 * Shows a caption over a draggable whole-number box and links the box to one host parameter. The
 * constructor makes the box usable by itself, and attachHostParameter adds the link later. Sizes
 * are worked out from the panel's own bounds, and colours follow colourIndex at each
 * refreshColours.
 */
#include "gui/unbuilt/SEQ1CtrlPanel_Reset.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/pitch/ControlNumberBox.h"
#include "gui/unbuilt/OptionalAttachment.h"
#include "gui/unbuilt/SEQ1Colours.h"
#include "gui/unbuilt/SEQ1Keys.h"
#include "gui/unbuilt/SEQ1Layout.h"

SEQ1CtrlPanel_Reset::SEQ1CtrlPanel_Reset()
{
    addAndMakeVisible (caption);
    caption.setLookAndFeel (&labelStyle.get());
    caption.setText ("Reset Count", juce::dontSendNotification);
    caption.setJustificationType (juce::Justification::centred);

    addAndMakeVisible (countBox);
    countBox.setLookAndFeel (&boxStyle.get());
    countBox.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    countBox.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    // Whole counts from 0 to 1024. A JUCE slider attachment brings its parameter's own range, so
    // these limits matter while none has formed.
    countBox.setRange (0.0, 1024.0, 1.0);
    countBox.textFromValueFunction = decimalIntegerText;
    refreshColours();
}

SEQ1CtrlPanel_Reset::~SEQ1CtrlPanel_Reset()
{
    // The attachment goes before the box it listens to.
    attachment.reset();
    countBox.setLookAndFeel (nullptr);
    caption.setLookAndFeel (nullptr);
}

void SEQ1CtrlPanel_Reset::attachHostParameter (juce::AudioProcessorValueTreeState& state)
{
    attachWhenPresent (attachment, state, seq1::unitParameterId ("rst"), countBox);
}

void SEQ1CtrlPanel_Reset::refreshColours()
{
    currentColour = palette->role (1, colourIndex);
    // The box holds an index of its own, which has to follow the panel's.
    countBox.colourIndex = colourIndex;
    seq1colours::applyCaption (caption, *palette, colourIndex, palette->role (12, colourIndex));
    seq1colours::applyControlBox (countBox, *palette, colourIndex);
    repaint();
}

void SEQ1CtrlPanel_Reset::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void SEQ1CtrlPanel_Reset::resized()
{
    using namespace seq1layout;
    const int g = nonNegative (getHeight() - 2);
    const int inner = nonNegative (getWidth() - 4);
    const int c = juce::jmin (g, nq::scaledSize (g, 0.45f));
    caption.setBounds (2, 1, inner, c);

    // With g = 40 the caption takes about 18, the box starts at 21 and is 19 high. An inner width
    // of 100 gives an inset of about 10 and a box 80 wide.
    const int top = 1 + c + juce::jmin (g - c, 2);
    const int inset = nq::scaledSize (inner, 0.1f);
    countBox.setBounds (2 + inset, top, inner - 2 * inset, nonNegative (g - top));
}

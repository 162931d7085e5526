/*
 * Implements a captioned knob and a captioned number box that can follow a host parameter. Each
 * gives its widgets their styles in the constructor and takes them away in the destructor, and
 * attaches its slider through attachWhenPresent. The knob panel divides its height according to
 * layoutMode and leaves the label whatever lies below the knob.
 */
#include "gui/unbuilt/NqMidiFxKnob.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/unbuilt/OptionalAttachment.h"

namespace
{
bool isVerticalBar (const juce::Slider& slider)
{
    const auto style = slider.getSliderStyle();
    return style == juce::Slider::LinearBarVertical || style == juce::Slider::LinearVertical;
}
} // namespace

NqMidiFxKnob::NqMidiFxKnob (const juce::String& caption, int mode, bool square)
    : NqCenterUnitPanelBase (juce::Colour (0xff38bdc5)), layoutMode (mode), squareKnob (square)
{
    addStyledSlider (knob, &knobStyle.get(), caption, caption);
    addAndMakeVisible (label);
    label.setLookAndFeel (&labelStyle.get());
    label.setText (caption, juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centred);
}

NqMidiFxKnob::~NqMidiFxKnob()
{
    // The style pointers are declared after the widgets and so are released before them; clearing
    // here keeps a widget from holding a style that is already gone.
    label.setLookAndFeel (nullptr);
    knob.setLookAndFeel (nullptr);
}

void NqMidiFxKnob::attachToParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    attachWhenPresent (attachment, state, parameterId, knob);
}

void NqMidiFxKnob::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void NqMidiFxKnob::resized()
{
    const int w = getWidth(), h = getHeight();

    if (layoutMode == -1)
        knob.setBounds (0, 0, w, ! squareKnob ? h : isVerticalBar (knob) ? nq::scaledSize (h, 0.78f) : w);
    else if (layoutMode == 0)
        knob.setBounds (0, 0, w, juce::jmin (h, nq::scaledSize (h, 0.63f)));
    else
    {
        // At a width of 100 the margin is about 5 and the knob about 90 wide.
        const int m = nq::scaledSize (w, 0.05f);
        knob.setBounds (m, 0, juce::jmax (0, w - 2 * m), juce::jmax (0, juce::jmin (h, nq::scaledSize (h, 0.6f))));
    }

    // The height is held at zero because a square knob can reach past the bottom of the panel.
    label.setBounds (0, knob.getBottom(), w, juce::jmax (0, h - knob.getBottom()));
}

NqMidiFxNumbBox::NqMidiFxNumbBox (const juce::String& boxText, bool shortened) : text (boxText), shortBox (shortened)
{
    addAndMakeVisible (box);
    box.setLookAndFeel (&boxStyle.get());
    box.setName (text);
    box.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    box.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    box.getProperties().set ("barflag", 1);
    addAndMakeVisible (label);
    label.setLookAndFeel (&labelStyle.get());
    label.setText (text, juce::dontSendNotification);
}

NqMidiFxNumbBox::~NqMidiFxNumbBox()
{
    // As in the knob panel, the styles are released before the widgets that use them.
    label.setLookAndFeel (nullptr);
    box.setLookAndFeel (nullptr);
}

void NqMidiFxNumbBox::attachToParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    attachWhenPresent (attachment, state, parameterId, box);
}

void NqMidiFxNumbBox::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void NqMidiFxNumbBox::resized()
{
    const int w = getWidth(), h = getHeight();
    // At a height of 100 the short box is about 95 high and the normal one 96.
    const int boxHeight = shortBox ? juce::jmin (h, nq::scaledSize (h, 0.98f)) - 3 : h - 4;
    box.setBounds (1, 1, juce::jmax (w - 2, 0), juce::jmax (0, boxHeight));
}

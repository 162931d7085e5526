/*
 * Applies the shared rotary set-up and velocity settings to a slider the caller owns. Nothing is
 * kept here, so a caller may override a setting afterwards.
 */
#include "gui/foundation/StyledSliderSetup.h"

void setupStyledSlider (juce::Component& parent, juce::Slider& slider, juce::LookAndFeel* style,
                        const juce::String& name, const juce::String& tooltip)
{
    parent.addAndMakeVisible (slider);
    slider.setName (name);
    slider.setTooltip (tooltip);

    // Compared after the slider has joined its parent, so a style it already inherits is not set
    // again.
    if (&slider.getLookAndFeel() != style)
        slider.setLookAndFeel (style);

    slider.getProperties().set ("popupfontsize", 0.3);
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    // A 270 degree sweep in which 0.5 falls on 2 pi, straight up.
    slider.setRotaryParameters (juce::MathConstants<float>::pi * 1.25f, juce::MathConstants<float>::pi * 2.75f, true);
    slider.setRange (0.0, 1.0, 0.0);
    slider.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xff000000));
    slider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffdddddd));
}

void applySliderVelocityOffset (juce::Slider& slider, double offset)
{
    slider.setVelocityModeParameters (1.0, 1, offset, true, juce::ModifierKeys::ctrlAltCommandModifiers);
}

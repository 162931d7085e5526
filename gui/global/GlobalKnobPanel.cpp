/*
 * Builds bottom-panel knobs that share one style, snap to zero and follow host parameters. A
 * derived panel calls addKnob for each knob; refreshColours later recolours them after colourIndex
 * has changed.
 */
#include "gui/global/GlobalKnobPanel.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/StyledSliderSetup.h"

namespace
{
constexpr int knobColourRole = 37;
constexpr double thumbLightening = 0.6666667;
const juce::Colour textAtBuild { 0xffc0c0c0 };
const juce::Colour textAtRefresh { 0xffcccccc };

// A dragged value this close to the centre becomes the centre.
constexpr double snapWindowLow = -0.02, snapWindowHigh = 0.02;
} // namespace

GlobalKnobPanel::GlobalKnobPanel()
{
    // Set here because addKnob uses it as the knob's background.
    currentColour = palette->role (1, colourIndex);
}

FxKnob& GlobalKnobPanel::addKnob (const juce::String& name, const juce::String& tooltip,
                                  juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    // The array holds pointers, so the returned reference survives later additions.
    auto& knob = *knobs.add (std::make_unique<FxKnob>());
    addStyledSlider (knob, &knobStyle.get(), name, tooltip);
    applySliderVelocityOffset (knob, palette->sliderOffset (0));

    knob.getProperties().set ("iscenter", true);
    knob.getProperties().set ("fontface", "Medium");
    knob.getProperties().set ("fontsize", 1.5);
    knob.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xff000000));
    applyKnobColours (knob, textAtBuild);

    // A dragged 0.015 lands on exactly 0, which makes the neutral setting easy to hit.
    knob.snapToCentre = true;
    knob.centreValue = 0.0;
    knob.snapLow = snapWindowLow;
    knob.snapHigh = snapWindowHigh;

    // Attached last, because the attachment gives the slider the parameter's range and current
    // value, replacing what the set-up left there.
    attachments.push_back (std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, parameterId, knob));
    return knob;
}

juce::Colour GlobalKnobPanel::thumbColour() const
{
    return nq::lightenChannels (palette->role (knobColourRole, colourIndex), thumbLightening);
}

void GlobalKnobPanel::applyKnobColours (FxKnob& knob, juce::Colour text)
{
    knob.setColour (juce::Slider::backgroundColourId, currentColour);
    knob.setColour (juce::Slider::textBoxTextColourId, text);
    knob.setColour (juce::Slider::thumbColourId, thumbColour());
}

void GlobalKnobPanel::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void GlobalKnobPanel::refreshColours()
{
    // Has to precede the loop, since applyKnobColours reads currentColour.
    currentColour = palette->role (1, colourIndex);

    for (auto* knob : knobs)
        applyKnobColours (*knob, textAtRefresh);

    repaint();
}

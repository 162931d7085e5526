#include "gui/unbuilt/OtherKindStepUnits.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/StepValueBoxSetup.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr int textOnRole = 21;
constexpr int textOffRole = 22;
constexpr int buttonOutlineRole = 23;
constexpr int knobOutlineRole = 31;
constexpr int parameterColourRole = 37;
constexpr int ccColourRole = 38;
constexpr int octTpColourRole = 40;

const OtherKindStepUnit::Look parameterLook { parameterColourRole, 1.0, "SemiBold", "Pitch", "Sets the step value", 0.79, false };
const OtherKindStepUnit::Look ccLook { ccColourRole, 1.0, "SemiBold", "Val", "Sets the step value", 0.86, false };
const OtherKindStepUnit::Look octTpLook { octTpColourRole, 1.2, "Medium", "Val", "Sets the step transpose +/-12st", 0.86, true };

const juce::StringArray parameterTargets { "None", "Direction", "Start", "Size", "Octave", "TP", "S-Pitch", "S-Oct",
                                           "S-Velo", "S-Gate", "S-Prob", "S-Slur", "S-OnOff", "ReStrt",
                                           "--------", "--------", "--------", "--------", "--------",
                                           "--------", "--------", "--------", "--------", "--------" };
} // namespace

OtherKindStepUnit::OtherKindStepUnit (const Look& look)
{
    const auto unitColour = palette->role (look.unitColourRole, 0);
    setUpLabel (look);
    setUpKnob (look);
    setUpButtons (unitColour);
    setUpProbabilityBox (look, unitColour);
}

OtherKindStepUnit::~OtherKindStepUnit()
{
    for (juce::Component* c : std::initializer_list<juce::Component*> { &stepLabel, &onOffButton, &lockButton, &probabilityBox })
        c->setLookAndFeel (nullptr);

    valueKnob.valueSlider.setLookAndFeel (nullptr);
}

void OtherKindStepUnit::setUpLabel (const Look& look)
{
    addAndMakeVisible (stepLabel);
    stepLabel.setLookAndFeel (&labelStyle.get());
    stepLabel.setJustificationType (juce::Justification::centred);
    stepLabel.setEditable (false, false);
    stepLabel.getProperties().set ("bgcolor", "ff1a1a1a");
    stepLabel.getProperties().set ("fontsize", look.labelFontSize);
    stepLabel.getProperties().set ("fontface", look.labelFace);
    stepLabel.setColour (juce::Label::backgroundColourId, juce::Colour (0xff1a1a1a));
    stepLabel.setColour (juce::Label::textColourId, juce::Colour (0xffcccccc));
}

void OtherKindStepUnit::setUpKnob (const Look& look)
{
    addAndMakeVisible (valueKnob);
    valueKnob.setKnobColour (palette->role (backgroundRole, 0));
    auto& slider = valueKnob.valueSlider;
    slider.setName (look.knobName);
    slider.setTooltip (look.knobTooltip);
    slider.setLookAndFeel (&knobStyle.get());
    slider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffa0a0a0));
    slider.setColour (juce::Slider::thumbColourId, nq::lightenChannels (palette->role (parameterColourRole, 0), 0.6666667));
    slider.getProperties().set ("iscenter", look.centreKnob);
    valueKnob.setOutlineColour (palette->role (knobOutlineRole, 0));
    valueKnob.setFontSize (1.15);
    valueKnob.modSlotSizeRatio = 0.25f;
    valueKnob.sideSlots = 1;
    valueKnob.applyModSlotStyle();
}

void OtherKindStepUnit::setUpButtons (juce::Colour unitColour)
{
    addAndMakeVisible (onOffButton);
    onOffButton.setLookAndFeel (&buttonStyle.get());
    onOffButton.setTooltip ("Toggles the step on/off");
    onOffButton.setClickingTogglesState (true);
    onOffButton.getProperties().set ("fontsize", 0.9);
    nq::writeColourProperty (onOffButton, "bgcolor", palette->role (backgroundRole, 0));
    nq::writeColourProperty (onOffButton, "outlinecolor", palette->role (buttonOutlineRole, 0));
    onOffButton.setColour (juce::TextButton::buttonOnColourId, unitColour);
    onOffButton.setColour (juce::TextButton::buttonColourId, palette->role (backgroundRole, 0));
    onOffButton.setColour (juce::TextButton::textColourOffId, palette->role (textOffRole, 0));
    onOffButton.setColour (juce::TextButton::textColourOnId, palette->role (textOnRole, 0));

    addAndMakeVisible (lockButton);
    lockButton.setLookAndFeel (&lockStyle.get());
    lockButton.setClickingTogglesState (true);
    lockButton.setTooltip ("Locks the step values, when locked this step will ignore randomize action");
    lockButton.getProperties().set ("outlinecolor", "3f3f3f");
    lockButton.getProperties().set ("reducefactor", 0.05);
    nq::writeColourProperty (lockButton, "focuscolor", unitColour.withAlpha ((juce::uint8) 0xb2));
    lockButton.setColour (juce::TextButton::buttonOnColourId, unitColour);
    lockButton.setColour (juce::TextButton::buttonColourId, palette->role (backgroundRole, 0));
    lockButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff606060));
    lockButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff202020));
}

void OtherKindStepUnit::setUpProbabilityBox (const Look& look, juce::Colour unitColour)
{
    addAndMakeVisible (probabilityBox);
    setUpStepValueBox (probabilityBox, boxStyle.get(), *palette, look.probabilityFontSize);
    probabilityBox.setTooltip ("Sets the step trigger probability");
    probabilityBox.getProperties().set ("barflag", true);
    probabilityBox.getProperties().set ("maxval", 100.0);
    probabilityBox.setColour (juce::Slider::backgroundColourId, palette->role (backgroundRole, 0));
    probabilityBox.setColour (juce::Slider::trackColourId, unitColour.withAlpha ((juce::uint8) 0x33));
    probabilityBox.setRange (0.0, 100.0, 1.0);
    probabilityBox.setOpaque (true);
    addAndMakeVisible (probabilityModulation);
}

void OtherKindStepUnit::paint (juce::Graphics& g)
{
    g.fillAll (palette->role (backgroundRole, 0));
}

void OtherKindStepUnit::resized()
{
    // A column: label, knob, on/off, lock, probability with its modulation slot.
    auto area = getLocalBounds();
    const int h = getHeight();
    stepLabel.setBounds (area.removeFromTop (nq::scaledSize (h, 0.12f)));
    valueKnob.setBounds (area.removeFromTop (nq::scaledSize (h, 0.4f)));
    onOffButton.setBounds (area.removeFromTop (nq::scaledSize (h, 0.14f)).reduced (1));
    lockButton.setBounds (area.removeFromTop (nq::scaledSize (h, 0.1f)).reduced (1));
    probabilityModulation.setBounds (area.removeFromRight (nq::scaledSize (getWidth(), 0.25f)));
    probabilityBox.setBounds (area.reduced (1));
}

CenterParamSeq_StepUnit::CenterParamSeq_StepUnit() : OtherKindStepUnit (parameterLook)
{
    addAndMakeVisible (targetMenu);
    targetMenu.setLookAndFeel (&menuStyle.get());
    targetMenu.setTooltip ("Sets the target parameter of this step");
    targetMenu.getProperties().set ("corner", 1.0);
    targetMenu.getProperties().set ("fontsize", 0.62);
    nq::writeColourProperty (targetMenu, "bgcolor", palette->role (backgroundRole, 0));
    targetMenu.setColour (juce::ComboBox::backgroundColourId, palette->role (backgroundRole, 0));
    targetMenu.setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff505050));
    targetMenu.setColour (juce::ComboBox::textColourId, juce::Colour (0xffc3c3c3));
    targetMenu.setColour (juce::ComboBox::arrowColourId, juce::Colour (0xffa0a0a0));
    targetMenu.setTextWhenNothingSelected ("None");
    targetMenu.addItemList (parameterTargets, 1);
}

CenterParamSeq_StepUnit::~CenterParamSeq_StepUnit()
{
    targetMenu.setLookAndFeel (nullptr);
}

void CenterParamSeq_StepUnit::resized()
{
    OtherKindStepUnit::resized();
    targetMenu.setBounds (stepLabel.getBounds());
}

CenterCcSeq_StepUnit::CenterCcSeq_StepUnit() : OtherKindStepUnit (ccLook) {}

CenterOctTpSeq_StepUnit::CenterOctTpSeq_StepUnit() : OtherKindStepUnit (octTpLook) {}

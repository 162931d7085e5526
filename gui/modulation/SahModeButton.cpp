/*
 * Offers two modes as a pair of radio buttons, while a hidden slider carries the value kept in the
 * state tree. attachToState binds that slider and must run before the buttons can reflect any
 * state. Clicks go straight to the selection helper. Edits of the slider and outside changes of
 * its bound value share one short timer, whose callback brings the buttons back in step with the
 * stored value.
 */
#include "gui/modulation/SahModeButton.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
constexpr int radioGroup = 1000;
constexpr int reselectTimer = 0;
constexpr int backgroundRole = 2;
const char* const captions[] = { "Mode1", "Mode2" };
const char* const tooltips[] = { "No interpolation", "Linear interpolation" };
} // namespace

SahModeButton::SahModeButton() : backgroundColour (palette->role (backgroundRole, 0))
{
    for (int i = 0; i < numModes; ++i)
    {
        auto& button = buttons[(size_t) i];
        addAndMakeVisible (button);
        button.setRadioGroupId (radioGroup);
        button.setLookAndFeel (&buttonStyle.get());
        button.setClickingTogglesState (true);
        button.getProperties().set ("fontsize", 0.99);
        button.getProperties().set ("istextdisp", true);
        nq::writeColourProperty (button, "bgcolor", backgroundColour);
        button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffb0b0b0));
        button.setColour (juce::TextButton::buttonColourId, backgroundColour);
        button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff909090));
        button.setColour (juce::TextButton::textColourOnId, backgroundColour);
        button.setButtonText (captions[i]);
        button.getProperties().set (RadioSelection::indexProperty, i);
        button.addListener (this);
        button.setTooltip (tooltips[i]);
    }

    // resized places the two buttons edge to edge, so the sides that touch are marked as connected
    // for the look and feel.
    buttons[0].setConnectedEdges (juce::Button::ConnectedOnRight);
    buttons[1].setConnectedEdges (juce::Button::ConnectedOnLeft);

    valueSlider.setName ("ArpMode");
    valueSlider.addListener (this);
    valueSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    valueSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
}

SahModeButton::~SahModeButton()
{
    stopTimer (reselectTimer);
    valueSlider.removeListener (this);
    // The slider and its Value keep separate listener lists, and this object joins both, so each
    // needs its own removal.
    valueSlider.getValueObject().removeListener (this);

    for (auto& button : buttons)
        button.setLookAndFeel (nullptr);
}

void SahModeButton::attachToState (juce::ValueTree state, const juce::String& prefix)
{
    bindSliderToProperty (state, prefix + "bsahm", 0.0f, { 0.0, 1.0, 1.0 }, valueSlider);
    selection.selectStoredWithinRange();
    // A slider tells its listeners only of its own edits; a change of the bound value made
    // elsewhere (a state, preset or snapshot loaded) reaches the selector through the value.
    valueSlider.getValueObject().addListener (this);
    // Arms the timer even if binding changed nothing, so the buttons are matched to the stored
    // value once more after 100 ms.
    sliderValueChanged (&valueSlider);
}

void SahModeButton::sliderValueChanged (juce::Slider*)
{
    // Starting a running timer resets its countdown, so changes at 0, 40 and 80 ms end in one
    // reselection at about 180 ms.
    startTimer (reselectTimer, reselectDelayMs);
}

void SahModeButton::valueChanged (juce::Value&)
{
    startTimer (reselectTimer, reselectDelayMs);
}

void SahModeButton::timerCallback (int)
{
    // A JUCE timer repeats until stopped; stopping it first makes each start a single shot.
    stopTimer (reselectTimer);
    selection.selectStored();
}

void SahModeButton::buttonClicked (juce::Button* button)
{
    if (button != nullptr)
        selection.selectClicked (*button);
}

void SahModeButton::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void SahModeButton::resized()
{
    const int w = juce::jmax (getWidth() - 2, 0), h = juce::jmax (getHeight() - 2, 0);
    const int cell = nq::scaledSize (w, 0.5f);
    // Integer division drops an odd pixel: for w = 101 the pair starts at 1 whether a cell comes
    // out as 50 or 51.
    const int x0 = 1 + (w - numModes * cell) / 2;
    buttons[0].setBounds (x0, 1, cell, h);
    buttons[1].setBounds (x0 + cell, 1, cell, h);
}

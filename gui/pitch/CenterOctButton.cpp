/*
 * Keeps five radio buttons in step with one stored number. The hidden slider is the link:
 * attachToState binds it to the property, and the selection object maps between its value and the
 * lit button. A click goes straight to that object, while a change arriving through the slider or
 * its Value restarts a timer whose callback lights the stored button. Until attachToState has run,
 * no listener is registered and stored changes are not followed.
 */
#include "gui/pitch/CenterOctButton.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
constexpr int reselectTimer = 0;
constexpr int radioGroup = 1000;
// Index of the middle button, captioned "0", so an unset step has no octave shift.
constexpr int defaultOctave = 2;
constexpr int backgroundRole = 2;
constexpr int unitColourRole = 36;
constexpr int textOffRole = 20;
constexpr int textOnRole = 21;
} // namespace

CenterOctButton::CenterOctButton() : background (palette->role (backgroundRole, 0))
{
    valueSlider.setName ("Octave");
    valueSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    valueSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);

    for (int i = 0; i < numButtons; ++i)
        setUpButton (i);

    buttons.front().setConnectedEdges (juce::Button::ConnectedOnRight);

    for (int i = 1; i < numButtons - 1; ++i)
        buttons[(size_t) i].setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);

    buttons.back().setConnectedEdges (juce::Button::ConnectedOnLeft);
}

CenterOctButton::~CenterOctButton()
{
    // The timer and the styles go first: buttonStyle is declared after buttons, so it is released
    // while the buttons still exist.
    stopTimer (reselectTimer);

    for (auto& button : buttons)
        button.setLookAndFeel (nullptr);
}

void CenterOctButton::setUpButton (int index)
{
    auto& button = buttons[(size_t) index];
    const auto panelColour = palette->role (backgroundRole, colourIndex);
    const auto unitColour = palette->role (unitColourRole, colourIndex);

    addAndMakeVisible (button);
    button.setRadioGroupId (radioGroup);
    button.setLookAndFeel (&buttonStyle.get());
    button.setClickingTogglesState (true);
    button.setTooltip ("Sets the step octave (+/-2 octaves)");
    button.getProperties().set ("fontsize", 0.9);
    nq::writeColourProperty (button, "bgcolor", panelColour);
    nq::writeColourProperty (button, "outlinecolor", panelColour);
    nq::writeColourProperty (button, "focuscolor", unitColour);
    button.setColour (juce::TextButton::buttonOnColourId, unitColour);
    button.setColour (juce::TextButton::buttonColourId, nq::lightenChannels (panelColour, 0.8333333));
    button.setColour (juce::TextButton::textColourOffId, palette->role (textOffRole, colourIndex));
    button.setColour (juce::TextButton::textColourOnId, palette->role (textOnRole, colourIndex));
    button.setButtonText (captions[(size_t) index]);
    button.getProperties().set (RadioSelection::indexProperty, index);
    // The captured reference stays valid because the buttons live in a fixed array inside this
    // object.
    button.onClick = [this, &button] { buttonClicked (&button); };
}

void CenterOctButton::attachToState (juce::ValueTree tree, const juce::String& key)
{
    bindSliderToProperty (tree, key, (float) defaultOctave, { 0.0, (double) (numButtons - 1), 1.0 }, valueSlider);
    selection.selectStoredWithinRange();
    // Called by hand because the listeners are added afterwards; it schedules one more selection
    // once the binding has settled.
    sliderValueChanged (&valueSlider);
    valueSlider.addListener (this);
    valueSlider.getValueObject().addListener (this);
}

void CenterOctButton::sliderValueChanged (juce::Slider*)
{
    startTimer (reselectTimer, reselectDelayMs);
}

void CenterOctButton::valueChanged (juce::Value&)
{
    // Restarting a running timer resets its countdown, so a burst of changes ends in one
    // reselection.
    startTimer (reselectTimer, reselectDelayMs);
}

void CenterOctButton::timerCallback (int timerId)
{
    if (timerId != reselectTimer)
        return;

    // JUCE timers repeat, so stopping it here makes each start a single shot.
    stopTimer (reselectTimer);
    selection.selectStored();
}

void CenterOctButton::buttonClicked (juce::Button* button)
{
    if (button != nullptr)
        selection.selectClicked (*button);
}

void CenterOctButton::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void CenterOctButton::resized()
{
    const int w = juce::jmax (0, getWidth() - 2), h = juce::jmax (0, getHeight() - 2);
    const int bw = nq::scaledSize (w, 0.19f);
    // Centres five buttons and the four one-pixel gaps between them. With w = 200 and bw = 38 they
    // take 194, so x0 = 1 + 6 / 2 = 4.
    const int x0 = 1 + (w - numButtons * bw - 4) / 2;

    for (int i = 0; i < numButtons; ++i)
        buttons[(size_t) i].setBounds (x0 + i * (bw + 1), 1, bw, h);
}

/*
 * Keeps a hidden slider, three radio buttons and the enclosing panel in agreement about the engine
 * mode. The slider holds the stored value: a click goes through selection, while slider and Value
 * changes start a short timer whose callback reselects the button and tells the owner.
 * attachToState starts the same timer once, so the first state takes the same path.
 */
#include "gui/modulation/ModModeButton.h"

#include "core/SafeConvert.h"
#include "gui/modulation/ButtonColumn.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/modulation/FloatUnitPanel.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
constexpr int backgroundRole = 2;
// Radio groups work among the children of one parent, so several selectors can use the same number
// without switching each other off.
constexpr int radioGroup = 1000;
// Both arrays are indexed by the stored mode number, so their order must match the engine values 0
// to 2.
constexpr std::array<const char*, ModModeButton::numModes> captions { "LFO", "S&H", "PLFO" };
constexpr std::array<const char*, ModModeButton::numModes> tooltips { "LFO engine", "Sample & Hold engine",
                                                                      "Probability LFO engine" };
} // namespace

ModModeButton::ModModeButton() : backgroundColour (palette->role (backgroundRole, 0))
{
    modeSlider.setName ("ArpMode");
    modeSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    modeSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);

    for (int i = 0; i < numModes; ++i)
        setUpButton (i);

    buttons[0].setConnectedEdges (juce::Button::ConnectedOnBottom);
    buttons[1].setConnectedEdges (juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);
    buttons[2].setConnectedEdges (juce::Button::ConnectedOnTop);
}

ModModeButton::~ModModeButton()
{
    // The callback uses the selection and the buttons, so the timer must not outlive them.
    stopTimer (reselectTimer);

    for (auto& button : buttons)
        button.setLookAndFeel (nullptr);
}

void ModModeButton::setUpButton (int index)
{
    auto& button = buttons[(size_t) index];

    addAndMakeVisible (button);
    button.setRadioGroupId (radioGroup);
    button.setLookAndFeel (&buttonStyle.get());
    button.setClickingTogglesState (true);
    button.getProperties().set ("fontsize", 0.9);
    button.getProperties().set ("istextdisp", true);
    nq::writeColourProperty (button, "bgcolor", backgroundColour);
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffb0b0b0));
    button.setColour (juce::TextButton::buttonColourId, backgroundColour);
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff909090));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff000000));
    button.setButtonText (captions[(size_t) index]);
    button.getProperties().set (RadioSelection::indexProperty, index);
    button.setTooltip (tooltips[(size_t) index]);
    button.addListener (this);
}

void ModModeButton::attachToState (juce::ValueTree tree, const juce::String& prefix)
{
    bindSliderToProperty (tree, prefix + "engn", 0.0f, { 0.0, (double) (numModes - 1), 1.0 }, modeSlider);
    // Set after the binding, so the owner is told of later slider changes without waiting for the
    // timer.
    modeSlider.onValueChange = [this] { tellOwner(); };
    selection.selectStoredWithinRange();
    modeSlider.addListener (this);
    // A change that arrives through the slider's Value object does not call the slider's
    // listeners, so the Value is listened to as well.
    modeSlider.getValueObject().addListener (this);
    sliderValueChanged (&modeSlider);
}

int ModModeButton::getStoredMode() const
{
    return nq::truncateToInt (modeSlider.getValue());
}

void ModModeButton::tellOwner()
{
    // The owner is looked up on each call; until this selector sits inside a FloatUnitPanel,
    // nobody is told.
    if (auto* owner = findParentComponentOfClass<FloatUnitPanel>())
        owner->updateEngineMode();
}

void ModModeButton::buttonClicked (juce::Button* button)
{
    if (button != nullptr)
        selection.selectClicked (*button);
}

void ModModeButton::sliderValueChanged (juce::Slider*)
{
    // Starting a running timer resets its countdown, so a burst of changes leads to one
    // reselection, 100 ms after the last.
    startTimer (reselectTimer, reselectDelayMs);
}

void ModModeButton::valueChanged (juce::Value&)
{
    startTimer (reselectTimer, reselectDelayMs);
}

void ModModeButton::timerCallback (int timerId)
{
    if (timerId != reselectTimer)
        return;

    // The timer repeats until stopped; stopping it here makes it fire once for each burst.
    stopTimer (reselectTimer);
    selection.selectStored();
    tellOwner();
}

void ModModeButton::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void ModModeButton::resized()
{
    nq::layoutButtonColumn (buttons, getWidth(), getHeight(), 0.33333334f);
}

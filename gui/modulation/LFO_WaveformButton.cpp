/*
 * Shows the waveform choice as a joined row of radio buttons while an undisplayed slider carries
 * the stored value. A change of that value reaches valueChanged, which only schedules an update;
 * handleAsyncUpdate then moves the selection and asks the enclosing LfoPanel to redraw its wave.
 * Clicks go to the shared RadioSelection. Nothing listens to the value until attachToState has
 * bound the slider.
 */
#include "gui/modulation/LFO_WaveformButton.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/modulation/FloatUnitPanel.h"
#include "gui/modulation/LfoPanel.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
constexpr int radioGroup = 1000;
constexpr int backgroundRole = 2;
constexpr int onRole = 5, offRole = 4, textOffRole = 6, textOnRole = 7;
constexpr double textOffShade = 0.8333333;
} // namespace

LFO_WaveformButton::LFO_WaveformButton() : backgroundColour (palette->role (backgroundRole, 0))
{
    for (int i = 0; i < numWaveforms; ++i)
        setUpButton (i);

    valueSlider.setName ("Waveform");
    valueSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    valueSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    selection.selectStoredWithinRange();
}

LFO_WaveformButton::~LFO_WaveformButton()
{
    // The pending update and the value listener go first, so neither can call back into an object
    // that is being torn down.
    cancelPendingUpdate();
    valueSlider.getValueObject().removeListener (this);

    for (auto& button : buttons)
        button.setLookAndFeel (nullptr);
}

void LFO_WaveformButton::setUpButton (int i)
{
    auto& button = buttons[(size_t) i];
    addAndMakeVisible (button);
    button.setButtonText (buttonStyle->waveNames[i]);
    button.setRadioGroupId (radioGroup);
    button.setLookAndFeel (&buttonStyle.get());
    button.setClickingTogglesState (true);
    button.setTooltip ("Selects the waveform");
    button.setColour (juce::TextButton::buttonOnColourId, palette->extraRole (onRole, colourIndex));
    button.setColour (juce::TextButton::buttonColourId, palette->extraRole (offRole, colourIndex));
    button.setColour (juce::TextButton::textColourOffId, palette->extraRole (textOffRole, colourIndex));
    button.setColour (juce::TextButton::textColourOnId, palette->extraRole (textOnRole, colourIndex));
    button.getProperties().set (RadioSelection::indexProperty, i);
    button.addListener (this);

    // The end buttons join on one side only: button 0 on its right, button 7 on its left, and 1 to
    // 6 on both.
    const int left = i > 0 ? juce::Button::ConnectedOnLeft : 0;
    const int right = i < numWaveforms - 1 ? juce::Button::ConnectedOnRight : 0;
    button.setConnectedEdges (left | right);
}

void LFO_WaveformButton::attachToState (juce::ValueTree state, const juce::String& prefix)
{
    bindSliderToProperty (state, prefix + "bwf", 0.0f, { 0.0, 7.0, 1.0 }, valueSlider);
    // Assigned after the binding, and the unit panel is looked up at call time, so the selector
    // also works without such a parent.
    valueSlider.onValueChange = [this]
    {
        if (auto* unitPanel = findParentComponentOfClass<FloatUnitPanel>())
            unitPanel->updateEngineMode();
    };
    selection.selectStoredWithinRange();
    valueSlider.getValueObject().addListener (this);
    // Shows the bound value once even if binding raised no change message.
    triggerAsyncUpdate();
}

void LFO_WaveformButton::setAccentColour (juce::Colour colour)
{
    const auto background = palette->role (backgroundRole, 0);

    for (auto& button : buttons)
    {
        button.setColour (juce::TextButton::buttonOnColourId, colour);
        button.setColour (juce::TextButton::buttonColourId, background);
        button.setColour (juce::TextButton::textColourOffId, nq::darkenChannels (colour, textOffShade));
        button.setColour (juce::TextButton::textColourOnId, background);
    }
}

void LFO_WaveformButton::valueChanged (juce::Value&)
{
    // Several changes before the next message-loop turn collapse into one update.
    triggerAsyncUpdate();
}

void LFO_WaveformButton::handleAsyncUpdate()
{
    // The selection moves before the redraw request, because LfoPanel takes the waveform from the
    // selected index.
    selection.selectStored();

    if (auto* body = findParentComponentOfClass<LfoPanel>())
        body->requestWaveRedraw();
}

void LFO_WaveformButton::buttonClicked (juce::Button* button)
{
    if (button != nullptr)
        selection.selectClicked (*button);
}

void LFO_WaveformButton::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void LFO_WaveformButton::resized()
{
    const int w = juce::jmax (getWidth() - 2, 0), h = juce::jmax (getHeight() - 2, 0);
    const int cell = juce::jmax (nq::scaledSize (w, 0.124f), 0);
    // Centres the row in what the cells leave over: with w 200 and cells of 24, the eight take
    // 192, so the row starts at 1 + 4 = 5.
    const int x0 = 1 + (w - numWaveforms * cell) / 2;

    for (int i = 0; i < numWaveforms; ++i)
        buttons[(size_t) i].setBounds (x0 + i * cell, 1, cell, h);

    selection.selectStored();
}

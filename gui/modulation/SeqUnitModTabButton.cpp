/*
 * Keeps four radio buttons, a hidden slider and the enclosing area in agreement about the selected
 * tab. A click writes the slider; slider edits and outside changes of the bound value both request
 * an asynchronous update. That update reads the slider, lights the matching button and asks the
 * parent area to show the tab. Since the parent is looked up at that moment, the selector needs no
 * pointer to it.
 */
#include "gui/modulation/SeqUnitModTabButton.h"

#include "core/SafeConvert.h"
#include "gui/foundation/ColourShading.h"
#include "gui/modulation/ButtonColumn.h"
#include "gui/modulation/SeqUnitModPanelMain.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr int radioGroup = 1000;
} // namespace

SeqUnitModTabButton::SeqUnitModTabButton() : backgroundColour (palette->role (backgroundRole, 0))
{
    tabSlider.setName ("tab");
    tabSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    tabSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);

    for (int i = 0; i < numTabs; ++i)
    {
        auto& button = buttons[(size_t) i];
        addAndMakeVisible (button);
        // Each tab covers two modulators, numbered from 1: i = 2 gives "Mod5 / Mod6".
        button.setButtonText ("Mod" + juce::String (2 * i + 1) + " / Mod" + juce::String (2 * i + 2));
        button.setRadioGroupId (radioGroup);
        button.setLookAndFeel (&buttonStyle.get());
        button.setClickingTogglesState (true);
        button.setTooltip ("Selects the modulation unit panel");
        button.getProperties().set ("fontsize", 0.8f);
        button.addListener (this);
    }

    buttons[0].setToggleState (true, juce::dontSendNotification);
}

SeqUnitModTabButton::~SeqUnitModTabButton()
{
    // An update still queued must not reach this object once it is gone.
    cancelPendingUpdate();
    tabSlider.getValueObject().removeListener (this);

    // buttonStyle is declared after buttons and so is released before they are destroyed; they
    // must let go of it first.
    for (auto& button : buttons)
        button.setLookAndFeel (nullptr);
}

void SeqUnitModTabButton::attachToState (juce::ValueTree modulatorTree, const juce::String& prefix)
{
    bindSliderToProperty (modulatorTree, prefix + "tab", 0.0f, { 0.0, (double) (numTabs - 1), 1.0 }, tabSlider);
    tabSlider.getValueObject().addListener (this);
    // So the area builds the stored tab first, not tab 0 and then the stored one.
    currentIndex = nq::truncateToInt (tabSlider.getValue());
    sliderValueChanged (&tabSlider);
}

void SeqUnitModTabButton::setUnitColour (juce::Colour c)
{
    for (auto& button : buttons)
    {
        button.setColour (juce::TextButton::buttonOnColourId, c);
        button.setColour (juce::TextButton::buttonColourId, backgroundColour);
        button.setColour (juce::TextButton::textColourOffId, nq::darkenChannels (c, 0.8333333));
        button.setColour (juce::TextButton::textColourOnId, backgroundColour);
    }
}

void SeqUnitModTabButton::buttonClicked (juce::Button*)
{
    for (int i = 0; i < numTabs; ++i)
    {
        if (buttons[(size_t) i].getToggleState())
        {
            // The synchronous notification runs sliderValueChanged, which queues the update that
            // shows the tab. Clicking the tab already stored changes no value and so sends
            // nothing.
            tabSlider.setValue (i, juce::sendNotificationSync);
            currentIndex = i;
            return;
        }
    }
}

void SeqUnitModTabButton::sliderValueChanged (juce::Slider*)
{
    triggerAsyncUpdate();
}

void SeqUnitModTabButton::valueChanged (juce::Value&)
{
    // Requests made before the update runs merge into one, so a slider edit and its Value change
    // need not show the tab twice.
    triggerAsyncUpdate();
}

void SeqUnitModTabButton::handleAsyncUpdate()
{
    const int index = nq::truncateToInt (tabSlider.getValue());

    for (int j = 0; j < numTabs; ++j)
        buttons[(size_t) j].setToggleState (j == index, juce::dontSendNotification);

    currentIndex = index;

    if (auto* area = findParentComponentOfClass<SeqUnitModPanelMain>())
        area->showTab();
}

void SeqUnitModTabButton::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void SeqUnitModTabButton::resized()
{
    nq::layoutButtonColumn (buttons, getWidth(), getHeight(), 0.25f);
}

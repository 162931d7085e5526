/*
 * Builds, colours and lays out a modulator's header strip, with the power button's toggle value as
 * the state that drives it. attachToState binds that value, listens to it and applies it once;
 * later changes arrive through valueChanged. Both paths end in applyPowerState, which passes the
 * state on to the selector, the drag item and the owner's body, so the body must exist before
 * attachToState is called.
 */
#include "gui/modulation/ModMenuPanel.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/modulation/FloatUnitPanel.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
constexpr int backgroundRole = 2;
} // namespace

// dragItem is declared before identity, so its caption is built from the parameter: modulator 0
// gives "MOD1". backgroundColour reads palette, which therefore has to stay declared above it.
ModMenuPanel::ModMenuPanel (FloatUnitPanel& ownerPanel, ModulatorIdentity id)
    : dragItem ("MOD" + juce::String (id.modulator + 1), juce::Colour (0xff000000)),
      owner (ownerPanel), identity (id), backgroundColour (palette->role (backgroundRole, 0))
{
    addAndMakeVisible (numberLabel);
    numberLabel.setLookAndFeel (&labelStyle.get());
    numberLabel.setText (juce::String (identity.modulator + 1), juce::dontSendNotification);
    numberLabel.setJustificationType (juce::Justification::centred);
    nq::writeColourProperty (numberLabel, "bgcolor", backgroundColour);
    numberLabel.setColour (juce::Label::backgroundColourId, backgroundColour);
    numberLabel.setColour (juce::Label::textColourId, juce::Colour (0xffcccccc));
    numberLabel.getProperties().set ("fontsize", 0.95);
    numberLabel.getProperties().set ("fontface", "Medium");

    addAndMakeVisible (powerButton);
    powerButton.setButtonText ("Power");
    powerButton.setLookAndFeel (&powerStyle.get());
    powerButton.setClickingTogglesState (true);
    powerButton.setTooltip ("Modulation unit on/off");
    powerButton.setColour (juce::TextButton::buttonOnColourId, backgroundColour);

    addAndMakeVisible (modeSelector);

    addAndMakeVisible (dragItem);
    dragItem.backgroundColour = juce::Colour (0xffa0a0a0);
    dragItem.dragImageColour = juce::Colour (0xffd0d0d0);
    dragItem.repaint();
}

ModMenuPanel::~ModMenuPanel()
{
    powerButton.getToggleStateValue().removeListener (this);
    // The style pointers are declared after the widgets and are released first, so the widgets
    // must let go of their styles here.
    numberLabel.setLookAndFeel (nullptr);
    powerButton.setLookAndFeel (nullptr);
}

void ModMenuPanel::attachToState (juce::ValueTree tree, const juce::String& prefix)
{
    modeSelector.attachToState (tree, prefix);
    bindButtonToProperty (tree, prefix + "pwr", false, powerButton);
    powerButton.getToggleStateValue().addListener (this);
    // Applied directly, because a stored state equal to the button's present one brings no change
    // message.
    applyPowerState();
}

void ModMenuPanel::valueChanged (juce::Value&)
{
    applyPowerState();
}

void ModMenuPanel::applyPowerState()
{
    modeSelector.setEnabled (powerButton.getToggleState());
    showDragItemWhenUsable();
    owner.body.applyPowerState();
}

void ModMenuPanel::enablementChanged()
{
    // Runs when this panel or a parent is enabled or disabled, which the power switch alone would
    // not report.
    showDragItemWhenUsable();
}

void ModMenuPanel::showDragItemWhenUsable()
{
    dragItem.setVisible (powerButton.getToggleState() && isEnabled());
}

void ModMenuPanel::setUnitColour (juce::Colour c)
{
    for (auto& button : modeSelector.buttons)
    {
        button.setColour (juce::TextButton::buttonOnColourId, c);
        button.setColour (juce::TextButton::buttonColourId, backgroundColour);
        button.setColour (juce::TextButton::textColourOffId, nq::darkenChannels (c, 0.8333333));
        button.setColour (juce::TextButton::textColourOnId, backgroundColour);
    }

    // Both power states share one background, so the text colour carries the difference: darkened
    // when off, lightened when on.
    powerButton.setColour (juce::TextButton::buttonOnColourId, backgroundColour);
    powerButton.setColour (juce::TextButton::buttonColourId, backgroundColour);
    powerButton.setColour (juce::TextButton::textColourOffId, nq::darkenChannels (c, 0.4));
    powerButton.setColour (juce::TextButton::textColourOnId, nq::lightenChannels (c, 0.8333333));
    numberLabel.setColour (juce::Label::textColourId, c);
    // These are plain fields of the drag item, so the repaint has to be asked for.
    dragItem.dragImageColour = c;
    dragItem.backgroundColour = c;
    dragItem.repaint();
}

void ModMenuPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void ModMenuPanel::resized()
{
    const int w = juce::jmax (0, getWidth() - 2), h = juce::jmax (0, getHeight() - 2);
    const int a = juce::jmin (h, nq::scaledSize (w, 0.5f));
    const int b = juce::jmin (w, nq::scaledSize (w, 0.33f));
    numberLabel.setBounds (1, 1, b, a);

    const int j = nq::scaledSize (w - b, 0.1f);
    powerButton.setBounds (b + 1 + j, 1, juce::jmax (0, w - b - 2 * j), juce::jmax (0, a));

    const int k = nq::scaledSize (w, 0.2f);
    // The drag item is as tall as the top row while there is room, and a + m never exceeds h. With
    // h 200 and a 50, m is 50 and 100 is left for the selector; with h 80, m shrinks to 30 and the
    // selector gets no height.
    const int m = juce::jmin (h - a, a);
    dragItem.setBounds (1 + k, h - m + 1, juce::jmax (0, w - 2 * k), juce::jmax (0, m));

    const int rest = h - a - m;
    const int n = nq::scaledSize (rest, 0.15f);
    modeSelector.setBounds (1, a + 1 + n, w, juce::jmax (0, rest - 2 * n));
}

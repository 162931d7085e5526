/*
 * Couples a sync switch to the visibility of the clock type selector and to the rate knobs of the
 * enclosing panel. updateSyncState is the single place where the switch takes effect, reached from
 * a click, from a change of the bound value and once from attachToState. It reads the switch anew
 * and can be run repeatedly without harm to the result.
 */
#include "gui/modulation/ModSyncPanel.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/modulation/LfoPanel.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr int layerRole = 1, outlineRole = 23, onRole = 19, offRole = 18, textOffRole = 20, textOnRole = 21;
constexpr double outlineShade = 0.5263158;
} // namespace

ModSyncPanel::ModSyncPanel()
{
    addAndMakeVisible (clockType);
    clockType.applyUnitColours();

    addAndMakeVisible (syncButton);
    syncButton.setButtonText ("sync");
    syncButton.setLookAndFeel (&buttonStyle.get());
    syncButton.setClickingTogglesState (true);
    syncButton.setTooltip ({});
    // The background layer colour is set only here; the outline and the four button colours below
    // hold until setAccentColour replaces them.
    nq::writeColourProperty (syncButton, "bglayercolor", palette->role (layerRole, 0));
    nq::writeColourProperty (syncButton, "outlinecolor", palette->role (outlineRole, 0));
    syncButton.setColour (juce::TextButton::buttonOnColourId, palette->role (onRole, 0));
    syncButton.setColour (juce::TextButton::buttonColourId, palette->role (offRole, 0));
    syncButton.setColour (juce::TextButton::textColourOffId, palette->role (textOffRole, 0));
    syncButton.setColour (juce::TextButton::textColourOnId, palette->role (textOnRole, 0));
    syncButton.getProperties().set ("reducefactor", 0.1);
    // A click updates at once, while the Value listener added in attachToState also catches
    // changes that do not come from a click.
    syncButton.onClick = [this] { updateSyncState(); };

    // An opaque component must cover its whole area in paint, because what lies behind it is not
    // drawn.
    setOpaque (true);
}

ModSyncPanel::~ModSyncPanel()
{
    syncButton.getToggleStateValue().removeListener (this);
    syncButton.setLookAndFeel (nullptr);
}

void ModSyncPanel::attachToState (juce::ValueTree state, const juce::String& prefix)
{
    bindButtonToProperty (state, prefix + "csync", false, syncButton);
    clockType.attachToState (state, prefix);
    syncButton.getToggleStateValue().addListener (this);
    updateSyncState();
}

void ModSyncPanel::valueChanged (juce::Value&)
{
    updateSyncState();
}

void ModSyncPanel::updateSyncState()
{
    clockType.setVisible (isSyncOn());

    // There is no LfoPanel to find before this panel has been added to one, and then only the
    // selector's visibility changes.
    if (auto* body = findParentComponentOfClass<LfoPanel>())
        body->updateRateKnobs();
}

void ModSyncPanel::setAccentColour (juce::Colour colour)
{
    // The two states are inverses: accent on background while off, background on accent while on.
    const auto background = palette->role (backgroundRole, 0);
    nq::writeColourProperty (syncButton, "outlinecolor", nq::darkenChannels (colour, outlineShade));
    nq::writeColourProperty (syncButton, "focuscolor", colour);
    syncButton.setColour (juce::TextButton::buttonOnColourId, colour);
    syncButton.setColour (juce::TextButton::textColourOffId, colour);
    syncButton.setColour (juce::TextButton::buttonColourId, background);
    syncButton.setColour (juce::TextButton::textColourOnId, background);
    clockType.applyAccentColour (colour);
}

void ModSyncPanel::paint (juce::Graphics& g)
{
    g.fillAll (palette->role (backgroundRole, 0));
}

void ModSyncPanel::resized()
{
    const int w = juce::jmax (getWidth() - 2, 0), h = juce::jmax (getHeight() - 2, 0);
    const int d = juce::jmin (nq::scaledSize (h, 1.2f), w);
    syncButton.setBounds (1, 1, d, h);
    // The gap is capped by the width left beside the switch, so the selector's width cannot go
    // negative. With w 100, d 24 and gap 12 it starts at 37 and is 64 wide, ending at the right
    // margin.
    const int gap = juce::jmin (w - d, nq::scaledSize (d, 0.5f));
    clockType.setBounds (1 + d + gap, 1, w - d - gap, h);
}

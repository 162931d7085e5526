#include "gui/modulation/LfoPanel.h"

#include "gui/modulation/FloatUnitPanel.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr int pitchColourRole = 36;
constexpr int lastEngineMode = 2;
} // namespace

LfoPanel::LfoPanel (FloatUnitPanel& ownerPanel, int unit, int modulator, LfoData* data)
    : owner (ownerPanel), unitIndex (unit), modulatorIndex (modulator), lfoData (data),
      backgroundColour (palette->role (backgroundRole, 0)), accentColour (palette->role (pitchColourRole, 0))
{
    applyEngineMode();
}

LfoPanel::~LfoPanel()
{
    stopTimer (displayCheckTimer);
}

void LfoPanel::attachToState (juce::ValueTree state, const juce::String& prefix)
{
    modulatorState = std::move (state);
    keyPrefix = prefix;
    applyPowerState();
    applyEngineMode();
}

void LfoPanel::applyEngineMode()
{
    shownEngineMode = juce::jlimit (0, lastEngineMode, owner.getEngineMode());
}

void LfoPanel::applyPowerState()
{
    controlsEnabled = owner.isPowerOn();
}

void LfoPanel::setAccentColour (juce::Colour colour)
{
    accentColour = colour;
    repaint();
}

void LfoPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void LfoPanel::timerCallback (int)
{
    // The live displays decide here whether their own timers should run.
}

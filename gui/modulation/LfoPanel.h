#pragma once

#include "gui/foundation/NqGuiBase.h"

class FloatUnitPanel;
class LfoData;

// The editor body of one modulator, beside its header. It shows the controls of the header's
// engine mode, enabled while the modulator is powered, in the unit's colour. The controls
// themselves are not here yet: the body keeps what it was told so far. Message thread only.
class LfoPanel : public NqGuiBase
{
public:
    static constexpr int displayCheckTimer = 1;

    // `data` may be null (no live displays then).
    LfoPanel (FloatUnitPanel& owner, int unitIndex, int modulatorIndex, LfoData* data);
    ~LfoPanel() override;

    void attachToState (juce::ValueTree state, const juce::String& prefix);
    // The owner's engine mode, held to 0..2.
    void applyEngineMode();
    // The owner's power switch.
    void applyPowerState();
    void setAccentColour (juce::Colour colour);

    int getShownEngineMode() const noexcept { return shownEngineMode; }
    bool areControlsEnabled() const noexcept { return controlsEnabled; }
    juce::Colour getAccentColour() const noexcept { return accentColour; }
    const juce::String& getPrefix() const noexcept { return keyPrefix; }

    void paint (juce::Graphics& g) override;
    void timerCallback (int timerId) override;

private:
    FloatUnitPanel& owner;
    const int unitIndex, modulatorIndex;
    LfoData* const lfoData;
    juce::ValueTree modulatorState;
    juce::String keyPrefix;
    juce::Colour backgroundColour, accentColour;
    int shownEngineMode = 0;
    bool controlsEnabled = true;
};

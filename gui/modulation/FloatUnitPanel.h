#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/modulation/LfoPanel.h"
#include "gui/modulation/ModMenuPanel.h"
#include "gui/modulation/ModulatorIdentity.h"

class LfoData;

// One modulator of a unit: the header strip at the left and the editor body at the right, both
// bound to the modulator's tree under its key prefix.
class FloatUnitPanel : public juce::Component
{
public:
    FloatUnitPanel (LfoData* data, ModulatorIdentity identity);

    // A tree that is not valid (the modulator's child is missing) leaves the panel unbound: its
    // header shows the modulator powered off and edits nothing.
    void attachToState (juce::ValueTree modulatorTree, const juce::String& prefix);
    void setUnitColour (juce::Colour colour);
    // The engine selector's mode changed: the body shows its controls.
    void updateEngineMode();

    int getEngineMode() const { return header.modeSelector.getStoredMode(); }
    bool isPowerOn() const { return header.powerButton.getToggleState(); }

    void paint (juce::Graphics& g) override;
    void resized() override;

    // The header is built first: the body reads the engine mode and power from it.
    ModMenuPanel header;
    LfoPanel body;

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    const ModulatorIdentity identity;
    juce::Colour backgroundColour;
};

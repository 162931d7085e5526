#pragma once

#include "gui/foundation/MappableButton.h"
#include "gui/foundation/NqGuiBase.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/modulation/LFO_WaveformButton.h"
#include "gui/modulation/LfoWaveDispPanel.h"
#include "gui/modulation/ModSyncPanel.h"
#include "gui/modulation/ProbSliderPanel.h"
#include "gui/modulation/SahModeButton.h"
#include "gui/modulation/SahWaveDispPanel.h"
#include "gui/styles/FlatKnobStyles.h"
#include "gui/styles/NqModulatableKnob.h"

#include <array>

class FloatUnitPanel;
class LfoData;

// The editor body of one modulator, beside its header: the controls and live display of the
// header's engine mode (LFO, S&H, probability LFO), enabled while the modulator is powered, in
// the unit's colour. Every control edits the modulator's tree under its key prefix. Message
// thread only.
class LfoPanel : public NqGuiBase
{
public:
    static constexpr int waveRedrawTimer = 0, displayCheckTimer = 1;
    static constexpr int waveRedrawDelayMs = 10;
    static constexpr int numSwitches = 4, numKnobs = 5;
    enum Switch { bipolarSwitch, phaseInvertSwitch, exponentSwitch, saturateSwitch };
    enum Knob { rateKnob, phaseKnob, offsetKnob, smoothKnob, levelKnob };

    // `data` may be null (the displays then show no live values).
    LfoPanel (FloatUnitPanel& owner, int unitIndex, int modulatorIndex, LfoData* data);
    ~LfoPanel() override;

    void attachToState (juce::ValueTree state, const juce::String& prefix);
    // Shows the controls of the owner's engine mode, held to 0..2.
    void applyEngineMode();
    // Enables the controls and displays after the owner's power switch.
    void applyPowerState();
    void setAccentColour (juce::Colour colour);
    // The free or the synced rate knob, after the sync switch.
    void updateRateKnobs();
    // Redraws the LFO display's wave shortly after a control that shapes it changed.
    void requestWaveRedraw();

    LfoWaveSettings currentWaveSettings() const;

    int getShownEngineMode() const noexcept { return shownEngineMode; }
    bool areControlsEnabled() const noexcept { return controlsEnabled; }
    juce::Colour getAccentColour() const noexcept { return accentColour; }
    const juce::String& getPrefix() const noexcept { return keyPrefix; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback (int timerId) override;
    void parentHierarchyChanged() override;

private:
    juce::SharedResourcePointer<NqCLAF_LfoButton> switchStyle;
    juce::SharedResourcePointer<NqCLAF_ModFlatKnob> knobStyle;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    FloatUnitPanel& owner;

public:
    LFO_WaveformButton waveformSelector;
    LfoWaveDispPanel lfoDisplay;
    SahWaveDispPanel sahDisplay;
    ProbSliderPanel probabilities;
    ModSyncPanel sync;
    std::array<MappableButton, numSwitches> switches;
    std::array<NqModulatableKnob, numKnobs> knobs;
    NqModulatableKnob syncedRateKnob;
    SahModeButton sahModeSelector;

private:
    juce::DrawableComposite background;
    juce::Colour backgroundColour, accentColour;
    juce::String keyPrefix;
    int shownEngineMode = 0;
    bool controlsEnabled = true;
    bool valueBubblesWanted = false;

    void setUpSwitch (int index);
    void setUpKnob (NqModulatableKnob& knob, const juce::String& caption, const juce::String& tooltip);
    void colourSwitch (MappableButton& button, juce::Colour colour);
    void rebuildBackground();
    std::vector<juce::Component*> allControls();
    std::array<NqModulatableKnob*, numKnobs + 1> valueKnobs();
    // The knobs' value bubbles inside the editor that holds the panel, once the panel is attached.
    void placeValueBubbles();
};

#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/MappableButton.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/pitch/ClockTypeButton.h"
#include "gui/styles/IconButtonStyles.h"

// A modulator's tempo sync: the switch "sync" ("csync") and, while it is on, the clock type
// ("clktyp"). The enclosing LFO panel swaps its rate knobs after the switch.
class ModSyncPanel : public juce::Component,
                     private juce::Value::Listener
{
public:
    ModSyncPanel();
    ~ModSyncPanel() override;

    void attachToState (juce::ValueTree state, const juce::String& prefix);
    void setAccentColour (juce::Colour colour);
    void updateSyncState();

    bool isSyncOn() const { return syncButton.getToggleState(); }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<NqCLAF_SEQ1SvgButton> buttonStyle;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;

public:
    ClockTypeButton clockType;
    MappableButton syncButton;

private:
    void valueChanged (juce::Value&) override;
};

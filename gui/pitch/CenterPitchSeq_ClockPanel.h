#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/MappableButton.h"
#include "gui/foundation/NameTables.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/pitch/ClockTypeButton.h"
#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/NqPairOfModKnobs.h"
#include "gui/styles/NumberBoxStyles.h"

// A unit's clock: the tempo-synced division ("1/16") with its clock type N/T/D, or, with "sync"
// off, the free rate in hertz; the modulation slots act on the division.
class CenterPitchSeq_ClockPanel : public juce::Component,
                                  private juce::Value::Listener
{
public:
    CenterPitchSeq_ClockPanel();
    ~CenterPitchSeq_ClockPanel() override;

    void attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix);
    // The synced box and the clock type when "sync" is on, the free box when it is off.
    void showSyncedOrFree();
    void setColourIndex (int index);

    // "1/16" for a stored 11; values outside 0..13 read as the nearest division.
    static juce::String divisionText (const NameTables& names, double value);
    // "1.54 Hz" for 0.3, "20 Hz" for 1.
    static juce::String freeRateText (double value);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_SEQ1Label> labelStyle;
    juce::SharedResourcePointer<NqCLAF_Seq1NumbBox> boxStyle;
    juce::SharedResourcePointer<NqCLAF_SEQ1SvgButton> switchStyle;
    juce::SharedResourcePointer<NameTables> names;
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    juce::Colour background;
    int colourIndex = 0;

public:
    juce::Slider syncedBox, freeBox;
    ClockTypeButton clockType;
    MappableButton syncSwitch;
    NqPairOfModKnobs modKnobs { 2 };

private:
    void valueChanged (juce::Value&) override;
    void setupClockBox (juce::Slider& box);
    void setupSyncSwitch();
};

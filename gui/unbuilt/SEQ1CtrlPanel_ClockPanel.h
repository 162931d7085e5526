#pragma once

#include "gui/foundation/MappableButton.h"
#include "gui/foundation/NameTables.h"
#include "gui/foundation/NqGuiBase.h"
#include "gui/pitch/ClockTypeButton.h"
#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/NqPairOfModKnobs.h"
#include "gui/styles/NumberBoxStyles.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The SEQ1 clock: with sync on, the synced division and the clock type; with sync off, the free
// rate and its modulation slots.
class SEQ1CtrlPanel_ClockPanel : public NqGuiBase
{
public:
    SEQ1CtrlPanel_ClockPanel();
    ~SEQ1CtrlPanel_ClockPanel() override;

    // "sq1_sclk", "sq1_fclk" and "sq1_csync"; none forms without a parameter.
    void attachHostParameters (juce::AudioProcessorValueTreeState& state);
    void syncClicked();

    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_SEQ1Label> labelStyle;
    juce::SharedResourcePointer<NqCLAF_Seq1NumbBox> boxStyle;
    juce::SharedResourcePointer<NqCLAF_SEQ1SvgButton> switchStyle;
    juce::SharedResourcePointer<NameTables> names;

public:
    juce::Label caption;
    juce::Slider syncedDivision, freeRate;
    ClockTypeButton clockType;
    MappableButton syncToggle { "sync" };
    NqPairOfModKnobs modKnobs { 2 };

private:
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> divisionAttachment, rateAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> syncAttachment;

    void setUpBox (juce::Slider& box);
};

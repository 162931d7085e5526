#pragma once

#include "gui/foundation/DraggableButton.h"
#include "gui/foundation/GuiPalette.h"
#include "gui/styles/ComboBoxStyles.h"
#include "gui/styles/FlatKnobStyles.h"
#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/NqModulatableKnob.h"
#include "gui/styles/NqPairOfModKnobs.h"
#include "gui/styles/NumberBoxStyles.h"
#include "gui/styles/StepPageButtonStyles.h"

#include <array>

// The step units of the parameter, CC and octave/transpose sequencers, which no code path of this
// edition builds: a step label, a value knob with its modulation slots, an on/off button, a lock
// and a probability box, in the kind's colour. Nothing binds them to a tree.
class OtherKindStepUnit : public juce::Component
{
public:
    struct Look
    {
        int unitColourRole;
        double labelFontSize;
        const char* labelFace;
        const char* knobName;
        const char* knobTooltip;
        double probabilityFontSize;
        bool centreKnob;
    };

    explicit OtherKindStepUnit (const Look& look);
    ~OtherKindStepUnit() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::Label stepLabel;
    NqModulatableKnob valueKnob;
    DraggableButton onOffButton;
    juce::TextButton lockButton { "lock" };
    juce::Slider probabilityBox;
    NqPairOfModKnobs probabilityModulation { 1 };
    const std::array<juce::String, 13> noteNames { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B", "C" };

protected:
    juce::SharedResourcePointer<GuiPalette> palette;

private:
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
    juce::SharedResourcePointer<NqCLAF_SEQ1SvgButton> lockStyle;
    juce::SharedResourcePointer<NqCLAF_FlatKnob> knobStyle;
    juce::SharedResourcePointer<NqCLAF_CenterSqButton> buttonStyle;
    juce::SharedResourcePointer<NqCLAF_CenterNumbBox> boxStyle;

    void setUpLabel (const Look& look);
    void setUpKnob (const Look& look);
    void setUpButtons (juce::Colour unitColour);
    void setUpProbabilityBox (const Look& look, juce::Colour unitColour);
};

class CenterParamSeq_StepUnit : public OtherKindStepUnit
{
public:
    CenterParamSeq_StepUnit();
    ~CenterParamSeq_StepUnit() override;

    void resized() override;

    juce::ComboBox targetMenu;

private:
    juce::SharedResourcePointer<NqCLAF_EventMenu> menuStyle;
};

class CenterCcSeq_StepUnit : public OtherKindStepUnit
{
public:
    CenterCcSeq_StepUnit();
};

class CenterOctTpSeq_StepUnit : public OtherKindStepUnit
{
public:
    CenterOctTpSeq_StepUnit();
};

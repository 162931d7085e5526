#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/NqPairOfModKnobs.h"
#include "gui/styles/NumberBoxStyles.h"

// A number box with its value bar and caption (the box's component name), and the two modulation
// slots of the property it is bound to: the loop start and size, the unit's octave and transpose.
class SEQ1CtrlPanel_StrtSizeBox : public NqGuiBase
{
public:
    SEQ1CtrlPanel_StrtSizeBox();
    ~SEQ1CtrlPanel_StrtSizeBox() override;

    void attachToState (juce::ValueTree tree, const juce::String& key, float defaultValue,
                        juce::NormalisableRange<double> range);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_SEQ1Label> captionStyle;
    juce::SharedResourcePointer<NqCLAF_Seq1NumbBox> boxStyle;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;

public:
    // Width of the modulation slots as a multiple of the box height.
    float knobWidthFactor = 2.1f;
    juce::Slider numberBox;
    NqPairOfModKnobs modKnobs { 2 };
};

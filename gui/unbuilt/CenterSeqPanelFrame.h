#pragma once

#include "gui/foundation/SharedIntResource.h"
#include "gui/pitch/CenterPitchSeq_CtrlPanel2.h"
#include "gui/pitch/CenterPitchSeq_StepLed.h"
#include "gui/styles/SelectorToggleButtonStyles.h"
#include "gui/styles/StepPageButtonStyles.h"
#include "gui/unbuilt/CenterUnbuiltUnitPanel.h"

// What the parameter, CC and octave/transpose sequencer panels share: 32 steps shown a page of 16
// at a time under an LED strip, the page toggle, the control tabs (the kind's control panel 1, then
// set-all and randomise) with their toggle, the snapshot column and the unit's modulator area. The
// subclass owns control panel 1 and the steps and hands them over with installChildren.
class CenterSeqPanelFrame : public CenterUnbuiltUnitPanel
{
public:
    static constexpr int numSteps = 32, stepsPerPage = 16;

    // The LED strip shows the unit's step of `stepSource`'s current-step table; without a source
    // it stays dark.
    CenterSeqPanelFrame (int kind, int unitIndex, juce::ValueTree unitTree, juce::ValueTree modulatorTree,
                         LfoData* lfo, juce::ValueTree guiState, const Marlov3GlobalData* stepSource);
    ~CenterSeqPanelFrame() override;

    void setUnitEnabled (bool enabled) override;
    void refreshColours() override;

    void updateStepVisibility();
    virtual void applyControlPage();

    void resized() override;
    void valueChanged (juce::Value& value) override;

    virtual juce::Component& getStepComponent (int step) = 0;

    juce::TabbedComponent controlTabs { juce::TabbedButtonBar::TabsAtTop };
    CenterPitchSeq_CtrlPanel2 ctrlPanel2;
    CenterPitchSeq_StepLed stepLed;
    juce::TextButton pageToggle, controlPageToggle;

protected:
    // Adds control panel 1 as the first control tab and the steps as children; called once by the
    // subclass's constructor, when its members exist.
    void installChildren (juce::Component& controlPanel1);
    // Everything the power switch enables but the LED strip.
    void enableUnitControls (bool enabled);

private:
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    juce::SharedResourcePointer<NqCLAF_CtrlPageButton> ctrlPageStyle;
    juce::SharedResourcePointer<NqCLAF_DirButton> dirStyle;
    juce::SharedResourcePointer<NqCLAF_PageButton2> pageStyle;

    void setUpPageToggle();
    void setUpControlPageToggle();
    void layoutStepArea (juce::Rectangle<int> area);
    void layoutControlArea (juce::Rectangle<int> area);
};

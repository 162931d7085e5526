#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/global/ScaleSelectors.h"
#include "gui/global/ScaleType1Panel.h"
#include "gui/styles/FlatModeLockButtonStyles.h"
#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/LabelStyles.h"

// The scale section of the bottom panel's Main page: power ("p8_scale_pwr"), LOCK ("p0_scalelock"
// in the "param" tree: a locked scale survives state and preset loads), the transpose/scale order
// and the custom scale. Power off disables the order and the custom scale; the pitch unit's note
// names follow.
class ScalePanel : public NqGuiBase
{
public:
    struct Layout
    {
        juce::Rectangle<int> power, caption, lock, order, customScale;
    };

    static Layout computeLayout (int w, int h);

    ScalePanel (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree, juce::ValueTree paramTree,
                Marlov3GlobalData& globalModel, ScaleData& scaleModel);
    ~ScalePanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void refreshColours() override;
    void updateEnablement();

private:
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
    juce::SharedResourcePointer<NqCLAF_SvgButton> svgStyle;
    juce::SharedResourcePointer<NqCLAF_LockButton> lockStyle;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;

public:
    juce::Label caption;
    juce::TextButton powerButton, lockButton;
    ScaleModeButton typeSelector;
    TpScaleOrderButton orderSelector;
    ScaleType1Panel customScale;

private:
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> powerAttachment;

    void setupCaption();
    void setupPowerButton (juce::AudioProcessorValueTreeState& state);
    void setupLockButton (juce::ValueTree paramTree);
};

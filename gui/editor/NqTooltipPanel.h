#pragma once

#include "gui/editor/TooltipComponent.h"
#include "gui/foundation/NqGuiBase.h"
#include "gui/styles/LabelStyles.h"

// The strip along the bottom of the main panel that shows the tooltip of the control under the
// mouse, next to an information icon.
class NqTooltipPanel : public NqGuiBase
{
public:
    struct Layout
    {
        juce::Rectangle<int> icon, text;
    };

    static Layout computeLayout (int w, int h);

    NqTooltipPanel();

    void paint (juce::Graphics& g) override;
    void resized() override;
    void layoutChildren() override;

    TooltipComponent& getTooltipText() noexcept { return tooltipText; }

private:
    juce::SharedResourcePointer<NqCLAF_InfoSvgLabel> iconStyle;
    juce::SharedResourcePointer<NqCLAF_TooltipLabel> textStyle;
    juce::Label infoIcon;
    TooltipComponent tooltipText;
    Layout layout;
};

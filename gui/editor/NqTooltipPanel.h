#pragma once

#include "gui/foundation/NqGuiBase.h"

// The strip along the bottom of the main panel that shows the tooltip of the control under the
// mouse, next to an information icon.
class NqTooltipPanel : public NqGuiBase
{
public:
    NqTooltipPanel();

    void paint (juce::Graphics& g) override;
    void resized() override;
};

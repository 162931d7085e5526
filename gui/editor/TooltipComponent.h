#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The tooltip line's text: every 123 ms it shows the tooltip of the component under the main
// mouse pointer. With a touch-only main pointer it stays empty. No floating tooltip window.
class TooltipComponent : public juce::Label,
                         private juce::Timer
{
public:
    static constexpr int pollIntervalMs = 123;

    TooltipComponent();

    // The tooltip of a TooltipClient that no modal component blocks; otherwise empty.
    virtual juce::String getTipFor (juce::Component* component);

private:
    void timerCallback() override;
};

#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/pitch/CenterPitchSeq_StepLed.h"
#include "gui/pitch/CenterPitchSeq_StepUnit.h"

#include <array>

// One page of a pitch unit: sixteen steps side by side under the strip of LEDs that lights the
// step the engine plays. Page 0 holds steps 1 to 16, page 1 steps 17 to 32.
class CenterPitchSeq_PageUnit : public NqGuiBase
{
public:
    static constexpr int stepsPerPage = 16;

    CenterPitchSeq_PageUnit (int unitIndex, const Marlov3GlobalData* stepSource);

    void attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix, int page);
    // The steps' indexes and the engine steps the LEDs show; any page but 0 is the second.
    void setPageIndex (int page);
    void setVgpMode (bool on);
    void relayoutSteps();
    void refreshColours() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    std::array<CenterPitchSeq_StepUnit, stepsPerPage> steps;
    CenterPitchSeq_StepLed leds;
};

#include "gui/foundation/FxKnob.h"

#include "gui/foundation/RightButton.h"

double FxKnob::snapValue (double attemptedValue, juce::Slider::DragMode)
{
    if (snapToCentre && snapLow <= attemptedValue && attemptedValue < snapHigh)
        return centreValue;

    return attemptedValue;
}

void FxKnob::mouseDrag (const juce::MouseEvent& e)
{
    if (nq::isRightButtonHeld() || ! isEnabled())
        return;

    if (auto* parent = getParentComponent(); parent == nullptr || parent->isEnabled())
        NqSlider::mouseDrag (e);
}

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
    // The slider itself already ignores drags while it or a parent is disabled.
    if (! nq::isRightButtonHeld())
        NqSlider::mouseDrag (e);
}

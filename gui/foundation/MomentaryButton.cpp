#include "gui/foundation/MomentaryButton.h"

#include "gui/foundation/RightButton.h"

void MomentaryButton::mouseDown (const juce::MouseEvent&)
{
    if (nq::isRightButtonHeld())
    {
        setState (buttonNormal);
        return;
    }

    setToggleState (! getToggleState(), juce::sendNotification);
}

void MomentaryButton::mouseUp (const juce::MouseEvent& e)
{
    if (nq::isRightButtonEvent (e))
    {
        setState (buttonNormal);
        return;
    }

    if (momentary && getToggleState())
        setToggleState (false, juce::sendNotification);

    setState (buttonNormal);
    repaint();
}

/*
 * Switches the toggle state directly on press and release, without passing either event to the
 * base class.
 */
#include "gui/foundation/MomentaryButton.h"

#include "gui/foundation/RightButton.h"

void MomentaryButton::mouseDown (const juce::MouseEvent&)
{
    if (nq::isRightButtonHeld())
    {
        setState (buttonNormal);
        return;
    }

    const bool turnsOn = ! getToggleState();
    // Set before the state change, so a listener that calls releaseIfHeld already finds the press
    // recorded.
    held = momentary && turnsOn;
    setToggleState (turnsOn, juce::sendNotification);
}

void MomentaryButton::mouseUp (const juce::MouseEvent& e)
{
    if (nq::endRightButtonPress (*this, e))
        return;

    held = false;

    if (momentary && getToggleState())
        setToggleState (false, juce::sendNotification);

    setState (buttonNormal);
    repaint();
}

void MomentaryButton::releaseIfHeld()
{
    if (! held)
        return;

    // Cleared first, so a repeated call from a listener does nothing.
    held = false;
    setToggleState (false, juce::sendNotification);
}

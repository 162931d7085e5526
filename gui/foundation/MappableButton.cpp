/*
 * Keeps right-button presses from the base button: the press is dropped, and the release goes to
 * nq::endRightButtonPress first.
 */
#include "gui/foundation/MappableButton.h"

#include "gui/foundation/RightButton.h"

void MappableButton::mouseDown (const juce::MouseEvent& e)
{
    if (nq::isRightButtonHeld())
        return;

    juce::TextButton::mouseDown (e);
}

void MappableButton::mouseUp (const juce::MouseEvent& e)
{
    if (nq::endRightButtonPress (*this, e))
        return;

    juce::TextButton::mouseUp (e);
}

/*
 * Records which mouse button made a click before passing the click on.
 */
#include "gui/foundation/RndButton.h"

void RndButton::clicked (const juce::ModifierKeys& modifiers)
{
    rightClicked = modifiers.isRightButtonDown();
    juce::TextButton::clicked (modifiers);
}

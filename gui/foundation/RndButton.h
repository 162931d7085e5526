#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A dice button that remembers whether its last click came from the right mouse button, so its
// owner's click handler can randomise on a left click and initialise on a right click.
class RndButton : public juce::TextButton
{
public:
    using juce::TextButton::TextButton;

    bool rightClicked = false;

protected:
    // JUCE calls this before the listeners and the click callback.
    void clicked (const juce::ModifierKeys& modifiers) override;
};

#pragma once

#include "gui/foundation/NqCLAF_BaseBase.h"

// The randomise controls: a button whose text is "dice" shows a die face under a short label
// ("labeltext"), one whose text is "lock" a padlock, closed while on and open while off; any other
// text shows only the fills and frames. On means toggled or held down. Everything is drawn by the
// background operation. Shared per process through juce::SharedResourcePointer.
class NqCLAF_DiceLockButton : public NqCLAF_BaseBase
{
public:
    NqCLAF_DiceLockButton();

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}

    const juce::Path diceIcon;
    const juce::Path lockedIcon;
    const juce::Path unlockedIcon;

private:
    // The icon for the button's text, its box and colour; the label of a die is drawn on the way.
    const juce::Path* chooseIcon (juce::Graphics& g, juce::Button& button, bool on, juce::Rectangle<float>& box);
};

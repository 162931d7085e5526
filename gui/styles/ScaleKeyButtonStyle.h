#pragma once

#include "gui/foundation/NqCLAF_BaseBase.h"

// The piano keys of the scale editor and the note pickers: a rounded key face, filled in the on
// colour while toggled (the held-down state plays no part), with its note name ("dispnote") in a
// square band at the bottom of the key. Drawn entirely by the background operation. Shared per
// process through juce::SharedResourcePointer.
class NqCLAF_ScaleKeyButton : public NqCLAF_BaseBase
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}
};

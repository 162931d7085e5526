#pragma once

#include "gui/foundation/NqCLAF_Base.h"

// The chord-step edit button: a pencil in the upper part and the step number ("stepindex") under
// it; the button's own text is never drawn. Shared per process (juce::SharedResourcePointer).
class NqCLAF_ChordEditButton : public NqCLAF_Base
{
public:
    NqCLAF_ChordEditButton() = default;

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}

    // A pencil pointing to the lower left, filling a square box: 0..100 x 0..100.
    static juce::Path pencilIcon();
};

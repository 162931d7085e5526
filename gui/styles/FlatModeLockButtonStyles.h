#pragma once

#include "gui/foundation/NqCLAF_Base.h"

// Text buttons whose caption is real text. Shared per process through juce::SharedResourcePointer.

// The relative-pitch mode toggle: a framed body with a three-slider icon at the left (filled while
// on, outlined while off) and the fixed caption "RelMode" at the right. Drawn entirely by the
// background operation.
class NqCLAF_RelModeButton : public NqCLAF_BaseBase
{
public:
    NqCLAF_RelModeButton();

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}

    const juce::Path modeIcon;

private:
    void drawIconAndCaption (juce::Graphics& g, juce::Button& button, bool on);
};

// A flat rounded rectangle with the button's text centred in it: the bottom panel's page buttons.
class NqCLAF_FlatButton : public NqCLAF_BaseBase
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
};

// A filled box with a one-pixel rim and the button's text, framed while on or under the mouse: the
// scale section's "LOCK" toggle. It has no disabled look of its own.
class NqCLAF_LockButton : public NqCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
};

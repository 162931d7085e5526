#pragma once

#include "gui/foundation/NqCLAF_BaseBase.h"

#include <array>

// Buttons whose face is a vector icon: power switches, the unit menu button, the popups' close
// button, the lock and sync toggles. Shared per process (juce::SharedResourcePointer); each draws
// from the button's colour ids, text, state and component properties alone.

// The icon named by "svgname" ("power", "minimize", "menu", "<", ">", "expand", "mod"), scaled by
// "scale" about the centre of its box.
class NqCLAF_SvgButton : public NqCLAF_BaseBase
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}
};

// The unit power button: a thin power ring with the unit number ("uniti" + 1) over it.
class NqCLAF_NumbPwrButton : public NqCLAF_BaseBase
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}
};

// A power switch: the background with an optional "bglayercolor" layer, and the power symbol,
// drawn also while disabled.
class NqCLAF_PowerButton : public NqCLAF_BaseBase
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isHighlighted, bool isDown) override;
};

// The icon named by the text: "Close", "Sort", "Eraser", "Key".
class NqCLAF_CloseButton : public NqCLAF_BaseBase
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}
};

// Icon toggles named by the text: "chord", "lock" (open or closed padlock), "sync", "rel".
class NqCLAF_SEQ1SvgButton : public NqCLAF_BaseBase
{
public:
    NqCLAF_SEQ1SvgButton();

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isHighlighted, bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}

    enum IconIndex
    {
        groupIcon,
        lockClosedIcon,
        lockOpenIcon,
        metronomeIcon,
        plusMinusIcon
    };

    // Loaded once with the style.
    const std::array<juce::Path, 5> iconPaths;
};

#pragma once

#include "gui/foundation/NqCLAF_BaseBase.h"

#include <array>

// The selector rows, toggles and small arrow buttons. Each is shared per process through
// juce::SharedResourcePointer and reads the button's colours, state and properties on every paint.
// "On" is toggled or held down unless a style says otherwise.

// Direction, clock-type, tab and dialog buttons: rounded toggle background; text in "SemiBold", or
// an icon for ">", "<" and (with "svgflag" 1) "Menu".
class NqCLAF_DirButton : public NqCLAF_BaseBase
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
};

// Rounded toggle background; text in "SemiBold", the text "onoff" shown as "ON" or "OFF".
class NqCLAF_MwScrlButton : public NqCLAF_BaseBase
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
};

// Snapshot slots: rounded toggle background and one of the letters "A".."H" chosen by the text
// "0".."7" (clamped). The letters are laid out once, when the shared instance is made.
class NqCLAF_SnapButton : public NqCLAF_BaseBase
{
public:
    NqCLAF_SnapButton();

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    std::array<juce::Path, 8> letterPaths;
};

// Rounded toggle background and a thin arrow ("right", "left", "up", "down") or a die ("dice"),
// in the on text colour only while pressed.
class NqCLAF_ArrowButton : public NqCLAF_BaseBase
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
};

// A box with fixed corners over two background layers, framed in "focuscolor" under the mouse; no
// caption.
class NqCLAF_OctButton : public NqCLAF_BaseBase
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}
};

// Recorder target cells: a dark cell with an inset box, filled while toggled on (the toggle state
// alone), outlined otherwise; text in "Numb2".
class NqCLAF_SwgTarButton : public NqCLAF_BaseBase
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
};

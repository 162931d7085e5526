#pragma once

#include "gui/foundation/NqCLAF_Base.h"

#include <array>

// The small toggles of the step units and the step-page selectors. They draw everything from
// stored outlines and shapes; none of them writes the button's text as text. Shared per process
// through juce::SharedResourcePointer; the paths are built once in the constructors.

// The step on/off and slur toggles: a filled rounded body with a power icon, or a curved arrow for
// the button whose text is exactly "slur". The two step styles differ only in the icon's inset and
// in how much their frame says about the state.
class NqCLAF_StepToggleButton : public NqCLAF_BaseBase
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    const juce::Path slurIcon;   // curved arrow turned so it opens upwards, arrowhead at the upper right
    const juce::Path powerIcon;

protected:
    struct Look
    {
        float iconInset;        // on every side, as a fraction of the height
        bool frameShowsState;   // frame darkened while disabled, and a ring in the on colour on hover
    };

    explicit NqCLAF_StepToggleButton (Look look);

private:
    const Look look;
};

class NqCLAF_CenterSqButton : public NqCLAF_StepToggleButton
{
public:
    NqCLAF_CenterSqButton() : NqCLAF_StepToggleButton ({ 0.11f, true }) {}
};

class NqCLAF_Seq1Button : public NqCLAF_StepToggleButton
{
public:
    NqCLAF_Seq1Button() : NqCLAF_StepToggleButton ({ 0.16f, false }) {}
};

// Two-page selector: "Step    1 - 16" on the left, "Step    17 - 32" on the right, two chevrons in
// the gap between them pointing at the pages. Page 1 is current while toggled or held down.
class NqCLAF_PageButton2 : public NqCLAF_Base
{
public:
    NqCLAF_PageButton2();

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}

    std::array<juce::Path, 2> chevronIcons;   // left-pointing, right-pointing
    std::array<juce::Path, 2> captionPaths;   // glyph outlines of the two page captions
};

// Two stacked boxes: the upper one lit while off, the lower one while on.
class NqCLAF_CtrlPageButton : public NqCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}
};

// One of two icons chosen by the button's component name read as a number: 0 (or anything that is
// not a positive number) an open hand, 1 and above an up/down arrow pair.
class NqCLAF_EditButton : public NqCLAF_BaseBase
{
public:
    NqCLAF_EditButton();

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}

    std::array<juce::Path, 2> icons;   // open hand, up/down arrows
};

#pragma once

#include "gui/foundation/NqCLAF_Base.h"

// Label styles. Each paints the whole label from its properties ("bgcolor", "fontsize" default
// 0.6, "fontface" default "Medium"), its Label::backgroundColourId and Label::textColourId, its
// text, justification and enabled state (a disabled parent disables the label). No outline, no
// reaction to the mouse; text is always one line, squeezed and then shortened, never wrapped.

// "bgcolor" (default opaque black), then the text opaque in its justification; a disabled label
// shows only its background.
class NqCLAF_Label2 : public NqCLAF_BaseBase
{
public:
    void drawLabel (juce::Graphics& g, juce::Label& label) override;
};

// As NqCLAF_Label2, squeezing long text to no less than 0.8 of its width.
class NqCLAF_Label3 : public NqCLAF_BaseBase
{
public:
    void drawLabel (juce::Graphics& g, juce::Label& label) override;
};

// "bgcolor", then the text always centred; a disabled label keeps its text at alpha 97.
class NqCLAF_Label : public NqCLAF_BaseBase
{
public:
    void drawLabel (juce::Graphics& g, juce::Label& label) override;
};

// As NqCLAF_Label over the label's own background colour instead of "bgcolor".
class NqCLAF_SEQ1Label : public NqCLAF_BaseBase
{
public:
    void drawLabel (juce::Graphics& g, juce::Label& label) override;
};

// "bgcolor" (default 0xff202020), the label's background over it and a rounded body in that colour;
// "SemiBold" text at 0.9 of the height.
class NqCLAF_MenuLabel : public NqCLAF_Base
{
public:
    void drawLabel (juce::Graphics& g, juce::Label& label) override;
};

// The tooltip line: "Medium" at a point height of 0.75 of the label height, text at alpha 0xb2,
// squeezed down to a tenth of its width before it is shortened.
class NqCLAF_TooltipLabel : public NqCLAF_Base
{
public:
    void drawLabel (juce::Graphics& g, juce::Label& label) override;
    // The tooltip component sets its own font; no base style may replace it.
    juce::Font getLabelFont (juce::Label& label) override;
};

// The information icon beside the tooltip line: a disc with an italic i cut out, fitted to the
// smaller side and centred, in the text colour at alpha 230.
class NqCLAF_InfoSvgLabel : public NqCLAF_Base
{
public:
    void drawLabel (juce::Graphics& g, juce::Label& label) override;

    // The icon in its design box of 924 x 923 units, non-zero winding (the letter runs the other
    // way round from the disc, so it is cut out).
    static juce::Path createInfoIcon();
};

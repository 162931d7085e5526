// Gallery sheets of the label styles: fitted text in each justification, long text squeezed,
// disabled labels, property colours and fonts, the tooltip line and its information icon.
#include "GallerySection.h"

#include "gui/styles/LabelStyles.h"

namespace
{
using nqrender::ContactSheet;
using nqrender::ScopedBaseStyle;

// Lighter than the label background set in renderLabel (0xff27282c), so the label's own area
// stands out from the cell around it.
const juce::Colour cellBackground (0xff303030);

// One cell's label. The initialisers are positional, so a case that needs a later member spells
// out those before it: { "disabled", "Unit", left, {}, false } passes empty properties only to
// reach enabled. Reordering the members would silently change the cases.
struct LabelCase
{
    juce::String caption;
    juce::String text;
    juce::Justification justification = juce::Justification::centred;
    juce::NamedValueSet properties {};
    bool enabled = true;
    int width = 120, height = 20;
};

// Builds a label just for this image. The background and text colours are the same for all cases,
// so differences between the cells of one style come from the case's text, justification,
// properties, enabled state or size.
juce::Image renderLabel (juce::LookAndFeel& style, const LabelCase& c)
{
    juce::Label label ({}, c.text);
    label.setJustificationType (c.justification);
    label.setEnabled (c.enabled);
    label.setColour (juce::Label::backgroundColourId, juce::Colour (0xff27282c));
    label.setColour (juce::Label::textColourId, juce::Colour (0x80aaaaaa));  // half alpha: the styles decide
    return nqrender::renderWithStyle (label, style, c.width, c.height, c.properties, galleryScale, cellBackground);
}

template <typename Style>
void addLabels (ContactSheet& sheet, const juce::String& styleName, std::initializer_list<LabelCase> cases)
{
    // Holds the one shared instance of the style, created by its first holder and deleted with its
    // last. It outlives the labels, which exist only inside renderLabel.
    const juce::SharedResourcePointer<Style> style;

    for (const auto& c : cases)
        sheet.add (styleName + " " + c.caption, renderLabel (style.get(), c));
}

// Short names that keep the case tables readable. A case that names no justification is centred,
// the default of LabelCase.
const auto left = juce::Justification::centredLeft;
const auto right = juce::Justification::centredRight;
const juce::String longText ("A caption far too long for its label");

void addLabelStyles (ContactSheet& sheet, ScopedBaseStyle&)
{
    addLabels<NqCLAF_Label2> (sheet, "Label2",
                              { { "no properties", "Gate" },
                                { "left", "Gate", left },
                                { "right, SemiBold 0.8", "Gate", right, { { "fontface", "SemiBold" }, { "fontsize", 0.8 } } },
                                { "long text", longText },
                                { "transparent bgcolor", "Gate", left, { { "bgcolor", "0" } } },
                                { "disabled (background only)", "Gate", left, { { "bgcolor", "ff14202e" } }, false } });
    addLabels<NqCLAF_Label3> (sheet, "Label3", { { "long text", longText }, { "disabled", "Unit", left, {}, false } });
    addLabels<NqCLAF_Label> (sheet, "Label",
                             { { "left asked, centred", "Oct", left }, { "disabled, alpha 97", "Oct", left, {}, false } });
    addLabels<NqCLAF_SEQ1Label> (sheet, "SEQ1Label",
                                 { { "right asked, centred", "Clock", right }, { "disabled", "Clock", right, {}, false } });
    addLabels<NqCLAF_MenuLabel> (sheet, "MenuLabel",
                                 { { "no properties", "Preset name", left }, { "long text", longText, left } });
}

void addTooltipLabels (ContactSheet& sheet, ScopedBaseStyle&)
{
    // Both lines are 240 wide, twice the default, and differ in height and text length. The true
    // before the size is the default for enabled, written out only to reach width and height.
    addLabels<NqCLAF_TooltipLabel> (
        sheet, "TooltipLabel",
        { { "20 px", "Toggles the step onoff", left, {}, true, 240, 20 },
          { "17 px, very long", "Left click: Randomizes target step values, Right click: Initializes target step values",
            left, {}, true, 240, 17 } });
    // The same label in four proportions: square, four times as wide as high (80 x 20), three
    // times as high as wide (20 x 60), and the square again at four times the side (96 against
    // 24).
    addLabels<NqCLAF_InfoSvgLabel> (sheet, "InfoSvgLabel",
                                    { { "square", "", left, {}, true, 24, 24 },
                                      { "wide", "", left, {}, true, 80, 20 },
                                      { "tall", "", left, {}, true, 20, 60 },
                                      { "large", "", left, {}, true, 96, 96 } });
}

// Nothing here calls the two functions: main finds the sections through GallerySection::all(). The
// fields are the file name without ".png", the sheet title, the number of columns and the function
// that fills the sheet.
const GallerySection::Registration registrations[] = {
    GallerySection::Registration ({ "styles-labels", "Label styles", 4, addLabelStyles }),
    GallerySection::Registration ({ "styles-labels-tooltip", "Tooltip line labels", 3, addTooltipLabels }),
};
} // namespace

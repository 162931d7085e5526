// Gallery sheets of the round knobs: the modulatable value knob, its SEQ1 variant and the
// modulation-slot depth knob.
#include "SliderGalleryLooks.h"

#include "gui/foundation/StyledSliderSetup.h"
#include "gui/styles/RotaryKnobStyles.h"

namespace
{
// Draws the three round knob styles on contact sheets, one cell for each look at each size. A
// fixture gives a fresh slider its range, colours and name, a look then changes only what its cell
// is about, and addSliderLooks runs both and renders the result. The two value knob styles share
// fixture, sizes and looks, so their sheets differ by style alone. The depth knob has its own
// fixture and a table built mostly with source().
const std::vector<juce::Point<int>> knobSizes { { 32, 36 }, { 80, 90 } };

// A value knob as a modulatable knob sets it up, named after its step.
void valueKnobFixture (juce::Slider& slider)
{
    // setupStyledSlider wants a parent, so a temporary one is supplied. The slider is detached
    // before that parent goes out of scope and is drawn on its own. The colours follow the setup
    // so that they have the last word.
    juce::Component parent;
    setupStyledSlider (parent, slider, nullptr, "12", {});
    parent.removeChildComponent (&slider);
    slider.setColour (juce::Slider::backgroundColourId, juce::Colour (0xff27282c));
    slider.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xff8a8a8a));
    slider.setColour (juce::Slider::thumbColourId, juce::Colour (0xff38bdc5));
}

// Extends the eight standard looks by three, making eleven, the same number that both value knob
// registrations give as their third value. The added looks run after the fixture, so "----" and
// "40" replace its name "12".
std::vector<SliderLook> valueKnobLooks()
{
    auto looks = standardSliderLooks();
    looks.push_back ({ "iscenter", [] (juce::Slider& s) { setProportion (s, 0.7); s.getProperties().set ("iscenter", 1); } });
    looks.push_back ({ "iscenter ----", [] (juce::Slider& s) {
                          setProportion (s, 0.7);
                          s.getProperties().set ("iscenter", 1);
                          s.setName ("----");
                      } });
    looks.push_back ({ "name 40 -> 32", [] (juce::Slider& s) { setProportion (s, 0.2); s.setName ("40"); } });
    return looks;
}

void addValueKnobs (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_Knob> knob;
    addSliderLooks (sheet, *knob, "Knob", valueKnobFixture, knobSizes, valueKnobLooks());
}

void addSeq1Knobs (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_Seq1Knob> knob;
    addSliderLooks (sheet, *knob, "Seq1Knob", valueKnobFixture, knobSizes, valueKnobLooks());
}

// A modulation slot's depth knob: range -1..1 over 1.05 pi .. 2.95 pi.
void depthKnobFixture (juce::Slider& slider)
{
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    // Angles run clockwise from the top, so the sweep covers 1.9 pi, or 342 degrees, with the gap
    // at the bottom. Its middle is (1.05 + 2.95) / 2 = 2 pi, so a depth of 0 points straight up; a
    // depth of -0.5 lies at 1.525 pi.
    slider.setRotaryParameters (1.05f * juce::MathConstants<float>::pi, 2.95f * juce::MathConstants<float>::pi, true);
    // An interval of 0 makes the range continuous, so depths such as 0.7 are kept without
    // snapping.
    slider.setRange (-1.0, 1.0, 0.0);
    slider.setValue (0.0, juce::dontSendNotification);
    slider.setColour (juce::Slider::backgroundColourId, juce::Colour (0xff080808));
    slider.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xff606060));
    slider.setColour (juce::Slider::trackColourId, juce::Colour (0xff38bdc5));
    slider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xff999999));
    slider.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0xff303030));
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0xffc0c0c0));
}

// Builds a look with a modulation source assigned. The lambda captures depth and polarity by value
// because it is called long after this function has returned.
SliderLook source (const char* caption, double depth, bool bipolar, bool hovered = false)
{
    return { caption,
             [depth, bipolar] (juce::Slider& s) {
                 s.setValue (depth, juce::dontSendNotification);
                 s.getProperties().set ("modsrc", "3");
                 s.getProperties().set ("polindex", bipolar ? 1 : 0);
             },
             hovered };
}

void addDepthKnobs (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_ModKnob> knob;
    // The "no source" looks leave modsrc unset, which is a different case from "uni 0", where a
    // source is assigned but its depth is zero. "indicator" sets a source and leaves the depth at
    // the fixture's 0 and polindex unset.
    const std::vector<SliderLook> looks {
        { "no source", [] (juce::Slider&) {} },
        { "no source hover", [] (juce::Slider&) {}, true },
        { "no source disabled", [] (juce::Slider& s) { s.setEnabled (false); } },
        source ("uni +1", 1.0, false),
        source ("uni +0.5", 0.5, false),
        source ("uni 0", 0.0, false),
        source ("uni -0.5", -0.5, false),
        source ("uni -1", -1.0, false),
        source ("bi +0.7", 0.7, true),
        source ("bi -0.7", -0.7, true),
        source ("bi +1 hover", 1.0, true, true),
        { "indicator", [] (juce::Slider& s) { s.getProperties().set ("modsrc", "3"); s.getProperties().set ("indicator", 1); } },
    };
    addSliderLooks (sheet, *knob, "ModKnob", depthKnobFixture, { { 24, 24 }, { 60, 60 } }, looks);
}

const GallerySection::Registration registrations[] = {
    GallerySection::Registration ({ "styles-knob", "NqCLAF_Knob (value knob, name \"12\")", 11, addValueKnobs }),
    GallerySection::Registration ({ "styles-seq1knob", "NqCLAF_Seq1Knob", 11, addSeq1Knobs }),
    GallerySection::Registration ({ "styles-modknob", "NqCLAF_ModKnob (modulation slot depth, source 3)", 12, addDepthKnobs }),
};
} // namespace

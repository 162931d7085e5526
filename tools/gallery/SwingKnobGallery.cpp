// Gallery sheet of the swing knob style on the bottom panel's "Swing", "OCT" and "TP" knobs, set
// up as the swing and octave/transpose panels set them.
#include "SliderGalleryLooks.h"

#include "gui/foundation/ColourShading.h"
#include "gui/styles/SwingKnobStyle.h"

namespace
{
// Range and step of one knob. An interval of 0 leaves a JUCE slider continuous, while 1 snaps it
// to whole numbers: OCT then has five positions, from -2 to 2.
struct GlobalKnob
{
    const char* name;
    double minimum, maximum, interval;
};

// Each range used here is symmetrical around 0 and a new slider starts at 0, so a knob stands at
// its centre until a look moves it.
void globalKnobFixture (juce::Slider& slider, const GlobalKnob& knob)
{
    slider.setName (knob.name);
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    // JUCE measures these angles clockwise from the top. The sweep runs from 225 to 495 degrees,
    // so its middle, 360, points straight up. On the -1 to 1 range, 0.25 lies 0.625 of the way
    // along, at 33.75 degrees to the right of the top.
    slider.setRotaryParameters (1.25f * juce::MathConstants<float>::pi, 2.75f * juce::MathConstants<float>::pi, true);
    slider.setRange (knob.minimum, knob.maximum, knob.interval);
    // Properties are looked up by text, so the compiler can't catch a misspelt key.
    slider.getProperties().set ("iscenter", true);
    slider.getProperties().set ("fontface", "Medium");
    slider.getProperties().set ("fontsize", 1.5);
    slider.setColour (juce::Slider::backgroundColourId, juce::Colour (0xff27282c));
    slider.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xff000000));
    slider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffc0c0c0));
    slider.setColour (juce::Slider::thumbColourId, nq::lightenChannels (juce::Colour (0xffeed202), 0.6666667));
}

void addSwingKnobs (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_SwingKnob> style;

    // The lambda captures the knob by value, so it owns its copy and doesn't refer to the loop
    // variable.
    for (const auto& knob : { GlobalKnob { "Swing", -1.0, 1.0, 0.0 }, GlobalKnob { "OCT", -2.0, 2.0, 1.0 },
                              GlobalKnob { "TP", -12.0, 12.0, 1.0 } })
        addSliderLooks (sheet, *style, knob.name, [knob] (juce::Slider& s) { globalKnobFixture (s, knob); },
                        { { 40, 56 }, { 90, 120 } }, standardSliderLooks());

    // Two extra values on the continuous range. With no interval, 0.004 is kept as it is, just off
    // the centre; a step of 1 would have snapped it to 0.
    addSliderLooks (sheet, *style, "Swing value",
                    [] (juce::Slider& s) { globalKnobFixture (s, { "Swing", -1.0, 1.0, 0.0 }); }, { { 90, 120 } },
                    { { "0.25", [] (juce::Slider& s) { s.setValue (0.25, juce::dontSendNotification); } },
                      { "0.004", [] (juce::Slider& s) { s.setValue (0.004, juce::dontSendNotification); } } });
}

const GallerySection::Registration registration (
    { "styles-swingknob", "NqCLAF_SwingKnob (Swing, OCT, TP)", 8, addSwingKnobs });
} // namespace

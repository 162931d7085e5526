// Gallery sheets of the flat knobs: the step pitch knob and the modulator editor's knobs, set up
// as the pitch step unit and the LFO panel set them.
#include "SliderGalleryLooks.h"

#include "gui/foundation/StyledSliderSetup.h"
#include "gui/styles/FlatKnobStyles.h"

namespace
{
// Both sizes have the same 5:6 shape, so a difference between the small and the large knob comes
// from scale alone.
const std::vector<juce::Point<int>> knobSizes { { 30, 36 }, { 80, 96 } };

// Shared base of both fixtures. The colours and font properties are set after setupStyledSlider,
// so they are the final values whatever that call assigns.
void flatKnobBase (juce::Slider& slider, const juce::String& name, juce::Colour accent, juce::Colour outline)
{
    juce::Component parent;
    setupStyledSlider (parent, slider, nullptr, name, {});
    // The slider belongs to the caller and outlives the local parent, so it is taken out again and
    // leaves here without a parent.
    parent.removeChildComponent (&slider);
    slider.setColour (juce::Slider::backgroundColourId, juce::Colour (0xff080808));
    slider.setColour (juce::Slider::thumbColourId, accent);
    slider.setColour (juce::Slider::rotarySliderOutlineColourId, outline);
    slider.getProperties().set ("fontface", "SemiBold");
    slider.getProperties().set ("fontsize", 1.5);
}

void stepPitchFixture (juce::Slider& slider)
{
    const juce::Colour unit (0xff38bdc5);
    // The cast picks the 8-bit overload of withAlpha; a plain int would be ambiguous with the
    // float one. 0x80 is 128 of 255, about half opacity, giving 0x8038bdc5.
    flatKnobBase (slider, "7", unit, unit.withAlpha ((juce::uint8) 0x80));
    slider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffc3c3c3));
}

void lfoFixture (juce::Slider& slider, const juce::String& name)
{
    const juce::Colour accent (0xff38bdc5);
    flatKnobBase (slider, name, accent, accent);
    slider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffa0a0a0));
}

std::vector<SliderLook> flatKnobLooks()
{
    auto looks = standardSliderLooks();
    // 0.7 lies 0.2 above the midpoint, so this look cannot be mistaken for a knob resting at its
    // centre.
    looks.push_back ({ "iscenter", [] (juce::Slider& s) { setProportion (s, 0.7); s.getProperties().set ("iscenter", 1); } });
    looks.push_back ({ "iscenter disabled", [] (juce::Slider& s) {
                          setProportion (s, 0.7);
                          s.getProperties().set ("iscenter", 1);
                          s.setEnabled (false);
                      } });
    return looks;
}

void addStepPitchKnobs (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_FlatKnob> knob;
    addSliderLooks (sheet, *knob, "FlatKnob", stepPitchFixture, knobSizes, flatKnobLooks());
    // The name is replaced after the fixture has run, because the fixture itself names the slider
    // "7".
    addSliderLooks (sheet, *knob, "FlatKnob name 40", [] (juce::Slider& s) { stepPitchFixture (s); s.setName ("40"); },
                    { { 30, 36 } }, { { "-> 32", [] (juce::Slider& s) { setProportion (s, 0.2); } } });
}

void addLfoKnobs (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_ModFlatKnob> knob;
    addSliderLooks (sheet, *knob, "Rate", [] (juce::Slider& s) { lfoFixture (s, "Rate"); }, knobSizes, flatKnobLooks());
    // The fixture sets iscenter for the whole group, so the looks just place the value at both
    // ends and at the midpoint instead of reusing flatKnobLooks.
    addSliderLooks (sheet, *knob, "Offset",
                    [] (juce::Slider& s) {
                        lfoFixture (s, "Offset");
                        s.getProperties().set ("iscenter", 1);
                    },
                    { { 30, 36 }, { 80, 96 } },
                    { { "min", [] (juce::Slider& s) { setProportion (s, 0.0); } },
                      { "centre", [] (juce::Slider& s) { setProportion (s, 0.5); } },
                      { "max hover", [] (juce::Slider& s) { setProportion (s, 1.0); }, true } });
    addSliderLooks (sheet, *knob, "Level defaults",
                    [] (juce::Slider& s) {
                        lfoFixture (s, "Level");
                        // flatKnobBase has set both font properties, so they are removed after
                        // lfoFixture. The style then has to draw with its own defaults, which the
                        // caption names.
                        s.getProperties().remove ("fontface");
                        s.getProperties().remove ("fontsize");
                    },
                    { { 80, 96 } }, { { "(Medium 0.99)", [] (juce::Slider& s) { setProportion (s, 0.6); } } });
}

const GallerySection::Registration registrations[] = {
    GallerySection::Registration ({ "styles-flatknob", "NqCLAF_FlatKnob (step pitch knob, step \"7\")", 10, addStepPitchKnobs }),
    GallerySection::Registration ({ "styles-modflatknob", "NqCLAF_ModFlatKnob (LFO panel knobs)", 10, addLfoKnobs }),
};
} // namespace

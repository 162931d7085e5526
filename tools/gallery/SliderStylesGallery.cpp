// Gallery sheet of the slider styles: the relative-pitch step sliders, the randomise range, the
// probability level bar and the invisible transpose box.
#include "SliderGalleryLooks.h"

#include "gui/styles/SliderStyles.h"

namespace
{
// Draws the step sliders, the randomise range, the level bar and the transpose box through
// addSliderLooks, pairing each style with a fixture and a list of looks. This helper sets the
// vertical style, range and colours that the relative pitch and level fixtures build on. The
// relative sliders use the standard looks plus a few of their own. The other styles need no
// modulated look, so they share a shorter list or, for the transpose box, a single cell.
void verticalSliderBase (juce::Slider& slider, double minimum, double maximum, double interval)
{
    slider.setSliderStyle (juce::Slider::LinearVertical);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    slider.setRange (minimum, maximum, interval);
    slider.setColour (juce::Slider::backgroundColourId, juce::Colour (0xff080808));
    slider.setColour (juce::Slider::thumbColourId, juce::Colour (0xff38bdc5));
    slider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffc3c3c3));
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0xff555555));
    slider.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xff606060));
}

void relativePitchFixture (juce::Slider& slider)
{
    // The interval of 0 lets fractional values through, which the "-2.5 -> -3 st" look needs: the
    // slider keeps -2.5, so any rounding in the picture is done by the style.
    verticalSliderBase (slider, -12.0, 12.0, 0.0);
    slider.setName ("7");
}

void addRelativeSliders (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_CenterRelSlider> centreRel;
    const juce::SharedResourcePointer<NqCLAF_RelSlider> rel;
    const std::vector<juce::Point<int>> sizes { { 24, 60 }, { 50, 140 } };

    addSliderLooks (sheet, *centreRel, "CenterRel", relativePitchFixture, sizes, standardSliderLooks());
    // Checks the style at almost no height. The look sets only the modulation, so the value stays
    // at the slider's initial 0, the centre of the range.
    addSliderLooks (sheet, *centreRel, "CenterRel", relativePitchFixture, { { 24, 2 } },
                    { { "height 2 (no thumb)", [] (juce::Slider& s) { writeModulation (s, 1.0); } } });
    addSliderLooks (sheet, *rel, "Rel", relativePitchFixture, sizes, standardSliderLooks());
    // Values are set directly in semitones here, not as proportions, because these cells are about
    // the number shown. One size is enough for that, and the larger one is used.
    addSliderLooks (sheet, *rel, "Rel", relativePitchFixture, { { 50, 140 } },
                    { { "+3 st", [] (juce::Slider& s) { s.setValue (3.0, juce::dontSendNotification); } },
                      { "-2.5 -> -3 st", [] (juce::Slider& s) { s.setValue (-2.5, juce::dontSendNotification); } } });
}

void addOtherSliders (nqrender::ContactSheet& sheet, nqrender::ScopedBaseStyle&)
{
    const juce::SharedResourcePointer<NqCLAF_RndRngSlider> range;
    const juce::SharedResourcePointer<NqCLAF_MSlider> level;
    const juce::SharedResourcePointer<NqCLAF_TranspBox> transparent;

    // Captures nothing, so it can be passed wherever addSliderLooks expects a fixture. It serves
    // both the randomise range and the transpose box.
    const auto rangeFixture = [] (juce::Slider& s) {
        s.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        s.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
        s.setRange (0.0, 1.0, 0.0);
        s.setColour (juce::Slider::backgroundColourId, juce::Colour (0xff080808));
        s.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0xff303030));
        s.setColour (juce::Slider::trackColourId, juce::Colour (0xff38bdc5));
    };
    // Used for the range and the level styles alike. Both fixtures span 0 to 1 without skew, so a
    // proportion of 0.5 is also the value 0.5.
    const auto rangeLooks = std::vector<SliderLook> {
        { "0", [] (juce::Slider& s) { setProportion (s, 0.0); } },
        { "0.5", [] (juce::Slider& s) { setProportion (s, 0.5); } },
        { "1", [] (juce::Slider& s) { setProportion (s, 1.0); } },
        { "hover", [] (juce::Slider& s) { setProportion (s, 0.5); }, true },
        { "disabled", [] (juce::Slider& s) { setProportion (s, 0.5); s.setEnabled (false); } },
    };
    addSliderLooks (sheet, *range, "RndRng", rangeFixture, { { 40, 10 }, { 120, 24 } }, rangeLooks);

    const auto levelFixture = [] (juce::Slider& s) {
        // The base has to run first because it sets an opaque background colour, which is replaced
        // below by white at an alpha of 0x20. The opaque colour goes to the style separately, as
        // the bgcolor property.
        verticalSliderBase (s, 0.0, 1.0, 0.0);
        s.getProperties().set ("bgcolor", "ff202020");
        s.setColour (juce::Slider::backgroundColourId, juce::Colour (0x20ffffff));
        s.setColour (juce::Slider::trackColourId, juce::Colour (0xff38bdc5));
    };
    addSliderLooks (sheet, *level, "MSlider", levelFixture, { { 12, 50 }, { 30, 120 } }, rangeLooks);
    // The look's caption is empty because the prefix already says what to expect: a cell that
    // shows nothing but the background behind the slider.
    addSliderLooks (sheet, *transparent, "TranspBox (draws nothing)", rangeFixture, { { 40, 20 } },
                    { { "", [] (juce::Slider& s) { setProportion (s, 0.5); } } });
}

// The third value of each entry equals the length of the main look list on its sheet: eight
// standard looks and five range looks.
const GallerySection::Registration registrations[] = {
    GallerySection::Registration ({ "styles-relsliders", "NqCLAF_CenterRelSlider and NqCLAF_RelSlider (step \"7\", -12..12)", 8,
                                    addRelativeSliders }),
    GallerySection::Registration ({ "styles-othersliders", "NqCLAF_RndRngSlider, NqCLAF_MSlider, NqCLAF_TranspBox", 5,
                                    addOtherSliders }),
};
} // namespace

// The slider styles' stated drawing, checked on rendered pixels: depth lines of the relative-pitch
// slider, its guard against an empty slider area, the semitone text of the SEQ1 slider, the range
// bar, disabled states and step glyphs.
#include "StyleRenderSupport.h"

#include "gui/foundation/FittedText.h"
#include "gui/styles/SliderStyles.h"

namespace
{
using namespace styletest;

const juce::Colour red (0xffff0000);

// The pixel colour of a depth line in "ffff0000", drawn at alpha 230 over the background.
juce::Colour depthLineColour()
{
    return background.overlaidWith (red.withAlpha ((juce::uint8) 230));
}

// The vertical centre of the thumb bar, found in the slider's middle column.
float thumbCentreY (const juce::Image& image)
{
    const auto x = image.getWidth() / 2;
    float sum = 0.0f;
    int count = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        if (coloursNear (image.getPixelAt (x, y), thumb, 2))
        {
            sum += (float) y + 0.5f;
            ++count;
        }

    return count > 0 ? sum / (float) count : -1.0f;
}

bool columnHasColour (const juce::Image& image, int x, juce::Colour colour, int tolerance = 6)
{
    for (int y = 0; y < image.getHeight(); ++y)
        if (coloursNear (image.getPixelAt (x, y), colour, tolerance))
            return true;

    return false;
}

bool imageHasColour (const juce::Image& image, juce::Colour colour, int tolerance = 6)
{
    for (int x = 0; x < image.getWidth(); ++x)
        if (columnHasColour (image, x, colour, tolerance))
            return true;

    return false;
}

//==============================================================================
// A 40 x 122 slider: inner height H = 120, so a depth of 0.5 is a 60-pixel line; slot 1's line
// runs at x = 0.085 x 38.
struct DepthLineCase
{
    const char* description;
    double depth;
    int mode;
    bool above, below;     // line 25 pixels above / below the thumb's centre
    bool farAbove, farBelow;  // 35 pixels away
};

class CenterRelDepthLines : public GuiTest, public ::testing::WithParamInterface<DepthLineCase> {};

TEST_P (CenterRelDepthLines, LineRunsFromTheThumbAsItsFormSays)
{
    const auto& c = GetParam();
    const juce::SharedResourcePointer<NqCLAF_CenterRelSlider> style;

    juce::Slider slider;
    setUpVerticalSlider (slider);
    slider.setValue (0.0, juce::dontSendNotification);
    slider.getProperties().set ("Mod1", c.depth);
    slider.getProperties().set ("polindex1", c.mode);
    slider.getProperties().set ("mod1trkcolor", "ffff0000");
    const auto image = render (*style, slider, 40, 122);

    const auto yc = thumbCentreY (image);
    ASSERT_GT (yc, 30.0f);
    const auto lineAt = [&] (float dy) { return coloursNear (pixelAt (image, { 3.2f, yc + dy }), depthLineColour(), 3); };

    EXPECT_EQ (lineAt (-25.0f), c.above) << c.description;
    EXPECT_EQ (lineAt (25.0f), c.below) << c.description;
    EXPECT_EQ (lineAt (-35.0f), c.farAbove) << c.description;
    EXPECT_EQ (lineAt (35.0f), c.farBelow) << c.description;

    if (! (c.above || c.below))
    {
        EXPECT_FALSE (columnHasColour (image, 3, depthLineColour())) << c.description;
    }
}

INSTANTIATE_TEST_SUITE_P (
    SliderStyles, CenterRelDepthLines,
    ::testing::Values (DepthLineCase { "one-sided up", 0.5, 0, true, false, true, false },
                       DepthLineCase { "one-sided negative down", -0.5, 0, false, true, false, true },
                       DepthLineCase { "two-sided half each way", 0.5, 1, true, true, false, false },
                       DepthLineCase { "form 2 draws nothing", 0.5, 2, false, false, false, false },
                       DepthLineCase { "zero depth draws nothing", 0.0, 1, false, false, false, false }),
    CaseNameFromDescription());

// The thumb's place divides by the slider area's height: with none there is no thumb and no line,
// and nothing undefined reaches the drawing.
TEST_F (GuiTest, CenterRelSliderWithoutSliderAreaHeightDrawsNoThumbOrDepthLines)
{
    const juce::SharedResourcePointer<NqCLAF_CenterRelSlider> style;

    for (const int areaHeight : { 40, 0, -4 })
    {
        juce::Slider slider;
        setUpVerticalSlider (slider);
        slider.setBounds (0, 0, 60, 60);
        slider.getProperties().set ("Mod1", 0.5);
        slider.getProperties().set ("mod1trkcolor", "ffff0000");

        const auto image = nqrender::renderDrawing (60, 60, [&] (juce::Graphics& g) {
            style->drawLinearSlider (g, 0, 10, 60, areaHeight, 20.0f, 0.0f, 0.0f, juce::Slider::LinearVertical, slider);
        });

        const bool hasArea = areaHeight > 0;
        EXPECT_EQ (imageHasColour (image, thumb, 2), hasArea) << "area height " << areaHeight;
        EXPECT_EQ (imageHasColour (image, depthLineColour(), 3), hasArea) << "area height " << areaHeight;
    }
}

//==============================================================================
// The SEQ1 slider's value box shows the value rounded down in semitones.
struct SemitoneCase
{
    const char* description;
    double value;
    const char* expected;
};

class RelSliderText : public GuiTest, public ::testing::WithParamInterface<SemitoneCase> {};

TEST_P (RelSliderText, ValueBoxShowsSemitones)
{
    const auto& c = GetParam();
    EXPECT_EQ (NqCLAF_RelSlider::valueText (c.value), juce::String (c.expected));

    const juce::SharedResourcePointer<NqCLAF_RelSlider> style;
    juce::Slider slider;
    setUpVerticalSlider (slider);
    slider.setValue (c.value, juce::dontSendNotification);
    const auto image = render (*style, slider, 50, 140);

    // The box (0.65 x 50 by 0.23 x 140) centred on the thumb point, filled with the thumb colour
    // and carrying the text in black.
    const juce::Point<float> thumbPoint (25.0f, (float) slider.getPositionOfValue (c.value));
    const auto box = juce::Rectangle<float> (32.5f, 32.2f).withCentre (thumbPoint);
    const auto expected = nqrender::renderDrawing (50, 140, [&] (juce::Graphics& g) {
        g.fillAll (thumb);
        nq::drawFittedTextLine (g, c.expected, "Regular", box, 0.4f, juce::Colour (0xff000000), juce::Justification::centred);
    });
    EXPECT_TRUE (sameInside (image, expected, box.reduced (2.0f).getSmallestIntegerContainer().reduced (1)))
        << c.description;
}

INSTANTIATE_TEST_SUITE_P (SliderStyles, RelSliderText,
                          ::testing::Values (SemitoneCase { "plus three", 3.0, "+3 st" },
                                             SemitoneCase { "zero has no sign", 0.0, "0 st" },
                                             SemitoneCase { "minus five", -5.0, "-5 st" },
                                             SemitoneCase { "minus two and a half rounds down", -2.5, "-3 st" }),
                          CaseNameFromDescription());

//==============================================================================
// Step glyphs of the two relative sliders: "0", "" or no number show 1, "40" shows 32.
struct SliderGlyphCase
{
    const char* description;
    bool centreRel;
    const char* name;
    const char* sameAs;
    const char* differentFrom;
};

class SliderStepGlyphs : public GuiTest, public ::testing::WithParamInterface<SliderGlyphCase>
{
protected:
    juce::SharedResourcePointer<NqCLAF_CenterRelSlider> centreRel;
    juce::SharedResourcePointer<NqCLAF_RelSlider> rel;

    juce::Image renderNamed (const juce::String& name)
    {
        juce::Slider slider;
        setUpVerticalSlider (slider, name);
        slider.setValue (-6.0, juce::dontSendNotification);
        return render (GetParam().centreRel ? static_cast<juce::LookAndFeel&> (*centreRel) : *rel, slider, 40, 120);
    }
};

TEST_P (SliderStepGlyphs, NameSelectsAClampedGlyph)
{
    const auto& c = GetParam();
    const auto image = renderNamed (c.name);
    EXPECT_TRUE (sameImage (image, renderNamed (c.sameAs))) << c.description;
    EXPECT_FALSE (sameImage (image, renderNamed (c.differentFrom))) << c.description;
}

INSTANTIATE_TEST_SUITE_P (
    SliderStyles, SliderStepGlyphs,
    ::testing::Values (SliderGlyphCase { "CenterRel 40 shows 32", true, "40", "32", "31" },
                       SliderGlyphCase { "CenterRel empty shows 1", true, "", "1", "7" },
                       SliderGlyphCase { "Rel 0 shows 1", false, "0", "1", "7" },
                       SliderGlyphCase { "Rel no number shows 1", false, "Pitch", "1", "7" }),
    CaseNameFromDescription());

//==============================================================================
// The range slider fills its box from the left by the value; disabled it shows only the dimmed box.
TEST_F (GuiTest, RangeSliderFillsItsBoxByTheValue)
{
    const juce::SharedResourcePointer<NqCLAF_RndRngSlider> style;
    const juce::Colour box (0xff303030), track (0xff38bdc5);

    for (const auto& sample : { std::tuple { 0.0, true, false, false }, { 0.5, true, true, false },
                                { 1.0, true, true, true }, { 1.0, false, false, false } })
    {
        // Plain copies: C++17 lambdas (expectAt below) cannot capture structured bindings.
        const auto value = std::get<0> (sample);
        const auto enabled = std::get<1> (sample);
        const auto quarterFilled = std::get<2> (sample);
        const auto threeQuartersFilled = std::get<3> (sample);
        juce::Slider slider;
        setUpKnob (slider);
        slider.setValue (value, juce::dontSendNotification);
        slider.setEnabled (enabled);
        slider.setColour (juce::Slider::textBoxBackgroundColourId, box);
        slider.setColour (juce::Slider::trackColourId, track);
        const auto image = render (*style, slider, 101, 21);

        const auto expectAt = [&] (int x, bool filled) {
            const auto expected = filled ? track : enabled ? box : background.overlaidWith (box.withAlpha (0.4f));
            EXPECT_TRUE (coloursNear (image.getPixelAt (x, 10), expected, 2)) << "value " << value << " at x " << x;
        };
        expectAt (25, quarterFilled);
        expectAt (75, threeQuartersFilled);
    }
}

// Disabled sliders stop after their background parts: no thumb, value box, bar or glyph.
TEST_F (GuiTest, DisabledSlidersShowOnlyTheirBackgroundParts)
{
    const juce::SharedResourcePointer<NqCLAF_CenterRelSlider> centreRel;
    const juce::SharedResourcePointer<NqCLAF_RelSlider> rel;
    const juce::SharedResourcePointer<NqCLAF_MSlider> level;

    for (juce::LookAndFeel* style : { static_cast<juce::LookAndFeel*> (&*centreRel), static_cast<juce::LookAndFeel*> (&*rel),
                                      static_cast<juce::LookAndFeel*> (&*level) })
    {
        juce::Slider slider;
        setUpVerticalSlider (slider, "7");
        slider.setColour (juce::Slider::trackColourId, red);
        slider.setValue (3.0, juce::dontSendNotification);
        slider.setEnabled (false);
        const auto image = render (*style, slider, 40, 120);

        EXPECT_FALSE (imageHasColour (image, thumb, 4));
        EXPECT_FALSE (imageHasColour (image, text, 4));
        EXPECT_FALSE (imageHasColour (image, red, 4));
    }
}

TEST_F (GuiTest, TransparentBoxLeavesEveryPixelAsItWas)
{
    const juce::SharedResourcePointer<NqCLAF_TranspBox> style;
    juce::Slider slider;
    setUpKnob (slider);
    EXPECT_TRUE (isFullyTransparent (render (*style, slider, 30, 20)));
}
} // namespace

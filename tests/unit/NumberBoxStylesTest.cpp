// Number boxes on rendered pixels: where the texts go and what they say, the value bar's extent,
// and the channel boxes' glyphs.
#include "StyleRenderSupport.h"

#include "gui/foundation/FittedText.h"
#include "gui/foundation/HoverState.h"
#include "gui/styles/NumberBoxStyles.h"

#include <optional>

namespace
{
// The expected text areas and bar columns further down are worked out for this size; changing it
// means recalculating them.
constexpr int boxWidth = 60, boxHeight = 20;
// Black, white and pure red lie far enough apart for the bar tests to classify a pixel by simple
// channel limits.
const juce::Colour background (0xff000000);
const juce::Colour textColour (0xffffffff);
const juce::Colour trackColour (0xffff0000);

enum class BoxStyle
{
    center,
    seq1
};

// The two bar-drawing styles, held for one test.
class NumberBoxTest : public GuiTest
{
protected:
    juce::LookAndFeel& sharedStyle (BoxStyle style)
    {
        // The two styles are different classes, and a conditional expression needs one common
        // type, hence the casts to the base reference. The result is valid as long as the fixture
        // holds its shared pointers.
        return style == BoxStyle::center ? (juce::LookAndFeel&) center.get() : (juce::LookAndFeel&) seq1.get();
    }

private:
    juce::SharedResourcePointer<NqCLAF_CenterNumbBox> center;
    juce::SharedResourcePointer<NqCLAF_Seq1NumbBox> seq1;
};

// A number box as the panels make one; every colour but the ones under test is transparent.
void setUpBox (juce::Slider& slider, double minimum, double maximum, double value)
{
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    // Without a text box the slider has no child label, so the text in the image can only come
    // from the style's own drawing.
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    // The range has to come before the value: setValue clamps to the range in force, and a new
    // slider's default range would cut a value such as 127.
    slider.setRange (minimum, maximum);
    slider.setValue (value, juce::dontSendNotification);
    slider.setColour (juce::Slider::backgroundColourId, background);
    // Text box fill and outline are made invisible so that an expected image needs no more than
    // the background and the item under test.
    slider.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colours::transparentBlack);
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    slider.setColour (juce::Slider::trackColourId, trackColour);
    slider.setColour (juce::Slider::textBoxTextColourId, textColour);
}

// ---- texts ----------------------------------------------------------------------------------------

struct ExpectedText
{
    const char* text;
    juce::Rectangle<float> area;
    juce::Justification justification;
};

struct TextCase
{
    const char* description;
    BoxStyle style;
    const char* name;
    // Runs on the slider after setUpBox and before rendering, so it can replace the text function
    // or set decimals and suffix.
    std::function<void (juce::Slider&)> valueText;  // how the widget turns its value into text
    std::vector<ExpectedText> expected;
    // Handed to the renderer with the slider. Left empty, the case tests the style's default font
    // size and face.
    juce::NamedValueSet properties {};
};

// GoogleTest finds this overload by argument type and prints the description in its messages
// instead of the raw bytes of the struct.
void PrintTo (const TextCase& c, std::ostream* os) { *os << c.description; }

const auto left = juce::Justification::centredLeft;
const auto right = juce::Justification::centredRight;
const auto centred = juce::Justification::centred;

void velocityText (juce::Slider& s)
{
    // At the tests' value of 0.75 this is 95.25, rounded to "vel 95".
    s.textFromValueFunction = [] (double v) { return "vel " + juce::String (juce::roundToInt (v * 127.0)); };
}

void semitoneText (juce::Slider& s)
{
    s.setNumDecimalPlacesToDisplay (2);
    s.setTextValueSuffix (" st");
}

class NumberBoxText : public NumberBoxTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P (NumberBoxText, DrawsTheSlidersOwnTextInPlace)
{
    const auto& c = GetParam();
    juce::Slider slider;
    setUpBox (slider, 0.0, 1.0, 0.75);
    slider.setName (c.name);
    c.valueText (slider);

    // The name is set on the slider itself, and a style that finds one draws it beside the value;
    // an empty name leaves the value alone in the centre.
    const auto image = nqrender::renderWithStyle (slider, sharedStyle (c.style), boxWidth, boxHeight, c.properties);

    // The fallbacks 0.6 and "Medium" state the defaults the style must use when a property is
    // absent. A property may also arrive as text: "0.8" is converted to a number here.
    const auto fontSize = (float) (double) c.properties.getWithDefault ("fontsize", 0.6);
    const auto face = c.properties.getWithDefault ("fontface", "Medium").toString();
    // The expected image uses the same text helper on a plain background, so the comparison covers
    // wording, area, alignment, size and face without a stored reference picture.
    const auto expected = nqrender::renderDrawing (boxWidth, boxHeight, [&] (juce::Graphics& g) {
        g.fillAll (background);

        for (const auto& t : c.expected)
            nq::drawFittedTextLine (g, t.text, face, t.area, fontSize, textColour, t.justification.getFlags());
    });

    EXPECT_TRUE (sameImage (image, expected));
}

// In a 60 x 20 box the centre box keeps a margin of 6, the SEQ1 box a margin of 3 and the right
// 21 pixels of its 54-wide text area for the value.
INSTANTIATE_TEST_SUITE_P (
    NumberBoxStyles, NumberBoxText,
    ::testing::Values (
        TextCase { "center without name centres the value", BoxStyle::center, "", velocityText,
                   { { "vel 95", { 6, 0, 48, 20 }, centred } } },
        TextCase { "center with name puts name left and value right", BoxStyle::center, "Vel", velocityText,
                   { { "Vel", { 6, 0, 48, 20 }, left }, { "vel 95", { 6, 0, 48, 20 }, right } } },
        TextCase { "center uses decimals and suffix", BoxStyle::center, "", semitoneText,
                   { { "0.75 st", { 6, 0, 48, 20 }, centred } } },
        TextCase { "center reads fontsize and fontface", BoxStyle::center, "P", semitoneText,
                   { { "P", { 6, 0, 48, 20 }, left }, { "0.75 st", { 6, 0, 48, 20 }, right } },
                   { { "fontsize", "0.8" }, { "fontface", "Numb2" } } },
        TextCase { "seq1 without name centres the value", BoxStyle::seq1, "", velocityText,
                   { { "vel 95", { 3, 0, 54, 20 }, centred } } },
        TextCase { "seq1 with name keeps the right forty percent for the value", BoxStyle::seq1, "Rate", semitoneText,
                   { { "Rate", { 3, 0, 32, 20 }, left }, { "0.75 st", { 36, 0, 20.5f, 20 }, right } } }),
    CaseNameFromDescription());

TEST_F (NumberBoxTest, DisabledNumberBoxesDrawNoTextAndNoBar)
{
    for (const auto style : { BoxStyle::center, BoxStyle::seq1 })
    {
        // Name, value 0.75 and barflag would give an enabled box both text and a bar, so a blank
        // image can only be due to the disabled state.
        juce::Slider slider ("Vel");
        setUpBox (slider, 0.0, 1.0, 0.75);
        slider.setEnabled (false);

        const auto image = nqrender::renderWithStyle (slider, sharedStyle (style), boxWidth, boxHeight,
                                                      { { "barflag", 1 } });
        const auto blank = nqrender::renderDrawing (boxWidth, boxHeight, [] (juce::Graphics& g) { g.fillAll (background); });
        EXPECT_TRUE (sameImage (image, blank));
    }
}

// ---- value bar ------------------------------------------------------------------------------------

struct BarCase
{
    const char* description;
    juce::NamedValueSet properties;
    double minimum, maximum, value;
    // Empty means that no bar may appear at all. An end above 1 stands for a bar that would run
    // past the inner width: value 100 on a maxval of 50 gives 2.0.
    std::optional<std::pair<double, double>> proportions;  // bar from .. to, as parts of the inner width
};

struct BarFrameOfStyle
{
    BoxStyle style;
    // The inner width is what remains after the origin's margin on both sides: 60 - 2 * 1 = 58 for
    // the centre box and 60 - 2 * 0.5 = 59 for the SEQ1 box.
    double origin, innerWidth;  // in a 60-wide box
};

void PrintTo (const BarCase& c, std::ostream* os) { *os << c.description; }
void PrintTo (const BarFrameOfStyle& f, std::ostream* os) { *os << (f.style == BoxStyle::center ? "center" : "seq1"); }

constexpr BarFrameOfStyle barFrames[] = { { BoxStyle::center, 1.0, 58.0 }, { BoxStyle::seq1, 0.5, 59.0 } };

class NumberBoxBar : public NumberBoxTest, public ::testing::WithParamInterface<std::tuple<BarFrameOfStyle, BarCase>> {};

// The limits leave some slack for blending, but a pixel half covered by the bar has a red of about
// 127 and counts neither as track nor as background.
bool isTrack (juce::Colour c) { return c.getRed() > 230 && c.getGreen() < 25; }
bool isBackground (juce::Colour c) { return c.getRed() < 10 && c.getGreen() < 10 && c.getBlue() < 10; }

TEST_P (NumberBoxBar, ExtentFollowsValueAndFullScale)
{
    const auto& [frame, c] = GetParam();
    juce::Slider slider;
    setUpBox (slider, c.minimum, c.maximum, c.value);
    // Visible text would cross the sampled row and break up the bar's colour.
    slider.setColour (juce::Slider::textBoxTextColourId, juce::Colours::transparentBlack);

    const auto image = nqrender::renderWithStyle (slider, sharedStyle (frame.style), boxWidth, boxHeight, c.properties);
    const auto row = boxHeight / 2;

    if (! c.proportions.has_value())
    {
        // Every pixel is checked here, not just one row, so a stray sliver anywhere counts. ASSERT
        // stops at the first hit instead of reporting up to 1200 pixels.
        for (int x = 0; x < boxWidth; ++x)
            for (int y = 0; y < boxHeight; ++y)
                ASSERT_TRUE (isBackground (image.getPixelAt (x, y))) << "bar pixel at " << x << ", " << y;
        return;
    }

    // Example for the centre box at 0 to 0.25: the bar runs from 1 to 1 + 58 * 0.25 = 15.5.
    // Columns 2 to 13 must then be track and those from 17 on background.
    const auto from = frame.origin + frame.innerWidth * c.proportions->first;
    const auto to = frame.origin + frame.innerWidth * c.proportions->second;

    for (int x = 0; x < boxWidth; ++x)
    {
        const auto pixel = image.getPixelAt (x, row);

        // A column is judged only if it lies at least one pixel inside or outside an end; those in
        // between may be partly covered and are left unchecked.
        if (x >= from + 1.0 && x + 1 <= to - 1.0)
        {
            EXPECT_TRUE (isTrack (pixel)) << "column " << x << " inside the bar is " << pixel.toString();
        }
        else if (x + 1 <= from - 1.0 || x >= to + 1.0)
        {
            EXPECT_TRUE (isBackground (pixel)) << "column " << x << " outside the bar is " << pixel.toString();
        }
    }

    // Picks the middle of the visible bar for a vertical check. Past maxval the centre box's end
    // is 1 + 58 * 2 = 117; capped at 60 it gives column 30, whereas uncapped it would give column
    // 59, which lies in the margin.
    const auto column = juce::jlimit (0, boxWidth - 1, (int) ((from + juce::jmin (to, (double) boxWidth)) / 2.0));

    // The top and bottom two rows are left out, so the bar's exact vertical edges are not pinned
    // down here.
    for (int y = 2; y < boxHeight - 2; ++y)
        EXPECT_TRUE (isTrack (image.getPixelAt (column, y))) << "row " << y;
}

const juce::NamedValueSet barOn { { "barflag", 1 } };

juce::NamedValueSet withBar (std::initializer_list<juce::NamedValueSet::NamedValue> more)
{
    // Works on a copy, so barOn stays unchanged for the cases that use it directly. A property
    // with the same name is overwritten.
    auto properties = barOn;

    for (const auto& p : more)
        properties.set (p.name, p.value);

    return properties;
}

// Each bar case runs once for every style, so the description alone would produce the same test
// name twice. The style prefix keeps names unique, and the case is repacked because the shared
// name function expects a plain BarCase.
std::string barCaseName (const ::testing::TestParamInfo<std::tuple<BarFrameOfStyle, BarCase>>& info)
{
    const auto& [frame, c] = info.param;
    return std::string (frame.style == BoxStyle::center ? "Center_" : "Seq1_")
         + CaseNameFromDescription() (::testing::TestParamInfo<BarCase> (c, info.index));
}

// Two frames times eighteen cases make 36 tests. Bipolar bars start at the middle, and maxval
// fills one half: 32 of 64 covers half of the right half, so the bar ends at 0.5 + 0.25 = 0.75. In
// the overflow cases 100 / 1e-320 exceeds the largest double and becomes infinite, which must give
// no bar rather than a full one.
INSTANTIATE_TEST_SUITE_P (
    NumberBoxStyles, NumberBoxBar,
    ::testing::Combine (
        ::testing::ValuesIn (barFrames),
        ::testing::Values (
            BarCase { "no barflag, no bar", {}, 0, 127, 64, std::nullopt },
            BarCase { "barflag as text", { { "barflag", "1" } }, 0, 1, 0.5, std::pair { 0.0, 0.5 } },
            BarCase { "at the minimum, no bar", barOn, 0, 127, 0, std::nullopt },
            BarCase { "above the minimum, full scale 1", barOn, 0, 1, 0.25, std::pair { 0.0, 0.25 } },
            BarCase { "half of maxval", withBar ({ { "maxval", 127.0 } }), 0, 127, 63.5, std::pair { 0.0, 0.5 } },
            BarCase { "at maxval", withBar ({ { "maxval", "127" } }), 0, 127, 127, std::pair { 0.0, 1.0 } },
            BarCase { "past maxval runs to the edge", withBar ({ { "maxval", 50.0 } }), 0, 127, 100, std::pair { 0.0, 2.0 } },
            BarCase { "bipolar at zero, no bar", withBar ({ { "bipolar", 1 }, { "maxval", 64.0 } }), -64, 64, 0, std::nullopt },
            BarCase { "bipolar at minus maxval, left half", withBar ({ { "bipolar", 1 }, { "maxval", 64.0 } }), -64, 64, -64,
                      std::pair { 0.0, 0.5 } },
            BarCase { "bipolar at maxval, right half", withBar ({ { "bipolar", 1 }, { "maxval", 64.0 } }), -64, 64, 64,
                      std::pair { 0.5, 1.0 } },
            BarCase { "bipolar at half maxval", withBar ({ { "bipolar", 1 }, { "maxval", 64.0 } }), -64, 64, 32,
                      std::pair { 0.5, 0.75 } },
            BarCase { "maxval zero, no bar", withBar ({ { "maxval", 0.0 } }), 0, 127, 64, std::nullopt },
            BarCase { "maxval negative, no bar", withBar ({ { "maxval", -5.0 } }), 0, 127, 64, std::nullopt },
            BarCase { "maxval nan, no bar", withBar ({ { "maxval", "nan" } }), 0, 127, 64, std::nullopt },
            BarCase { "maxval inf, no bar", withBar ({ { "maxval", "inf" } }), 0, 127, 64, std::nullopt },
            BarCase { "maxval not a number, no bar", withBar ({ { "maxval", "full" } }), 0, 127, 64, std::nullopt },
            BarCase { "ratio overflows, no bar", withBar ({ { "maxval", 1.0e-320 } }), 0, 127, 100, std::nullopt },
            BarCase { "bipolar ratio overflows, no bar", withBar ({ { "bipolar", 1 }, { "maxval", 1.0e-320 } }), -64, 64,
                      -60, std::nullopt })),
    barCaseName);

// ---- channel boxes ---------------------------------------------------------------------------------

struct GlyphCase
{
    double value;
    const char* shown;
};

juce::Image renderChannelBox (juce::LookAndFeel& style, double value, double maximum, bool enabled = true)
{
    juce::Slider slider;
    // The range starts at -10 and the caller picks its top, so values outside the channel numbers
    // reach the style instead of being clamped by the slider.
    setUpBox (slider, -10.0, maximum, value);
    slider.setEnabled (enabled);
    return nqrender::renderWithStyle (slider, style, 40, 20);
}

TEST_F (GuiTest, ChannelBoxGlyphs)
{
    const juce::SharedResourcePointer<NqCLAF_ChNumbBox> style;

    // Fractions are cut, not rounded: 3.9 shows "3" and 0.9 still counts as below channel 1, so it
    // shows "M". Anything above 16 shows "16", even 1e9.
    for (const auto& c : { GlyphCase { -3.0, "M" }, GlyphCase { 0.0, "M" }, GlyphCase { 0.9, "M" }, GlyphCase { 1.0, "1" },
                           GlyphCase { 3.9, "3" }, GlyphCase { 16.0, "16" }, GlyphCase { 17.0, "16" },
                           GlyphCase { 1.0e9, "16" } })
    {
        // The glyph fills the box less a quarter of its height on every side: (5, 5, 30, 10).
        const auto expected = nqrender::renderDrawing (40, 20, [&c] (juce::Graphics& g) {
            g.fillAll (background);
            juce::Path glyph;
            // The 100 x 100 area is only a drawing size: the transform below scales the outline to
            // fit the target with its proportions kept.
            nq::makeFittedTextPath (glyph, c.shown, "Medium", { 0, 0, 100, 100 }, 0.95f, juce::Justification::centred);
            g.setColour (textColour);
            g.fillPath (glyph, glyph.getTransformToScaleToFit ({ 5, 5, 30, 10 }, true, juce::Justification::centred));
        });

        EXPECT_TRUE (sameImage (renderChannelBox (style.get(), c.value, 1.0e9), expected)) << c.value;
    }

    // Channel 5 would show a glyph if the box were enabled.
    const auto disabled = renderChannelBox (style.get(), 5.0, 16.0, false);
    const auto blank = nqrender::renderDrawing (40, 20, [] (juce::Graphics& g) { g.fillAll (background); });
    EXPECT_TRUE (sameImage (disabled, blank)) << "a disabled channel box shows no glyph";
}

TEST_F (GuiTest, MasterChannelBoxNumbers)
{
    const juce::SharedResourcePointer<NqCLAF_GMidiChBox> style;

    // Values are cut to whole numbers as in the other channel box, but everything below 1 is held
    // to "1" instead of showing a letter.
    for (const auto& c : { GlyphCase { -5.0, "1" }, GlyphCase { 0.0, "1" }, GlyphCase { 1.0, "1" },
                           GlyphCase { 9.99, "9" }, GlyphCase { 16.0, "16" }, GlyphCase { 17.0, "16" },
                           GlyphCase { 250.0, "16" } })
    {
        const auto expected = nqrender::renderDrawing (40, 20, [&c] (juce::Graphics& g) {
            g.fillAll (background);
            nq::drawFittedTextLine (g, c.shown, "Medium", { 0, 0, 40, 20 }, 0.6f, textColour, juce::Justification::centred);
        });

        // One expected image serves both states, because this box keeps its number while disabled.
        for (const bool enabled : { true, false })
            EXPECT_TRUE (sameImage (renderChannelBox (style.get(), c.value, 300.0, enabled), expected))
                << c.value << (enabled ? " enabled" : " disabled");
    }
}

TEST_F (GuiTest, MasterChannelBoxFrameBrightensOnlyWhileEnabledAndHot)
{
    const juce::SharedResourcePointer<NqCLAF_GMidiChBox> style;
    const juce::Colour outline (0xff555555);

    // Only the enabled and hot combination lifts the grey, from 0x55 to 0x85 in each channel. A
    // disabled box under the mouse must keep the plain outline.
    for (const auto& [enabled, hot, expected] : { std::tuple { true, false, 0xff555555u }, { true, true, 0xff858585u },
                                                  { false, true, 0xff555555u }, { false, false, 0xff555555u } })
    {
        juce::Slider slider;
        setUpBox (slider, 0.0, 16.0, 1.0);
        // Has to follow setUpBox, which makes the outline transparent.
        slider.setColour (juce::Slider::textBoxOutlineColourId, outline);
        slider.setEnabled (enabled);

        // The optional creates the forced hover just for the hot cases and keeps it until the end
        // of the pass, past the rendering. Being declared after the slider, it is destroyed before
        // it.
        std::optional<nq::ScopedForcedHover> hover;
        if (hot)
            hover.emplace (slider);

        const auto image = nqrender::renderWithStyle (slider, style.get(), 40, 20);
        // Samples the middle of the top edge here and of the left edge below, well away from the
        // corners.
        EXPECT_TRUE (coloursNear (image.getPixelAt (20, 0), juce::Colour (expected)))
            << (enabled ? "enabled" : "disabled") << (hot ? ", hot" : "");
        EXPECT_TRUE (coloursNear (image.getPixelAt (0, 10), juce::Colour (expected)));
    }
}
} // namespace

// The knob styles' stated geometry and colours, checked on rendered pixels: pointer angles, depth
// arcs, the 40 x 40 knob, placement in wide and tall sliders, centre marks and signs, step glyphs
// and the radius caches.
#include "StyleRenderSupport.h"

#include "gui/foundation/FittedText.h"
#include "gui/foundation/HoverState.h"
#include "gui/styles/FlatKnobStyles.h"
#include "gui/styles/RotaryKnobStyles.h"
#include "gui/styles/SwingKnobStyle.h"

namespace
{
using namespace styletest;

// Lets the constant case tables name a style without holding one; the style objects are looked up
// through KnobStyles while a test runs.
enum class Kind
{
    knob,
    seq1Knob,
    flatKnob,
    modFlatKnob,
    swingKnob
};

// Holds a reference to each shared style, so they stay alive, caches included, for as long as the
// fixture that owns this struct.
struct KnobStyles
{
    juce::SharedResourcePointer<NqCLAF_Knob> knob;
    juce::SharedResourcePointer<NqCLAF_Seq1Knob> seq1Knob;
    juce::SharedResourcePointer<NqCLAF_FlatKnob> flatKnob;
    juce::SharedResourcePointer<NqCLAF_ModFlatKnob> modFlatKnob;
    juce::SharedResourcePointer<NqCLAF_SwingKnob> swingKnob;

    juce::LookAndFeel& get (Kind kind)
    {
        switch (kind)
        {
            case Kind::knob:        return *knob;
            case Kind::seq1Knob:    return *seq1Knob;
            case Kind::flatKnob:    return *flatKnob;
            case Kind::modFlatKnob: return *modFlatKnob;
            case Kind::swingKnob:   return *swingKnob;
        }

        // Reached only by a value outside the enumerators; it gives every path a return.
        return *knob;
    }
};

// Where each style puts a 100 x 100 knob, worked out from its stated formulas.
struct KnobCase
{
    const char* description;
    Kind kind;
    juce::Point<float> centre;
    float radius;
    // ARGB, compared with a small tolerance because the pixel has been through rendering.
    juce::uint32 pointerColour;
    float pointerProbe;         // a distance along the pointer, as a fraction of the radius
    // Arc radii as fractions of the knob radius: for the first case slot 1 lies at 0.9 x 44.64 =
    // 40.18 from the centre.
    float slot1Factor, slot2Factor;
    // False when the style ignores "polindex2" and draws the depth arc from the value to one side
    // only.
    bool honoursArcModes;
};

// The value knob's numbers fit 0.93 x (100 - 4) / 2 = 44.64 for the radius and 4 + 2 + 44.64 =
// 50.64 for the centre's height. A change to a style's layout has to be worked out again here, as
// each probe in the geometry tests starts from these values.
const KnobCase knobCases[] = {
    { "Knob", Kind::knob, { 50.0f, 50.64f }, 44.64f, 0xffeaeae1, 0.35f, 0.9f, 0.76f, true },
    { "Seq1Knob", Kind::seq1Knob, { 50.0f, 52.0f }, 49.0f, 0xffeaeae1, 0.35f, 0.88f, 0.74f, false },
    { "FlatKnob", Kind::flatKnob, { 50.0f, 52.0f }, 49.0f, thumb.brighter (0.1f).getARGB(), 0.45f, 0.9f, 0.76f, true },
    { "ModFlatKnob", Kind::modFlatKnob, { 50.0f, 52.0f }, 49.0f, thumb.getARGB(), 0.45f, 0.9f, 0.76f, true },
    { "SwingKnob", Kind::swingKnob, { 50.0f, 37.5f }, 36.5f, 0xffeaeae1, 0.35f, 0.9f, 0.76f, true },
};

class KnobStyleGeometry : public GuiTest, public ::testing::WithParamInterface<KnobCase>
{
protected:
    KnobStyles styles;

    // Always 100 x 100, the size for which the table's centres and radii hold.
    juce::Image renderCase (juce::Slider& slider) { return render (styles.get (GetParam().kind), slider, 100, 100); }
};

TEST_P (KnobStyleGeometry, PointerFollowsTheValueFromMinThroughCentreToMax)
{
    const auto& c = GetParam();

    // The angle is 1.25 pi + proportion x 1.5 pi, so 0.5 gives 2 pi, straight up. The first
    // element spells out std::pair because the type of the list is deduced from it; the bare
    // braces after it could not supply one.
    for (const auto& [proportion, angle] : { std::pair { 0.0, 1.25f * pi }, { 0.5, 2.0f * pi }, { 1.0, 2.75f * pi } })
    {
        juce::Slider slider;
        setUpKnob (slider);
        setProportion (slider, proportion);
        const auto image = renderCase (slider);

        const auto along = onCircle (c.centre, c.pointerProbe * c.radius, angle);
        // The same distance on the other side of the centre. It must not match, or a face painted
        // wholly in the pointer colour would pass at any angle.
        const auto opposite = onCircle (c.centre, c.pointerProbe * c.radius, angle + pi);
        EXPECT_TRUE (coloursNear (pixelAt (image, along), juce::Colour (c.pointerColour), 2))
            << c.description << " at proportion " << proportion;
        // The tolerance is wider than in the match above, which makes this check stricter: a
        // colour merely close to the pointer's also fails.
        EXPECT_FALSE (coloursNear (pixelAt (image, opposite), juce::Colour (c.pointerColour), 8))
            << c.description << " opposite the pointer at proportion " << proportion;
    }
}

TEST_P (KnobStyleGeometry, OneSidedDepthArcSpansFromTheValueTowardTheDepthsSign)
{
    const auto& c = GetParam();
    const juce::Colour red (0xffff0000);
    const auto radius = c.slot1Factor * c.radius;
    const auto valueAngle = 2.0f * pi;
    // A depth of 1 stands for 1.6 pi, so 0.25 covers 0.4 pi, about 1.26 radians.
    const auto span = 0.25f * 1.6f * pi;

    // The sign mirrors all four probes about the value, so one set of checks covers both
    // directions.
    for (const float sign : { 1.0f, -1.0f })
    {
        juce::Slider slider;
        setUpKnob (slider);
        setProportion (slider, 0.5);
        // The depth goes in as text here and as a number in the next test, so a style has to read
        // both forms.
        slider.getProperties().set ("Mod1", juce::String (0.25 * sign));
        slider.getProperties().set ("mod1trkcolor", "ffff0000");
        const auto image = renderCase (slider);

        const auto at = [&] (float angle) { return pixelAt (image, onCircle (c.centre, radius, angle)); };
        EXPECT_TRUE (coloursNear (at (valueAngle + sign * span * 0.5f), red, 2)) << c.description << " sign " << sign;
        // Stops 0.1 radian short of the end, and the next probe lies 0.15 past it, which leaves
        // room for soft edges while still pinning down the length.
        EXPECT_TRUE (coloursNear (at (valueAngle + sign * (span - 0.1f)), red, 2)) << c.description << " sign " << sign;
        EXPECT_FALSE (coloursNear (at (valueAngle + sign * (span + 0.15f)), red, 60)) << c.description << " past the end";
        // Looks just behind the value, where a two-sided arc or one drawn with the wrong sign
        // would show.
        EXPECT_FALSE (coloursNear (at (valueAngle - sign * 0.15f), red, 60)) << c.description << " behind the value";
    }
}

TEST_P (KnobStyleGeometry, TwoSidedDepthArcShadesItsHalvesOrStaysOneSided)
{
    const auto& c = GetParam();
    const auto radius = c.slot2Factor * c.radius;
    // Proportion 0.5 puts the value at the top, with 0.75 pi of travel free on either side.
    const auto valueAngle = 2.0f * pi;

    juce::Slider slider;
    setUpKnob (slider);
    setProportion (slider, 0.5);
    // Half of 1.6 pi is 0.8 pi. Split in two it reaches 0.4 pi each way, so probes at 0.2 pi fall
    // in the middle of the halves.
    slider.getProperties().set ("Mod2", 0.5);
    slider.getProperties().set ("polindex2", 1);
    slider.getProperties().set ("mod2trkcolor", "ff808080");
    const auto image = renderCase (slider);

    const auto at = [&] (float angle) { return pixelAt (image, onCircle (c.centre, radius, angle)); };

    if (c.honoursArcModes)
    {
        // The half below the value is the darker one for a positive depth: grey 0x80 becomes 0x66
        // there and 0x99 above.
        EXPECT_TRUE (coloursNear (at (valueAngle - 0.2f * pi), juce::Colour (0xff666666), 2)) << c.description;
        EXPECT_TRUE (coloursNear (at (valueAngle + 0.2f * pi), juce::Colour (0xff999999), 2)) << c.description;
    }
    else
    {
        // 0.6 pi is beyond a 0.4 pi half but within a one-sided 0.8 pi arc, so colour here shows
        // that the arc was not split. It also stays short of the maximum angle, which is 0.75 pi
        // from the value.
        EXPECT_TRUE (coloursNear (at (valueAngle + 0.6f * pi), juce::Colour (0xff808080), 2)) << c.description;
        EXPECT_FALSE (coloursNear (at (valueAngle - 0.2f * pi), juce::Colour (0xff666666), 30)) << c.description;
    }
}

TEST_P (KnobStyleGeometry, PlaceholderAndDisabledKnobsDrawNoArcsAndNoPointer)
{
    const auto& c = GetParam();

    // Each pass applies one reason alone: first an enabled knob named "----", then a disabled knob
    // with an ordinary name. Either one must be enough to hide the arc and the pointer.
    for (const bool placeholder : { true, false })
    {
        juce::Slider slider;
        setUpKnob (slider, placeholder ? "----" : "5");
        slider.setEnabled (placeholder);
        setProportion (slider, 0.5);
        // Full depth from the top would run well past 2.2 pi on a live knob, so the probe there is
        // certain to meet the arc if one is drawn.
        slider.getProperties().set ("Mod1", 1.0);
        slider.getProperties().set ("mod1trkcolor", "ffff0000");
        const auto image = renderCase (slider);

        EXPECT_FALSE (coloursNear (pixelAt (image, onCircle (c.centre, c.slot1Factor * c.radius, 2.2f * pi)),
                                   juce::Colour (0xffff0000), 60))
            << c.description;
        // With proportion 0.5 a live pointer would cross this spot straight above the centre.
        EXPECT_FALSE (coloursNear (pixelAt (image, onCircle (c.centre, c.pointerProbe * c.radius, 2.0f * pi)),
                                   juce::Colour (c.pointerColour), 8))
            << c.description;
    }
}

// GoogleTest needs a unique name of letters, digits and underscores for each case, so descriptions
// within one suite must stay distinct.
INSTANTIATE_TEST_SUITE_P (KnobStyles, KnobStyleGeometry, ::testing::ValuesIn (knobCases), CaseNameFromDescription());

//==============================================================================
// A 40 x 40 value knob: radius 16.74, centre (20, 20.34), thumb radius 10.38, pointer from 9.54 to
// 0.67 above the centre and 4.02 wide, depth arc stroke 1.72. Rendered 8 times larger.
TEST_F (GuiTest, ValueKnobOfFortyPixelsHasItsStatedGeometry)
{
    // Enlarging turns a margin of 0.3 units into 2.4 pixels, so probes close to an edge are clear
    // of its blended pixels.
    constexpr float scale = 8.0f;
    const juce::SharedResourcePointer<NqCLAF_Knob> style;
    const juce::Colour pointer (0xffeaeae1), thumbRing (0xff2d2d1f), red (0xffff0000);
    const juce::Point<float> centre (20.0f, 20.34f);

    juce::Slider slider;
    setUpKnob (slider);
    // Points the pointer straight up, so that dx and dy run across and along it.
    setProportion (slider, 0.5);
    // A negative depth lays the arc from 1.6 pi to 2 pi, and the probes below cut it in the
    // middle, at 1.8 pi.
    slider.getProperties().set ("Mod1", -0.25);
    slider.getProperties().set ("mod1trkcolor", "ffff0000");
    const auto image = render (*style, slider, 40, 40, scale);
    // Offsets are in unscaled units from the knob's centre, with negative dy upward; pixelAt takes
    // the scale to find the enlarged pixel.
    const auto at = [&] (float dx, float dy) { return pixelAt (image, centre + juce::Point<float> (dx, dy), scale); };

    // The pointer's fill, inside its 1-unit outline (0.5 each side).
    EXPECT_TRUE (coloursNear (at (0.0f, -9.54f + 0.7f), pointer, 2));
    // Only 0.3 past the tip, so still within the outline, which must have a colour other than the
    // fill.
    EXPECT_FALSE (coloursNear (at (0.0f, -9.54f - 0.3f), pointer, 8));
    EXPECT_TRUE (coloursNear (at (0.0f, -0.67f - 0.7f), pointer, 2));
    EXPECT_FALSE (coloursNear (at (0.0f, -0.67f + 0.3f), pointer, 8));
    // Half of the 4.02 width is 2.01. The height of -5 is near the pointer's middle, away from
    // both ends.
    EXPECT_TRUE (coloursNear (at (-2.01f + 0.7f, -5.0f), pointer, 2));
    EXPECT_FALSE (coloursNear (at (-2.01f - 0.3f, -5.0f), pointer, 8));

    // The thumb's rim between the shaded face (0.88 of it) and its edge.
    for (const auto& [dx, dy] : { std::pair { -10.1f, 0.0f }, { 10.1f, 0.0f }, { 0.0f, 10.1f } })
        EXPECT_TRUE (coloursNear (at (dx, dy), thumbRing, 2)) << dx << ", " << dy;

    // The thumb ends at 10.38, so 10.1 is on the rim and 10.6 is outside. The top is not probed
    // because the pointer with its outline reaches 9.54 + 0.5 = 10.04 there.
    for (const auto& [dx, dy] : { std::pair { -10.6f, 0.0f }, { 10.6f, 0.0f }, { 0.0f, 10.6f } })
        EXPECT_TRUE (coloursNear (at (dx, dy), background, 2)) << dx << ", " << dy;

    // The slot-1 arc at radius 0.9 x 16.74 = 15.07, 1.72 wide.
    const auto arcAngle = 2.0f * pi - 0.2f * pi;
    // Walks outward along one fixed angle, so the four checks below measure the width of the
    // stroke.
    const auto arcAt = [&] (float r) { return pixelAt (image, onCircle (centre, r, arcAngle), scale); };
    // The stroke reaches 0.86 to either side of its middle line. Probes at 0.75 must be red and
    // those at 1.0 background, which holds the width to between 1.5 and 2 units.
    EXPECT_TRUE (coloursNear (arcAt (15.07f - 0.75f), red, 2));
    EXPECT_TRUE (coloursNear (arcAt (15.07f + 0.75f), red, 2));
    EXPECT_TRUE (coloursNear (arcAt (15.07f - 1.0f), background, 2));
    EXPECT_TRUE (coloursNear (arcAt (15.07f + 1.0f), background, 2));
}

// The value knob sits centred across the width and moves down by 0.04 H when H >= W.
struct PlacementCase
{
    const char* description;
    int width, height;
    juce::Point<float> centre;
};

class ValueKnobPlacement : public GuiTest, public ::testing::WithParamInterface<PlacementCase> {};

// Finds the thumb from its rim at the left, right and bottom. The probes sit 0.28 inside the edge,
// so a centre that is off by more than that along an axis moves one of them off the thumb.
TEST_P (ValueKnobPlacement, ThumbIsCentredWhereStated)
{
    const auto& c = GetParam();
    constexpr float scale = 8.0f;
    const juce::SharedResourcePointer<NqCLAF_Knob> style;

    juce::Slider slider;
    setUpKnob (slider);
    setProportion (slider, 0.5);
    const auto image = render (*style, slider, c.width, c.height, scale);
    const auto at = [&] (float dx, float dy) { return pixelAt (image, c.centre + juce::Point<float> (dx, dy), scale); };

    for (const auto& [dx, dy] : { std::pair { -10.1f, 0.0f }, { 10.1f, 0.0f }, { 0.0f, 10.1f } })
    {
        EXPECT_TRUE (coloursNear (at (dx, dy), juce::Colour (0xff2d2d1f), 2)) << c.description << " rim at " << dx << ", " << dy;
        // 10.1 x 1.05 is about 10.6, just outside the thumb radius of 10.38.
        EXPECT_TRUE (coloursNear (at (dx * 1.05f, dy * 1.05f), background, 2)) << c.description << " outside " << dx << ", " << dy;
    }
}

// The shorter side is 40 in each case, so the radius stays 16.74 and only the centre moves. Its
// height fits 2 + 16.74 = 18.74 plus the downward shift: 0.04 x 40 = 1.6 gives 20.34, and 0.04 x
// 50 = 2 gives 20.74.
INSTANTIATE_TEST_SUITE_P (
    KnobStyles, ValueKnobPlacement,
    ::testing::Values (PlacementCase { "square 40x40", 40, 40, { 20.0f, 20.34f } },
                       PlacementCase { "tall 40x50 offset by two units", 40, 50, { 20.0f, 20.74f } },
                       PlacementCase { "wide 50x40 no offset", 50, 40, { 25.0f, 18.74f } },
                       PlacementCase { "wide 60x40 centred across", 60, 40, { 30.0f, 18.74f } }),
    CaseNameFromDescription());

//==============================================================================
// "iscenter" adds the centre marker at the top and "-"/"+" at the lower corners: always for the
// value knob, only while live for the flat knobs; the swing knob's marker shows even inactive.
struct CentredCase
{
    const char* description;
    Kind kind;
    // "----" makes the knob a placeholder; another name leaves it live as long as the slider is
    // enabled.
    const char* name;
    bool enabled;
    // Kept apart because the swing knob draws the marker but never the signs in these cases.
    bool expectMarker, expectSigns;
};

class CentredDrawing : public GuiTest, public ::testing::WithParamInterface<CentredCase>
{
protected:
    KnobStyles styles;
};

bool differsInside (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    return ! sameInside (a, b, area);
}

// Draws the same knob twice with only "iscenter" changed, so a difference between the images can
// come from nothing else. Each area must differ when the table says so and be identical when it
// does not.
TEST_P (CentredDrawing, MarkerAndSignsAppearAsStated)
{
    const auto& c = GetParam();
    // Index 0 is the knob without the property set, index 1 the one with it.
    juce::Image images[2];

    for (const bool centred : { false, true })
    {
        juce::Slider slider;
        setUpKnob (slider, c.name);
        slider.setEnabled (c.enabled);
        // Turns the pointer to 1.25 pi + 0.3 x 1.5 pi = 1.7 pi, up and to the left, away from the
        // marker at the top.
        setProportion (slider, 0.3);
        slider.getProperties().set ("iscenter", centred ? 1 : 0);
        images[centred ? 1 : 0] = render (styles.get (c.kind), slider, 100, 100);
    }

    // The top ten rows hold the marker. The two areas below cover rows 70 to 91 at the left and
    // right edges, so each sign is checked on its own.
    EXPECT_EQ (differsInside (images[0], images[1], { 0, 0, 100, 10 }), c.expectMarker) << c.description;
    EXPECT_EQ (differsInside (images[0], images[1], { 0, 70, 25, 22 }), c.expectSigns) << c.description << " left sign";
    EXPECT_EQ (differsInside (images[0], images[1], { 75, 70, 25, 22 }), c.expectSigns) << c.description << " right sign";
}

INSTANTIATE_TEST_SUITE_P (
    KnobStyles, CentredDrawing,
    ::testing::Values (CentredCase { "Knob live", Kind::knob, "5", true, true, true },
                       CentredCase { "Knob placeholder", Kind::knob, "----", true, true, true },
                       CentredCase { "FlatKnob live", Kind::flatKnob, "5", true, true, true },
                       CentredCase { "FlatKnob placeholder", Kind::flatKnob, "----", true, false, false },
                       CentredCase { "FlatKnob disabled", Kind::flatKnob, "5", false, false, false },
                       CentredCase { "ModFlatKnob live", Kind::modFlatKnob, "Offset", true, true, true },
                       CentredCase { "ModFlatKnob placeholder", Kind::modFlatKnob, "----", true, false, false },
                       CentredCase { "SwingKnob live", Kind::swingKnob, "Swing", true, true, false },
                       CentredCase { "SwingKnob disabled", Kind::swingKnob, "Swing", false, true, false }),
    CaseNameFromDescription());

//==============================================================================
// Step glyphs: names below 1 or without digits show 1, names above 32 (however large) show 32.
struct GlyphCase
{
    const char* description;
    Kind kind;
    const char* name;
    // Names whose renderings serve as references, so the test needs no knowledge of how a glyph
    // looks.
    const char* sameAs;
    const char* differentFrom;
};

class StepGlyphs : public GuiTest, public ::testing::WithParamInterface<GlyphCase>
{
protected:
    KnobStyles styles;

    // The name is the only thing that varies between calls, so differing images mean differing
    // glyphs.
    juce::Image renderNamed (const juce::String& name)
    {
        juce::Slider slider;
        setUpKnob (slider, name);
        setProportion (slider, 0.3);
        return render (styles.get (GetParam().kind), slider, 40, 48);
    }
};

TEST_P (StepGlyphs, NameSelectsAClampedGlyph)
{
    const auto& c = GetParam();
    const auto image = renderNamed (c.name);
    EXPECT_TRUE (sameImage (image, renderNamed (c.sameAs))) << c.description;
    // Guards against a knob that draws no glyph at all, which would satisfy the equality above for
    // any name.
    EXPECT_FALSE (sameImage (image, renderNamed (c.differentFrom))) << c.description;
}

// "-7" is compared against "7" to show that the minus sign is not skipped. The eleven-digit name
// is greater than 2147483647, the largest 32-bit int, so it has to be limited without relying on a
// plain int conversion.
INSTANTIATE_TEST_SUITE_P (
    KnobStyles, StepGlyphs,
    ::testing::Values (GlyphCase { "Knob 40 shows 32", Kind::knob, "40", "32", "31" },
                       GlyphCase { "Knob Pitch shows 1", Kind::knob, "Pitch", "1", "2" },
                       GlyphCase { "FlatKnob 0 shows 1", Kind::flatKnob, "0", "1", "2" },
                       GlyphCase { "FlatKnob negative shows 1", Kind::flatKnob, "-7", "1", "7" },
                       GlyphCase { "FlatKnob huge name shows 32 not overflowed", Kind::flatKnob, "99999999999", "32", "1" }),
    CaseNameFromDescription());

//==============================================================================
// The shared styles cache paths per radius. A knob drawn right after another of the same radius
// but another place or thumb colour must look exactly as if drawn by a fresh style.
struct CacheCase
{
    const char* description;
    Kind kind;
    // The first size is drawn to fill the cache and the second is the one compared. Both must give
    // the same radius, or the second draw would not meet the cached entry.
    juce::Point<int> firstSize, secondSize;
    juce::Colour firstThumb, secondThumb;
};

class RadiusCache : public GuiTest, public ::testing::WithParamInterface<CacheCase>
{
protected:
    KnobStyles styles;
};

// Builds an instance of its own instead of using the shared one, so its cache starts empty. The
// caller owns it; a value outside the enumerators gives null.
std::unique_ptr<juce::LookAndFeel> freshStyle (Kind kind)
{
    switch (kind)
    {
        case Kind::knob:        return std::make_unique<NqCLAF_Knob>();
        case Kind::flatKnob:    return std::make_unique<NqCLAF_FlatKnob>();
        case Kind::modFlatKnob: return std::make_unique<NqCLAF_ModFlatKnob>();
        case Kind::seq1Knob:    return std::make_unique<NqCLAF_Seq1Knob>();
        case Kind::swingKnob:   return std::make_unique<NqCLAF_SwingKnob>();
    }

    return {};
}

TEST_P (RadiusCache, CachedKnobStylesNeverShowAnotherKnobsGeometryOrGradient)
{
    const auto& c = GetParam();
    // A new slider for each call, so the style is the only thing that can carry anything over from
    // one drawing to the next.
    const auto draw = [] (juce::LookAndFeel& style, juce::Point<int> size, juce::Colour thumbColour) {
        juce::Slider slider;
        setUpKnob (slider);
        setProportion (slider, 0.4);
        slider.setColour (juce::Slider::thumbColourId, thumbColour);
        // Declared after the slider, so it is destroyed first and never outlives the slider it
        // refers to. It stays in force until render has returned.
        nq::ScopedForcedHover hover (slider);
        return render (style, slider, size.x, size.y, 4.0f);
    };

    auto& shared = styles.get (c.kind);
    // The image is dropped; this call matters only for what it leaves in the style's cache, so it
    // has to come before the draw that is checked.
    draw (shared, c.firstSize, c.firstThumb);
    const auto afterOther = draw (shared, c.secondSize, c.secondThumb);

    const auto fresh = freshStyle (c.kind);
    // Must be an exact match: a centre kept from the first size or a gradient kept from the first
    // colour would show up as differing pixels.
    EXPECT_TRUE (sameImage (afterOther, draw (*fresh, c.secondSize, c.secondThumb))) << c.description;
}

// Two clearly different colours, so that a stale gradient cannot pass for the right one.
const juce::Colour blue (0xff3050e0), orange (0xffe08030);

// 40 x 40, 60 x 40 and 40 x 60 share the shorter side of 40 and so the radius, while the centre
// moves: for the value knob from x = 20 to x = 30 in the wide case. The colour case keeps the size
// and changes only the thumb.
INSTANTIATE_TEST_SUITE_P (
    KnobStyles, RadiusCache,
    ::testing::Values (CacheCase { "Knob wider same radius", Kind::knob, { 40, 40 }, { 60, 40 }, blue, blue },
                       CacheCase { "Knob other thumb colour", Kind::knob, { 40, 40 }, { 40, 40 }, blue, orange },
                       CacheCase { "FlatKnob wider same radius", Kind::flatKnob, { 40, 40 }, { 60, 40 }, blue, blue },
                       CacheCase { "FlatKnob taller same radius", Kind::flatKnob, { 40, 40 }, { 40, 60 }, blue, blue },
                       CacheCase { "ModFlatKnob wider same radius", Kind::modFlatKnob, { 40, 40 }, { 60, 40 }, blue, blue },
                       CacheCase { "ModFlatKnob taller same radius", Kind::modFlatKnob, { 40, 40 }, { 40, 60 }, blue, blue }),
    CaseNameFromDescription());

//==============================================================================
// The depth knob of a modulation slot: the add icon without a source (the plus cut out of the
// disc), the source number with one, and only the bright disc in the blink phase.
TEST_F (GuiTest, DepthKnobShowsAddIconSourceNumberOrBlinkDisc)
{
    const juce::SharedResourcePointer<NqCLAF_ModKnob> style;
    // The callback runs after the common setup and just before rendering, so each image differs
    // only by the properties it sets.
    const auto draw = [&style] (const std::function<void (juce::Slider&)>& prepare) {
        juce::Slider slider;
        setUpKnob (slider, "depth", -1.0, 1.0);
        // Replaces the sweep with 1.9 pi, symmetric about the top, so the value 0 in the range -1
        // to 1 points straight up.
        slider.setRotaryParameters (1.05f * pi, 2.95f * pi, true);
        slider.setValue (0.0, juce::dontSendNotification);
        prepare (slider);
        return render (*style, slider, 60, 60);
    };

    const auto noSource = draw ([] (juce::Slider&) {});
    // The centre of the 60 x 60 image falls inside the plus, where the background has to show
    // through.
    EXPECT_TRUE (coloursNear (noSource.getPixelAt (30, 30), background, 2)) << "the plus is a hole";
    EXPECT_TRUE (coloursNear (noSource.getPixelAt (30, 4), outline, 2)) << "the disc around it";

    const auto sourceThree = draw ([] (juce::Slider& s) { s.getProperties().set ("modsrc", "3"); });
    const auto sourceFour = draw ([] (juce::Slider& s) { s.getProperties().set ("modsrc", "4"); });
    const auto sourceHuge = draw ([] (juce::Slider& s) { s.getProperties().set ("modsrc", "99999999999"); });
    const auto sourceEight = draw ([] (juce::Slider& s) { s.getProperties().set ("modsrc", "8"); });
    // Proves that the number affects the picture; otherwise the equality below would hold for any
    // source.
    EXPECT_FALSE (sameImage (sourceThree, sourceFour));
    // Sources stop at 8, so a number too large for a 32-bit int must still end up there.
    EXPECT_TRUE (sameImage (sourceHuge, sourceEight));

    const auto blink = draw ([] (juce::Slider& s) {
        s.getProperties().set ("modsrc", "3");
        s.getProperties().set ("indicator", 1);
    });
    // Leaves "modsrc" unset, so equal images mean that neither the number nor the add icon is
    // drawn during the blink.
    const auto blinkWithoutSource = draw ([] (juce::Slider& s) { s.getProperties().set ("indicator", 1); });
    EXPECT_TRUE (sameImage (blink, blinkWithoutSource)) << "the blink phase ignores the source";
}

//==============================================================================
// The swing knob's value text, and that it is what the knob draws under its caption: for a
// 90 x 120 knob the value box is (0, 99, 90, 21).
struct ValueTextCase
{
    const char* description;
    const char* name;
    double minimum, maximum, value;
    const char* expected;
};

class SwingValueText : public GuiTest, public ::testing::WithParamInterface<ValueTextCase> {};

// Checks the text function alone first, then compares the drawn value box with a reference
// drawing. A failure in the first part points to the wording, one in the second to the font, size
// or position.
TEST_P (SwingValueText, DrawsTheValueUnderTheCaption)
{
    const auto& c = GetParam();
    EXPECT_EQ (NqCLAF_SwingKnob::valueText (c.name, (float) c.value), juce::String (c.expected));

    const juce::SharedResourcePointer<NqCLAF_SwingKnob> style;
    juce::Slider slider;
    setUpKnob (slider, c.name, c.minimum, c.maximum);
    slider.setValue (c.value, juce::dontSendNotification);
    const auto image = render (*style, slider, 90, 120);

    // Ends at the bottom edge, 99 + 21 = 120. Comparing only this area leaves the dial and the
    // caption out of it.
    const juce::Rectangle<int> valueBox (0, 99, 90, 21);
    const auto expectedText = nqrender::renderDrawing (90, 120, [&] (juce::Graphics& g) {
        g.fillAll (background);
        // Font, height factor, colour and alignment must equal those the style uses, since the box
        // is compared pixel by pixel.
        nq::drawFittedTextLine (g, c.expected, "Medium", valueBox.toFloat(), 1.1f, text, juce::Justification::centred);
    });
    EXPECT_TRUE (sameInside (image, expectedText, valueBox)) << c.description;

    const auto blank = nqrender::renderDrawing (90, 120, [] (juce::Graphics& g) { g.fillAll (background); });
    // The reference must differ from a blank box exactly when text is expected. Without this, a
    // font that draws nothing would let the comparison above pass.
    EXPECT_EQ (sameInside (expectedText, blank, valueBox), juce::String (c.expected).isEmpty()) << c.description;
}

// Swing values are shown as rounded percentages with the sign taken from the value before
// rounding: 0.004 gives 0.4, shown as "+0 %", while exact zero has no sign. "OCT" and "TP" show
// the signed number itself, and an unknown name gives empty text.
INSTANTIATE_TEST_SUITE_P (
    KnobStyles, SwingValueText,
    ::testing::Values (ValueTextCase { "swing quarter", "Swing", -1.0, 1.0, 0.25, "+25 %" },
                       ValueTextCase { "swing minus half", "Swing", -1.0, 1.0, -0.5, "-50 %" },
                       ValueTextCase { "swing zero", "Swing", -1.0, 1.0, 0.0, "0 %" },
                       ValueTextCase { "swing just above zero", "Swing", -1.0, 1.0, 0.004, "+0 %" },
                       ValueTextCase { "octave up two", "OCT", -2.0, 2.0, 2.0, "+2" },
                       ValueTextCase { "octave down one", "OCT", -2.0, 2.0, -1.0, "-1" },
                       ValueTextCase { "transpose seven", "TP", -12.0, 12.0, 7.0, "+7" },
                       ValueTextCase { "other name draws no value", "Rate", -1.0, 1.0, 0.5, "" }),
    CaseNameFromDescription());
} // namespace

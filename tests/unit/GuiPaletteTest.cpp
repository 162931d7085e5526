/*
 * Pins the colours that GuiPalette serves by role and slot, and the per-channel shading in nq. A
 * default-built palette is read through its accessors and compared with literal ARGB values, so a
 * changed table entry fails here by role and slot. The unit shades are checked twice, against
 * literals and against shading the roles they come from. Indexes outside the tables read as
 * transparent or 0.0.
 */
#include "gui/foundation/ColourShading.h"
#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/NqGuiBase.h"

#include <gtest/gtest.h>

namespace
{
TEST (GuiPalette, SlotsTwoToFifteenAreTransparentBlackForEveryRow)
{
    const GuiPalette palette;

    for (int slot = 2; slot < GuiPalette::numSlots; ++slot)
    {
        for (int role = 0; role < GuiPalette::numRoles; ++role)
            EXPECT_EQ (palette.role (role, slot).getARGB(), 0u) << "role " << role << " slot " << slot;

        for (int row = 0; row < GuiPalette::numExtraRoles; ++row)
            EXPECT_EQ (palette.extraRole (row, slot).getARGB(), 0u) << "extra " << row << " slot " << slot;
    }
}

TEST (GuiPalette, DerivedSlotValuesMatchTheTable)
{
    const GuiPalette palette;

    struct Derived
    {
        int role, slot;
        juce::uint32 expected;
    };

    for (const auto& d : { Derived { 6, 0, 0xffe4e4e4 }, Derived { 13, 0, 0xff1c8c93 }, Derived { 17, 0, 0xffb1b1b1 },
                           Derived { 18, 0, 0xffc5c5c5 }, Derived { 17, 1, 0xff1c1c1f }, Derived { 29, 1, 0xff38bdc5 } })
        EXPECT_EQ (palette.role (d.role, d.slot).getARGB(), d.expected) << "role " << d.role << " slot " << d.slot;
}

TEST (GuiPalette, UnitShadesAreTheUnitColoursDarkened)
{
    const GuiPalette palette;
    // Needs one entry for each unit shade, as the loop indexes it up to numUnitShades.
    const juce::uint32 expected[] = { 0xff23767b, 0xff948301, 0xff9b5b76, 0xff715494, 0xff3b7995 };

    for (int k = 0; k < GuiPalette::numUnitShades; ++k)
    {
        EXPECT_EQ (palette.unitShade (k).getARGB(), expected[k]) << k;
        // Shade k comes from role 36 + k in slot 0, with fractions cut off. For k = 4, 0xff5fc3ef
        // gives 95 * 0.625 = 59.375, 195 * 0.625 = 121.875 and 239 * 0.625 = 149.375, so 59, 121,
        // 149, which is 0xff3b7995.
        EXPECT_EQ (palette.unitShade (k), nq::darkenChannels (palette.role (36 + k, 0), 0.625)) << k;
    }
}

TEST (GuiPalette, SamplesOfEachTable)
{
    const GuiPalette palette;

    EXPECT_EQ (palette.role (1, 0).getARGB(), 0xffd5d5d5u);
    EXPECT_EQ (palette.role (1, 1).getARGB(), 0xff27282cu);
    EXPECT_EQ (palette.role (36, 1).getARGB(), 0xff38bdc5u);
    EXPECT_EQ (palette.role (40, 0).getARGB(), 0xff5fc3efu);
    EXPECT_EQ (palette.extraRole (1, 0).getARGB(), 0xffed6d35u);
    EXPECT_EQ (palette.extraRole (8, 1).getARGB(), 0xffa0a0a0u);
    EXPECT_EQ (palette.single (3).getARGB(), 0xff14202eu);
    EXPECT_EQ (palette.single (4).getARGB(), 0xff00fdffu);
    EXPECT_DOUBLE_EQ (palette.sliderOffset (0), 0.033);
    EXPECT_DOUBLE_EQ (palette.sliderOffset (1), 0.041);
    EXPECT_DOUBLE_EQ (palette.sliderOffset (3), 0.031);
}

TEST (GuiPalette, OutOfRangeIndexesReadTransparent)
{
    const GuiPalette palette;

    // Role 2 is 0xff080808 in slot 0, so clamping slot -1 to 0 would fail here.
    for (const auto& [role, slot] : { std::pair { -1, 0 }, { 41, 1 }, { 2, -1 }, { 2, 16 } })
        EXPECT_EQ (palette.role (role, slot).getARGB(), 0u);

    EXPECT_EQ (palette.unitShade (5).getARGB(), 0u);
    EXPECT_EQ (palette.extraRole (9, 0).getARGB(), 0u);
    EXPECT_EQ (palette.single (-1).getARGB(), 0u);
    EXPECT_DOUBLE_EQ (palette.sliderOffset (4), 0.0);
}

TEST (GuiPalette, ComponentWithoutColourIndexReadsSlotZero)
{
    // colourIndex is left untouched at first: a new component has to pick slot 0 by itself.
    NqGuiBase component;
    EXPECT_EQ (component.palette->role (2, component.colourIndex).getARGB(), 0xff080808u);
    EXPECT_EQ (component.palette->role (1, component.colourIndex).getARGB(), 0xffd5d5d5u);

    component.colourIndex = 1;
    EXPECT_EQ (component.palette->role (1, component.colourIndex).getARGB(), 0xff27282cu);
}

TEST (ColourShading, DarkenAndLightenPerChannelKeepAlpha)
{
    // Darkening scales the channel: 128 * 0.8 = 102.4, so 0x66. Lightening scales the distance to
    // white: 255 - 127 * 0.8 = 153.4, so 0x99. A factor of 1.0 changes nothing either way.
    EXPECT_EQ (nq::darkenChannels (juce::Colour (0x80808080), 0.8).getARGB(), 0x80666666u);
    EXPECT_EQ (nq::lightenChannels (juce::Colour (0x80808080), 0.8).getARGB(), 0x80999999u);
    EXPECT_EQ (nq::darkenChannels (juce::Colour (0xffffffff), 1.0).getARGB(), 0xffffffffu);
    EXPECT_EQ (nq::lightenChannels (juce::Colour (0xff000000), 1.0).getARGB(), 0xff000000u);
    // A NaN factor gives black with the alpha kept.
    EXPECT_EQ (nq::darkenChannels (juce::Colour (0xff102030), std::numeric_limits<double>::quiet_NaN()).getARGB(),
               0xff000000u);
}
} // namespace

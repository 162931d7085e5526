/*
 * Checks the shared base component on its own: its starting state, the index notification, the
 * modulation tree it fills in and the slider set-up. The tree tests rely on ValueTree being a
 * handle to shared data, so changes made through the parent show in a child held separately. The
 * slots are compared in order, which fixes where missing ones are added.
 */
#include "gui/foundation/NqCLAF_Base.h"
#include "gui/foundation/NqGuiBase.h"
#include "gui/foundation/PropertyReaders.h"

#include <gtest/gtest.h>

namespace
{
// Keeps the child order, so a comparison also catches slots in the wrong place.
juce::StringArray childTypes (const juce::ValueTree& tree)
{
    juce::StringArray types;

    for (const auto& child : tree)
        types.add (child.getType().toString());

    return types;
}

const juce::StringArray allSlots { "mod1", "mod2", "mod3", "mod4", "mod5", "mod6", "mod7", "mod8" };

TEST (NqGuiBase, StartsWithNoSelectionSlotZeroAndTransparentColour)
{
    NqGuiBase component;
    EXPECT_EQ (component.selectedIndex, -1);
    EXPECT_EQ (component.colourIndex, 0);
    EXPECT_EQ (component.currentColour.getARGB(), 0u);
}

TEST (NqGuiBase, SetSelectedIndexStoresAndNotifiesEveryTime)
{
    // Counts the calls of the virtual hook. Setting 3 twice must give two calls, so the setter
    // does not skip an unchanged value.
    struct Counting : NqGuiBase
    {
        int notifications = 0;
        void selectedIndexChanged() override { ++notifications; }
    } component;

    component.setSelectedIndex (3);
    component.setSelectedIndex (3);
    EXPECT_EQ (component.selectedIndex, 3);
    EXPECT_EQ (component.notifications, 2);
}

TEST (NqGuiBase, EnsureModTreeCreatesEightSlotsOnce)
{
    NqGuiBase component;
    juce::ValueTree modMain ("modmain");

    component.ensureModTree (modMain, juce::Identifier ("ptchsq1mod"));
    // The second call must find the existing unit and add nothing, neither another unit nor more
    // slots.
    component.ensureModTree (modMain, juce::Identifier ("ptchsq1mod"));

    ASSERT_EQ (modMain.getNumChildren(), 1);
    EXPECT_EQ (childTypes (modMain.getChild (0)), allSlots);
    EXPECT_EQ (modMain.getChild (0).getType().toString(), "ptchsq1mod");
}

TEST (NqGuiBase, EnsureModTreeAppendsOnlyMissingSlotsAndKeepsTheRest)
{
    NqGuiBase component;
    juce::ValueTree modMain ("modmain");
    juce::ValueTree unit ("ptchsq2mod");
    unit.appendChild (juce::ValueTree ("mod1"), nullptr);
    unit.appendChild (juce::ValueTree ("mod3").setProperty ("depth", 0.25, nullptr), nullptr);
    modMain.appendChild (unit, nullptr);

    component.ensureModTree (modMain, juce::Identifier ("ptchsq2mod"));

    // Missing slots go to the end, so mod2 lands after mod3. A child's position therefore does not
    // tell its slot number; its type does.
    EXPECT_EQ (childTypes (unit), juce::StringArray ({ "mod1", "mod3", "mod2", "mod4", "mod5", "mod6", "mod7", "mod8" }));
    EXPECT_DOUBLE_EQ ((double) unit.getChild (1).getProperty ("depth"), 0.25);
    EXPECT_EQ (unit.getChild (2).getNumProperties(), 0);
}

TEST (NqGuiBase, EnsureModTreeOnInvalidParentLeavesNothingBehind)
{
    NqGuiBase component;
    juce::ValueTree invalid;
    component.ensureModTree (invalid, juce::Identifier ("ptchsq1mod"));
    EXPECT_FALSE (invalid.isValid());
}

TEST (NqGuiBase, AddStyledSliderSetsUpARotaryValueSlider)
{
    NqGuiBase parent;
    // With one child already there, index 1 shows that the slider is added behind the existing
    // children.
    juce::Label firstChild;
    parent.addAndMakeVisible (firstChild);
    juce::Slider slider;
    NqCLAF_Base style;

    parent.addStyledSlider (slider, &style, "Pitch", "Step pitch");

    EXPECT_EQ (parent.getIndexOfChildComponent (&slider), 1);
    EXPECT_TRUE (slider.isVisible());
    EXPECT_EQ (slider.getName(), "Pitch");
    EXPECT_EQ (slider.getTooltip(), "Step pitch");
    EXPECT_EQ (&slider.getLookAndFeel(), &style);
    EXPECT_DOUBLE_EQ (nq::readNumberProperty (slider, "popupfontsize", 0.0), 0.3);
    EXPECT_EQ (slider.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
    EXPECT_EQ (slider.getTextBoxPosition(), juce::Slider::NoTextBox);
    EXPECT_TRUE (slider.isTextBoxEditable() == false);

    const auto rotary = slider.getRotaryParameters();
    // The sweep from 1.25 pi to 2.75 pi is 1.5 pi, or 270 degrees, and leaves the gap at the
    // bottom.
    EXPECT_FLOAT_EQ (rotary.startAngleRadians, 1.25f * juce::MathConstants<float>::pi);
    EXPECT_FLOAT_EQ (rotary.endAngleRadians, 2.75f * juce::MathConstants<float>::pi);
    EXPECT_TRUE (rotary.stopAtEnd);

    EXPECT_DOUBLE_EQ (slider.getMinimum(), 0.0);
    EXPECT_DOUBLE_EQ (slider.getMaximum(), 1.0);
    EXPECT_DOUBLE_EQ (slider.getInterval(), 0.0);
    EXPECT_EQ (slider.findColour (juce::Slider::rotarySliderOutlineColourId).getARGB(), 0xff000000u);
    EXPECT_EQ (slider.findColour (juce::Slider::textBoxTextColourId).getARGB(), 0xffddddddu);

    // The style is declared after the slider and so is destroyed first. The slider must let go of
    // it before that.
    slider.setLookAndFeel (nullptr);
}
} // namespace

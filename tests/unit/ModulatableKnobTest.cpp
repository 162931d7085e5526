// The modulatable knob, its modulation slots and the pair of slots: depth text, source menu,
// drops, layouts, the tree binding and the source display.
#include "support/GuiTestSupport.h"

#include "gui/pitch/WidgetBindings.h"
#include "gui/styles/ModulatableKnobSupport.h"
#include "gui/styles/ModulationUnitScope.h"
#include "gui/styles/NqModulatableKnob.h"
#include "gui/styles/NqPairOfModKnobs.h"

#include <limits>

namespace
{
using namespace nq::modulation;

void deliverAsyncUpdates()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (30);
}

struct DepthTextCase
{
    const char* description;
    double depth;
    const char* expected;
};

class DepthText : public ::testing::TestWithParam<DepthTextCase> {};

TEST_P (DepthText, SignedFlooredPercentOfTheCurvedDepth)
{
    const juce::SharedResourcePointer<CurveTables> curves;
    EXPECT_EQ (makeDepthText (GetParam().depth, *curves), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P (
    ModulationSlot, DepthText,
    ::testing::Values (DepthTextCase { "full", 1.0, "+100 %" }, DepthTextCase { "half", 0.5, "+40 %" },
                       DepthTextCase { "quarter", 0.25, "+10 %" }, DepthTextCase { "zero", 0.0, "0 %" },
                       DepthTextCase { "small negative floors down", -0.123, "-3 %" },
                       DepthTextCase { "full negative", -1.0, "-100 %" }, DepthTextCase { "tiny positive", 0.01, "+0 %" },
                       DepthTextCase { "NaN depth counts as zero", std::numeric_limits<double>::quiet_NaN(), "0 %" },
                       DepthTextCase { "infinite depth counts as zero", std::numeric_limits<double>::infinity(), "0 %" }),
    CaseNameFromDescription());

TEST (ModulationSlot, DisplayedDepthFollowsTheCurveAndIgnoresNonFiniteDepths)
{
    const juce::SharedResourcePointer<CurveTables> curves;
    EXPECT_NEAR (displayedDepth (0.5, *curves), 3.0 * std::pow (0.5, 2.3) - 2.0 * std::pow (0.5, 3.3), 1.0e-3);
    EXPECT_NEAR (displayedDepth (-0.5, *curves), -displayedDepth (0.5, *curves), 1.0e-12);
    EXPECT_EQ (displayedDepth (std::numeric_limits<double>::quiet_NaN(), *curves), 0.0);
    EXPECT_EQ (displayedDepth (-std::numeric_limits<double>::infinity(), *curves), 0.0);
}

TEST (ModulationSlot, MenuOffersClearAndTwoModulatorsAndMapsResultsToSources)
{
    const auto menu = buildModulatorMenu();
    juce::StringArray topLevel, subItems;
    juce::Array<int> subIds;

    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        auto& item = it.getItem();
        topLevel.add (item.text);

        if (item.text == "Clear")
        {
            EXPECT_EQ (item.itemID, 1);
        }

        if (item.subMenu != nullptr)
            for (juce::PopupMenu::MenuItemIterator sub (*item.subMenu); sub.next();)
            {
                subItems.add (sub.getItem().text);
                subIds.add (sub.getItem().itemID);
                EXPECT_TRUE (sub.getItem().isEnabled);
                EXPECT_FALSE (sub.getItem().isTicked);
            }
    }

    EXPECT_EQ (topLevel, juce::StringArray ({ "Clear", "Modulator" }));
    EXPECT_EQ (subItems, juce::StringArray ({ "Mod1", "Mod2" }));
    EXPECT_EQ (subIds, juce::Array<int> ({ 2, 3 }));

    EXPECT_FALSE (sourceForMenuResult (0).has_value()) << "a dismissed menu changes nothing";
    EXPECT_EQ (sourceForMenuResult (1), 0);
    EXPECT_EQ (sourceForMenuResult (2), 1);
    EXPECT_EQ (sourceForMenuResult (3), 2);
}

TEST (ModulationSlot, SourceLabelsClampStoredValues)
{
    for (const auto& [source, label] : { std::pair { 0, "-" }, { 1, "1" }, { 8, "8" }, { 9, "1" }, { 10, "2" }, { 16, "8" },
                                         { 17, "" }, { 23, "" }, { 500, "" }, { -7, "-" } })
        EXPECT_EQ (sourceLabel (source), label) << source;
}

TEST (ModulationSlot, HoveredItemsNameSourcesOfTheirOwnUnitOrMacros)
{
    EXPECT_EQ (hoveredSource ("m11MOD3", "m11"), 3);
    EXPECT_EQ (hoveredSource ("m12MOD3", "m11"), -1);
    EXPECT_EQ (hoveredSource ("MACRO2", "m11"), 10);
    EXPECT_EQ (hoveredSource ("MACRO2", ""), 10);
    EXPECT_EQ (hoveredSource ("m11MOD3", ""), -1);
    EXPECT_EQ (hoveredSource ("off", "m11"), -1);
    EXPECT_EQ (unitTagOfKey ("p1m11_pch1"), "m11");
}

juce::DragAndDropTarget::SourceDetails dragOf (const juce::String& description)
{
    return { description, nullptr, {} };
}

class SlotInTree : public GuiTest
{
protected:
    juce::ValueTree tree { "ptchsq1" };
    NqModulatableKnob knob;

    void SetUp() override
    {
        knob.setSize (40, 40);
        knob.attachToState (tree, "p1m11_pch1", 0.5f, { 0.0, 1.0 });
    }

    FxModKnob& slot (int i) { return knob.slots[(size_t) i]; }
    const juce::NamedValueSet& valueProperties() { return knob.valueSlider.getProperties(); }
};

TEST_F (SlotInTree, AttachingCreatesTheSlotKeysWithTheirDefaults)
{
    for (const auto* key : { "p1m11_pch1_ms1", "p1m11_pch1_md1", "p1m11_pch1_ms2", "p1m11_pch1_md2" })
        EXPECT_EQ ((double) tree[key], 0.0) << key;

    EXPECT_DOUBLE_EQ ((double) tree["p1m11_pch1"], 0.5);
    EXPECT_TRUE (slot (0).isAttached());
    EXPECT_FALSE (slot (0).isHookedToEditor()) << "no editor above the knob";
    EXPECT_EQ (slot (0).depthKnob.getMaximum(), 1.0);
    EXPECT_EQ (slot (0).depthKnob.getMinimum(), -1.0);
}

TEST_F (SlotInTree, DropsOfTheOwnUnitAndOfMacrosAreAcceptedOthersRefused)
{
    EXPECT_TRUE (slot (0).isInterestedInDragSource (dragOf ("m11MOD3")));
    EXPECT_FALSE (slot (0).isInterestedInDragSource (dragOf ("m12MOD3")));
    EXPECT_FALSE (slot (0).isInterestedInDragSource (dragOf ("m11mod3")));

    slot (0).itemDropped (dragOf ("m11MOD3"));
    EXPECT_EQ ((int) tree["p1m11_pch1_ms1"], 3);
    EXPECT_EQ (slot (0).depthKnob.getProperties()["modsrc"].toString(), "3");
    EXPECT_EQ (valueProperties()["mod1trkcolor"].toString(), "ffa0a0a0");

    slot (1).itemDropped (dragOf ("MACRO2"));
    EXPECT_EQ ((int) tree["p1m11_pch1_ms2"], 10);
    EXPECT_EQ (slot (1).depthKnob.getProperties()["modsrc"].toString(), "2");
    EXPECT_EQ (slot (1).depthKnob.findColour (juce::Slider::trackColourId), juce::Colour (0xffed6d35));
    EXPECT_EQ (valueProperties()["mod2trkcolor"].toString(), "ffed6d35");

    slot (0).itemDropped (dragOf ("m12MOD5"));
    EXPECT_EQ ((int) tree["p1m11_pch1_ms1"], 3) << "a refused description changes nothing";

    juce::Component disabledParent;
    NqPairOfModKnobs pair (1);
    disabledParent.addAndMakeVisible (pair);
    pair.attachToState (tree, "p1m11_oct1");
    disabledParent.setEnabled (false);
    EXPECT_FALSE (pair.slots[0].isInterestedInDragSource (dragOf ("m11MOD3"))) << "a disabled slot refuses every drag";
}

TEST_F (SlotInTree, MenuChoicesSetTheSourceAndClearAlsoClearsTheDepth)
{
    slot (0).setSource (*sourceForMenuResult (3));
    slot (0).depthKnob.setValue (0.5, juce::sendNotificationSync);
    EXPECT_EQ ((int) tree["p1m11_pch1_ms1"], 2);
    EXPECT_NEAR ((double) valueProperties()["Mod1"], displayedDepth (0.5, juce::SharedResourcePointer<CurveTables>().get()), 1.0e-9);

    slot (0).setSource (*sourceForMenuResult (1));
    EXPECT_EQ ((int) tree["p1m11_pch1_ms1"], 0);
    EXPECT_EQ ((double) tree["p1m11_pch1_md1"], 0.0);
    EXPECT_EQ (slot (0).depthKnob.getProperties()["modsrc"].toString(), "-");
    EXPECT_EQ ((double) valueProperties()["Mod1"], 0.0);
    EXPECT_EQ (valueProperties()["mod1trkcolor"].toString(), "0");
}

TEST_F (SlotInTree, PolarityComesFromTheQueryForTheEnclosingUnit)
{
    struct UnitPanel : juce::Component, ModulationUnitScope
    {
        int getModulationUnitKind() const override { return 0; }
        int getModulationUnitIndex() const override { return 2; }
    } unitPanel;
    unitPanel.addAndMakeVisible (knob);

    int askedKind = -1, askedUnit = -1, askedModulator = -1;
    slot (1).polarityQuery = [&] (int kind, int unit, int modulator) -> std::optional<bool> {
        askedKind = kind;
        askedUnit = unit;
        askedModulator = modulator;
        return modulator == 3;
    };

    slot (1).setSource (4);
    EXPECT_EQ (std::tuple (askedKind, askedUnit, askedModulator), std::tuple (0, 2, 3));
    EXPECT_EQ ((int) slot (1).depthKnob.getProperties()["polindex"], 1);
    EXPECT_EQ ((int) valueProperties()["polindex2"], 1);

    slot (1).setSource (2);
    EXPECT_EQ ((int) slot (1).depthKnob.getProperties()["polindex"], 0);

    slot (1).polarityQuery = [] (int, int, int) -> std::optional<bool> { return std::nullopt; };
    slot (1).setSource (4);
    EXPECT_EQ ((int) slot (1).depthKnob.getProperties()["polindex"], 0) << "unknown polarity leaves the property";
    EXPECT_EQ ((int) valueProperties()["polindex2"], 0);
}

TEST_F (SlotInTree, KnobFollowsAndWritesTheTree)
{
    knob.valueSlider.setValue (0.25, juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ ((double) tree["p1m11_pch1"], 0.25);

    tree.setProperty ("p1m11_pch1", 0.75, nullptr);
    deliverAsyncUpdates();
    EXPECT_DOUBLE_EQ (knob.valueSlider.getValue(), 0.75);

    tree.setProperty ("p1m11_pch1_ms2", 10, nullptr);
    tree.setProperty ("p1m11_pch1_md2", -0.5, nullptr);
    deliverAsyncUpdates();
    EXPECT_DOUBLE_EQ (slot (1).depthKnob.getValue(), -0.5);
    EXPECT_LT ((double) valueProperties()["Mod2"], 0.0) << "a depth loaded into the tree shows on the knob";
    EXPECT_EQ (slot (1).depthKnob.getProperties()["modsrc"].toString(), "2") << "so does a loaded source";
}

TEST (WidgetBinding, SliderBindingCreatesTheWidenedDefaultOnceAndKeepsStoredValues)
{
    juce::ValueTree tree ("unit");
    juce::Slider slider;
    bindSliderToProperty (tree, "a", 0.3f, { 0.0, 1.0 }, slider);
    EXPECT_EQ ((double) tree["a"], (double) 0.3f);
    EXPECT_DOUBLE_EQ (slider.getDoubleClickReturnValue(), (double) 0.3f);
    EXPECT_TRUE (slider.isDoubleClickReturnEnabled());

    tree.setProperty ("b", 0.9, nullptr);
    juce::Slider other;
    bindSliderToProperty (tree, "b", 0.1f, { 0.0, 2.0 }, other);
    EXPECT_DOUBLE_EQ ((double) tree["b"], 0.9);
    EXPECT_DOUBLE_EQ (other.getValue(), 0.9);
    EXPECT_DOUBLE_EQ (other.getMaximum(), 2.0);
}

TEST (ModulatableKnobLayout, SideSlotsOnAFortyPixelKnob)
{
    NqModulatableKnob knob;
    knob.sideSlots = 1;
    knob.setSize (40, 40);
    EXPECT_EQ (knob.valueSlider.getBounds(), juce::Rectangle<int> (1, 1, 28, 38));
    EXPECT_EQ (knob.slots[0].getBounds(), juce::Rectangle<int> (30, 8, 9, 9));
    EXPECT_EQ (knob.slots[1].getBounds(), juce::Rectangle<int> (30, 23, 9, 9));
    EXPECT_FALSE (knob.slots[2].isVisible());
}

TEST (ModulatableKnobLayout, SlotsBelowTheKnobAndBesideTheValueButtonInLinearMode)
{
    NqModulatableKnob knob;
    knob.setSize (42, 62);  // W = 40, H = 60
    EXPECT_EQ (knob.valueSlider.getBounds(), juce::Rectangle<int> (1, 1, 40, 44));  // s = 15
    EXPECT_EQ (knob.slots[0].getBounds(), juce::Rectangle<int> (4, 46, 15, 15));    // g = 3, x1 = 1 + 7 / 2
    EXPECT_EQ (knob.slots[1].getBounds(), juce::Rectangle<int> (22, 46, 15, 15));

    knob.linearMode = true;
    knob.addAndMakeVisible (knob.valueButton);
    knob.resized();  // s = 12, g = 1, x1 = 1 + 2 / 2
    EXPECT_EQ (knob.valueSlider.getBounds(), juce::Rectangle<int> (1, 1, 40, 46));
    EXPECT_EQ (knob.slots[0].getBounds(), juce::Rectangle<int> (2, 49, 12, 12));
    EXPECT_EQ (knob.valueButton.getBounds(), juce::Rectangle<int> (16, 50, 10, 10));
    EXPECT_EQ (knob.slots[1].getBounds(), juce::Rectangle<int> (28, 49, 12, 12));
}

TEST (PairOfModKnobsLayout, OneAndTwoSlots)
{
    struct Case
    {
        int count, width, height;
        juce::Rectangle<int> first, second;
    };

    for (const auto& c : { Case { 1, 30, 20, { 5, 0, 20, 20 }, {} }, Case { 2, 60, 20, { 6, 0, 20, 20 }, { 33, 0, 20, 20 } },
                           Case { 2, 30, 20, { 1, 3, 14, 14 }, { 15, 3, 14, 14 } } })
    {
        NqPairOfModKnobs pair (c.count);
        pair.setSize (c.width, c.height);
        EXPECT_EQ (pair.slots[0].getBounds(), c.first) << c.count << " slots " << c.width << " x " << c.height;

        if (c.count == 2)
            EXPECT_EQ (pair.slots[1].getBounds(), c.second);
        else
            EXPECT_FALSE (pair.slots[1].isVisible());
    }
}

TEST (ModulatableKnobSetup, ValueSliderAndDepthKnobRanges)
{
    NqModulatableKnob knob;
    EXPECT_EQ (knob.valueSlider.getName(), "----");
    EXPECT_EQ (knob.valueSlider.getTextBoxPosition(), juce::Slider::NoTextBox);
    EXPECT_NEAR (knob.valueSlider.getRotaryParameters().startAngleRadians, 1.25 * juce::MathConstants<double>::pi, 1e-5);
    EXPECT_NEAR (knob.valueSlider.getRotaryParameters().endAngleRadians, 2.75 * juce::MathConstants<double>::pi, 1e-5);
    EXPECT_NEAR (knob.slots[0].depthKnob.getRotaryParameters().startAngleRadians, 1.05 * juce::MathConstants<double>::pi, 1e-5);
    EXPECT_NEAR (knob.slots[0].depthKnob.getRotaryParameters().endAngleRadians, 2.95 * juce::MathConstants<double>::pi, 1e-5);
    EXPECT_DOUBLE_EQ (knob.slots[0].depthKnob.snapValue (0.497, juce::Slider::absoluteDrag), 0.5);
    EXPECT_DOUBLE_EQ (knob.slots[0].depthKnob.snapValue (0.494, juce::Slider::absoluteDrag), 0.494);
    EXPECT_DOUBLE_EQ (knob.slots[0].depthKnob.snapValue (0.497, juce::Slider::notDragging), 0.497);
}
} // namespace

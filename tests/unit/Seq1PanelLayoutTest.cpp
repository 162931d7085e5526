// Layouts of the SEQ1 panel family (built only by tests and the gallery) at one realistic size,
// at no size at all, and at the narrow edges where sizes could go negative.
#include "gui/unbuilt/BottomWndwButton.h"
#include "gui/unbuilt/NqMARLOv3_SEQ1Panel.h"
#include "support/GuiTestSupport.h"

#include <functional>

namespace
{
using Rect = juce::Rectangle<int>;

// One row of the layout table. It holds a way to reach a component rather than the component
// itself, so the table can be built once, before a panel exists, and then applied to the fixture's
// panel.
struct ExpectedBounds
{
    const char* name;
    // The lambdas in the table spell out the reference return type; without it the return type
    // would be deduced as a value, which would need a copy of the component.
    std::function<juce::Component& (NqMARLOv3_SEQ1Panel&)> part;
    // Relative to the component's direct parent, as getBounds() reports it, not to the panel. The
    // sixteenth knob unit therefore stands at 1 + 15 * 50 = 751 inside its row, wherever the row
    // itself is.
    Rect bounds;
};

// A 1000 x 300 panel, its control panel 151 x 300 and a page 820 x 279.
const std::vector<ExpectedBounds> panelAt1000x300 {
    { "control panel", [] (auto& p) -> juce::Component& { return p.controlPanel; }, { 0, 0, 151, 300 } },
    { "snapshot column", [] (auto& p) -> juce::Component& { return p.snapshotColumn; }, { 154, 60, 15, 180 } },
    { "page button", [] (auto& p) -> juce::Component& { return p.pageButton; }, { 178, 286, 820, 12 } },
    { "page tabs", [] (auto& p) -> juce::Component& { return p.pages; }, { 177, 1, 822, 280 } },
    { "power", [] (auto& p) -> juce::Component& { return p.controlPanel.powerButton; }, { 14, 13, 79, 20 } },
    { "relative mode", [] (auto& p) -> juce::Component& { return p.controlPanel.relModeButton; }, { 98, 13, 48, 20 } },
    { "direction", [] (auto& p) -> juce::Component& { return p.controlPanel.direction; }, { 11, 45, 80, 39 } },
    { "base-note caption", [] (auto& p) -> juce::Component& { return p.controlPanel.baseNoteCaption; }, { 98, 36, 48, 19 } },
    { "base-note menu", [] (auto& p) -> juce::Component& { return p.controlPanel.baseNoteMenu; }, { 98, 56, 22, 19 } },
    { "base-note knobs", [] (auto& p) -> juce::Component& { return p.controlPanel.baseNoteKnobs; }, { 121, 56, 25, 19 } },
    { "clock", [] (auto& p) -> juce::Component& { return p.controlPanel.clock; }, { 9, 88, 66, 39 } },
    { "reset", [] (auto& p) -> juce::Component& { return p.controlPanel.reset; }, { 78, 88, 45, 39 } },
    { "channel", [] (auto& p) -> juce::Component& { return p.controlPanel.channel; }, { 125, 88, 20, 39 } },
    { "start", [] (auto& p) -> juce::Component& { return p.controlPanel.boxes[0]; }, { 11, 134, 61, 39 } },
    { "size", [] (auto& p) -> juce::Component& { return p.controlPanel.boxes[1]; }, { 79, 134, 61, 39 } },
    { "octave", [] (auto& p) -> juce::Component& { return p.controlPanel.boxes[2]; }, { 11, 180, 61, 39 } },
    { "transpose", [] (auto& p) -> juce::Component& { return p.controlPanel.boxes[3]; }, { 79, 180, 61, 39 } },
    { "bottom area", [] (auto& p) -> juce::Component& { return p.controlPanel.bottom; }, { 2, 230, 147, 68 } },
    { "bottom tabs", [] (auto& p) -> juce::Component& { return p.controlPanel.bottom.tabs; }, { 1, 3, 135, 64 } },
    { "bottom toggle", [] (auto& p) -> juce::Component& { return p.controlPanel.bottom.tabToggle; }, { 138, 12, 8, 46 } },
    { "LED row", [] (auto& p) -> juce::Component& { return p.page1.ledRow; }, { 2, 5, 816, 7 } },
    { "knob row", [] (auto& p) -> juce::Component& { return p.page1.knobRow; }, { 2, 13, 816, 102 } },
    { "octave row", [] (auto& p) -> juce::Component& { return p.page1.octaveRow; }, { 2, 116, 816, 38 } },
    { "V/G/P row", [] (auto& p) -> juce::Component& { return p.page1.vgpRow; }, { 2, 155, 816, 77 } },
    { "on/off row", [] (auto& p) -> juce::Component& { return p.page1.onOffRow; }, { 2, 234, 816, 21 } },
    { "slur row", [] (auto& p) -> juce::Component& { return p.page1.slurRow; }, { 2, 256, 816, 21 } },
    { "first knob unit", [] (auto& p) -> juce::Component& { return p.page1.knobRow.units[0]; }, { 1, 1, 50, 100 } },
    { "last knob unit", [] (auto& p) -> juce::Component& { return p.page1.knobRow.units[15]; }, { 751, 1, 50, 100 } },
    { "absolute knob", [] (auto& p) -> juce::Component& { return p.page1.knobRow.units[0].absoluteKnob; }, { 2, 3, 46, 78 } },
    { "relative knob", [] (auto& p) -> juce::Component& { return p.page1.knobRow.units[0].relativeKnob; }, { 2, 3, 46, 95 } },
    { "note label", [] (auto& p) -> juce::Component& { return p.page1.knobRow.units[0].noteLabel; }, { 2, 83, 30, 14 } },
    { "step lock", [] (auto& p) -> juce::Component& { return p.page1.knobRow.units[0].stepLock; }, { 34, 83, 14, 14 } },
};

// Every laid-out descendant (drawables aside: they size themselves to their paths).
void forEachDescendant (juce::Component& parent, const std::function<void (juce::Component&)>& visit)
{
    for (auto* child : parent.getChildren())
    {
        // Skipping the drawable also skips whatever lies below it.
        if (dynamic_cast<juce::Drawable*> (child) != nullptr)
            continue;

        // A parent is visited before its children. The loop walks the live child list, so a
        // visitor must not add or remove components.
        visit (*child);
        forEachDescendant (*child, visit);
    }
}
} // namespace

// Each test gets a new panel that is in no window. setBounds() runs resized() synchronously when
// the size changes, so the bounds of the children can be read straight afterwards.
class Seq1PanelLayout : public GuiTest
{
protected:
    NqMARLOv3_SEQ1Panel panel;
};

TEST_F (Seq1PanelLayout, PartsAtARealisticSize)
{
    panel.setBounds (0, 0, 1000, 300);

    // EXPECT rather than ASSERT: one run reports every row that is off, by name.
    for (const auto& expected : panelAt1000x300)
        EXPECT_EQ (expected.part (panel).getBounds(), expected.bounds) << expected.name;

    // The control panel's separator line above its bottom area, and the panel's own separators
    // from just left of the control panel's edge to the right edge.
    EXPECT_EQ (panel.controlPanel.separatorPath.getBounds(), juce::Rectangle<float> (9.0f, 228.0f, 133.0f, 1.0f));
    const auto separators = panel.separatorPath.getBounds();
    // 153 - 0.06 * 17 = 151.98, which float arithmetic does not hit exactly, hence the tolerance.
    // The right edge and the height are whole numbers and are compared exactly.
    EXPECT_NEAR (separators.getX(), 153.0f - 0.06f * 17.0f, 0.001f);
    EXPECT_EQ (separators.getRight(), 1000.0f);
    EXPECT_EQ (separators.getHeight(), 300.0f);
}

// Each section is resized directly, past its parent's layout, so these numbers depend only on the
// section's own size.
TEST_F (Seq1PanelLayout, SectionsOfTheBottomAreaAtTheirOwnSizes)
{
    auto& setAll = panel.controlPanel.bottom.setAll;
    setAll.setBounds (0, 0, 200, 60);
    EXPECT_EQ (setAll.targetCaption.getBounds(), Rect (11, 14, 59, 14));
    EXPECT_EQ (setAll.targetMenu.getBounds(), Rect (11, 29, 59, 18));
    EXPECT_EQ (setAll.valueCaption.getBounds(), Rect (81, 14, 62, 14));
    EXPECT_EQ (setAll.shiftButtons.getBounds(), Rect (151, 12, 39, 36));

    // The value editors are stacked in one rectangle, directly under the value caption: same x and
    // width, starting one pixel below its end at 14 + 14 = 28.
    for (auto& editor : setAll.valueEditors)
        EXPECT_EQ (editor.getBounds(), Rect (81, 29, 62, 18));

    auto& randomise = panel.controlPanel.bottom.randomise;
    randomise.setBounds (0, 0, 200, 60);
    EXPECT_EQ (randomise.allTargets.getBounds(), Rect (5, 7, 23, 38));

    // A step of 24 is a width of 23 plus a gap of one pixel. The last unit starts at 31 + 24 * 6 =
    // 175 and ends at 198, inside the width of 200.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ (randomise.diceUnits[(size_t) i].getBounds(), Rect (31 + 24 * i, 1, 23, 58)) << i;

    // This must follow the loop above, which still expects unit 0 where the randomise section put
    // it. At a width of 22 the three children keep one pixel free on either side and are 20 wide.
    auto& dice = randomise.diceUnits[0];
    dice.setBounds (0, 0, 22, 60);
    EXPECT_EQ (dice.lock.getBounds(), Rect (1, 3, 20, 16));
    EXPECT_EQ (dice.dice.getBounds(), Rect (1, 21, 20, 29));
    EXPECT_EQ (dice.rangeKnob.getBounds(), Rect (1, 53, 20, 6));
}

TEST_F (Seq1PanelLayout, NoSizeGivesEveryPartAnEmptyNonNegativeRectangle)
{
    // The real size has to come first. A new component is already 0 x 0, and setBounds() with an
    // unchanged size does not call resized(), so the layout code would not run at all.
    panel.setBounds (0, 0, 1000, 300);
    panel.setBounds (0, 0, 0, 0);
    panel.page2.setBounds (0, 0, 0, 0);
    int checked = 0;

    forEachDescendant (panel, [&] (juce::Component& c)
    {
        ++checked;
        EXPECT_GE (c.getWidth(), 0) << typeid (c).name();
        EXPECT_GE (c.getHeight(), 0) << typeid (c).name();
    });

    // Guards against a walk that finds few or no components, in which case the checks in the
    // visitor would prove nothing.
    EXPECT_GT (checked, 500);
    // The control panel still draws its separator: an empty rectangle.
    EXPECT_TRUE (panel.controlPanel.separatorPath.getBounds().isEmpty());
    // Path::isEmpty() asks whether the path holds any drawing element, while the bounds tell
    // whether it covers an area. Here the rectangle is in the path, but has no area.
    EXPECT_FALSE (panel.controlPanel.separatorPath.isEmpty());
    EXPECT_EQ (panel.controlPanel.powerButton.getWidth(), 0);
    EXPECT_EQ (panel.controlPanel.bottom.getHeight(), 0);
}

TEST_F (Seq1PanelLayout, NarrowRowsGiveEveryUnitNoWidth)
{
    auto& content = panel.page1;

    // The rows are of different classes, so the list names their common base explicitly. The V/G/P
    // row is itself made of rows, so its first one stands in for it.
    for (NqGuiBase* row : std::initializer_list<NqGuiBase*> { &content.knobRow, &content.octaveRow, &content.onOffRow, &content.vgpRow.rows[0] })
    {
        // Units start at x = 1 in their row, and a width of 2 less one pixel on either side leaves
        // 0 to share out.
        row->setBounds (0, 0, 2, 40);

        for (auto* unit : row->getChildren())
            EXPECT_EQ (unit->getWidth(), 0) << typeid (*row).name();
    }

    // LEDs of no width: none is listed, so a step in the page window lights nothing.
    content.ledRow.setBounds (0, 0, 2, 10);
    EXPECT_EQ (content.ledRow.getLedRectangles().getNumRectangles(), 0);
    content.ledRow.watchedStep = 3;
    // A juce::Value tells its listeners asynchronously. Without this turn of the message loop the
    // highlight would be checked before the new step had arrived.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_TRUE (content.ledRow.getHighlight().isEmpty());
}

TEST_F (Seq1PanelLayout, LockTogglesSitAtFixedHeightFractionsWhateverTheWidth)
{
    const float tops[] = { 0.117f, 0.39f, 0.53f, 0.618f, 0.697f, 0.778f, 0.858f };

    for (const int width : { 1, 30, 400 })
    {
        panel.lockPanel.setBounds (0, 0, width, 402);

        // The top is cut down, not rounded: 402 * 0.39 = 156.78 gives 156. The width loses one
        // pixel on either side and stops at 0, so a panel 1 wide gives 0 rather than -1. The
        // height stays at 26.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ (panel.lockPanel.toggles[(size_t) i].getBounds(),
                       Rect (1, (int) (402.0f * tops[i]), juce::jmax (0, width - 2), 26)) << width << " " << i;
    }
}

TEST_F (Seq1PanelLayout, RadioSelectorsJoinTheirButtonsCentred)
{
    // The references point into the fixture's panel and the local bottomWindows, which therefore
    // has to be declared before the table. The owner is what gets resized; the buttons are then
    // read from its row.
    struct Case
    {
        const char* name;
        RadioButtonRow& row;
        juce::Component& owner;
        int width, height;
        int firstX, buttonWidth;
    };

    BottomWndwButton bottomWindows;
    auto& unit = panel.page1.octaveRow.units[0];
    const Case cases[] = {
        { "direction", panel.controlPanel.direction.row, panel.controlPanel.direction, 202, 40, 2, 32 },
        { "octave", unit.selector.row, unit.selector, 202, 20, 4, 38 },
        { "bottom windows", bottomWindows.row, bottomWindows, 202, 20, 9, 60 },
    };

    for (const auto& c : cases)
    {
        c.owner.setBounds (0, 0, c.width, c.height);

        for (int i = 0; i < c.row.size(); ++i)
        {
            const auto b = c.row.button (i).getBounds();
            // Neighbouring buttons are one pixel apart: the third direction button starts at 2 + 2
            // * 33 = 68.
            EXPECT_EQ (b.getX(), c.firstX + i * (c.buttonWidth + 1)) << c.name << " " << i;
            EXPECT_EQ (b.getWidth(), c.buttonWidth) << c.name;
            EXPECT_EQ (b.getY(), 1) << c.name;
        }
    }

    // The direction's slots take the lower 0.455 of the inner height.
    EXPECT_EQ (panel.controlPanel.direction.modKnobs.getBounds(), Rect (1, 22, 200, 17));
}

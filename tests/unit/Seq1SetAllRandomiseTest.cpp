// The SEQ1 set-all and randomise sections (built only by tests and the gallery) inside an open
// editor: what they store in the GUI-state tree, and that they change no step.
#include "gui/unbuilt/NqMARLOv3_SEQ1Panel.h"
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"
#include "support/MouseTestSupport.h"

namespace
{
int visibleEditor (const SEQ1CtrlPanel_SetAll& setAll)
{
    int shown = -1;

    for (int t = 0; t < (int) setAll.valueEditors.size(); ++t)
        if (setAll.valueEditors[(size_t) t].isVisible())
            shown = shown == -1 ? t : -2;

    return shown;
}
} // namespace

class Seq1Sections : public GuiTest
{
protected:
    OpenEditor open;
    juce::ValueTree gui = open.processor->mainTree;
    std::unique_ptr<NqMARLOv3_SEQ1Panel> panel;

    Seq1Sections() { rebuild(); }

    // A fresh panel in the editor, the set-all tab in front.
    void rebuild()
    {
        panel = std::make_unique<NqMARLOv3_SEQ1Panel> (gui);
        open.editor->addAndMakeVisible (*panel);
        panel->setBounds (0, 0, 1000, 300);

        if (! bottom().tabToggle.getToggleState())
            clickAndWait (bottom().tabToggle);
    }

    SEQ1CtrlPanel_BottomMain& bottom() { return panel->controlPanel.bottom; }
    SEQ1CtrlPanel_SetAll& setAll() { return bottom().setAll; }
    SEQ1CtrlPanel_DiceUnit& dice (int k) { return bottom().randomise.diceUnits[(size_t) (k - 1)]; }
};

TEST_F (Seq1Sections, SetAllStoresTheShownTargetsValueUnderItsKey)
{
    struct Case
    {
        const char* description;
        int menuIndex;  // -1: nothing selected
        bool relative;
        int shownEditor;
    };

    const Case cases[] = {
        { "no selection", -1, false, 0 },
        { "velocity", 2, false, 2 },
        { "index above the targets", 7, false, 6 },
        { "no selection, relative", -1, true, 7 },
        { "note, relative", 0, true, 7 },
        { "gate, relative", 3, true, 3 },
    };

    for (const auto& c : cases)
    {
        rebuild();
        // One more item, as a later menu could hold, to reach an index above the targets.
        setAll().targetMenu.addItem ("More", 99);

        if (c.relative)
            clickAndWait (panel->controlPanel.relModeButton);

        if (c.menuIndex >= 0)
            setAll().targetMenu.setSelectedItemIndex (c.menuIndex, juce::sendNotificationSync);

        ASSERT_EQ (visibleEditor (setAll()), c.shownEditor) << c.description;

        const auto key = "sq1_setall_val" + juce::String (c.shownEditor + 1);
        const auto steps = open.processor->paramTree.createCopy();
        const auto guiBefore = gui.createCopy();
        auto& editor = setAll().valueEditors[(size_t) c.shownEditor];
        const double value = editor.getValue() == editor.getMinimum() ? editor.getMaximum() : editor.getMinimum();
        PropertyWriteCounter writes (gui, key);

        editor.setValue (value, juce::sendNotificationSync);
        ASSERT_EVENTUALLY (writes.writes > 0) << c.description;
        pumpMessages (30); // time for a second write that must not come

        EXPECT_EQ (writes.writes, 1) << c.description;
        EXPECT_EQ ((double) gui[juce::Identifier (key)], value) << c.description;
        // Nothing else: no other key, no step.
        gui.setProperty (key, guiBefore[juce::Identifier (key)], nullptr);
        EXPECT_TRUE (gui.isEquivalentTo (guiBefore)) << c.description;
        EXPECT_TRUE (open.processor->paramTree.isEquivalentTo (steps)) << c.description;
    }
}

TEST_F (Seq1Sections, OutsideAnEditorSetAllStoresNothing)
{
    NqMARLOv3_SEQ1Panel loose (gui);
    auto& editor = loose.controlPanel.bottom.setAll.valueEditors[0];
    PropertyWriteCounter writes (gui, "sq1_setall_val1");
    editor.setValue (5.0, juce::sendNotificationSync);
    pumpMessages (100); // time for a write that must not come
    EXPECT_EQ (writes.writes, 0);
}

TEST_F (Seq1Sections, LockStoresItsFlagDisablesTheDiceAndHidesTheRangeExceptForSlurAndOnOff)
{
    for (int k = 1; k <= 7; ++k)
    {
        auto& unit = dice (k);
        const auto key = "sq1_prmlck" + juce::String (k);
        const bool keepsRange = k >= 6;

        clickAndWait (unit.lock);
        EXPECT_EQ ((int) gui[juce::Identifier (key)], 1) << k;
        EXPECT_FALSE (unit.dice.isEnabled()) << k;
        EXPECT_EQ (unit.rangeKnob.isVisible(), keepsRange) << k;

        clickAndWait (unit.lock);
        EXPECT_EQ ((int) gui[juce::Identifier (key)], 0) << k;
        EXPECT_TRUE (unit.dice.isEnabled()) << k;
        EXPECT_TRUE (unit.rangeKnob.isVisible()) << k;
    }

    EXPECT_EQ (dice (6).dice.getProperties()["labeltext"].toString(), "S");
    EXPECT_EQ (dice (7).dice.getProperties()["labeltext"].toString(), "OO");
}

TEST_F (Seq1Sections, RangeDragIsStoredOnceFiftyMillisecondsAfterRelease)
{
    clickAndWait (bottom().tabToggle);
    auto& range = dice (4).rangeKnob;
    ASSERT_GT (range.getHeight(), 0);
    EXPECT_EQ (range.getTextFromValue (0.5), "50%");
    EXPECT_EQ (range.getTextFromValue (0.999), "99%");

    PropertyWriteCounter writes (gui, "sq1_rndrng4");
    const juce::Point<float> start (3.0f, 3.0f);
    {
        const mousetest::ScopedModifiers held (mousetest::leftButton);
        range.mouseDown (mousetest::mouseEvent (range, mousetest::leftButton, start, start));

        for (int dy = 5; dy <= 40; dy += 5)
            range.mouseDrag (mousetest::mouseEvent (range, mousetest::leftButton, start.translated (0.0f, (float) dy), start));
    }

    // Nothing is stored while the button is held, however long; 120 ms is past the 50 ms delay.
    pumpMessages (120);
    EXPECT_LT (range.getValue(), 1.0);
    EXPECT_EQ (writes.writes, 0);

    // Nor within the 50 ms after the release: 10 ms leaves a margin for a late turn of the loop.
    range.mouseUp (mousetest::mouseEvent (range, mousetest::leftButton, start.translated (0.0f, 40.0f), start));
    pumpMessages (10);
    EXPECT_EQ (writes.writes, 0);
    ASSERT_EVENTUALLY (writes.writes > 0);
    pumpMessages (100); // time for a second write that must not come
    EXPECT_EQ (writes.writes, 1);
    EXPECT_EQ ((double) gui["sq1_rndrng4"], range.getValue());
}

TEST_F (Seq1Sections, TheDiceDoesNothing)
{
    clickAndWait (bottom().tabToggle);
    const auto steps = open.processor->paramTree.createCopy();
    const auto guiBefore = gui.createCopy();

    for (int k = 1; k <= 7; ++k)
    {
        mousetest::click (dice (k).dice, mousetest::leftButton);
        mousetest::click (dice (k).dice, mousetest::rightButton);
    }

    clickAndWait (bottom().randomise.allTargets);
    pumpMessages (60); // time for a change the click may have started, which must not come
    EXPECT_TRUE (open.processor->paramTree.isEquivalentTo (steps));
    EXPECT_TRUE (gui.isEquivalentTo (guiBefore));
}

TEST (Seq1SectionsWithoutATree, LockAndRangeChangeOnlyTheControls)
{
    nqrender::ScopedBaseStyle style;
    SEQ1CtrlPanel_RndPanel randomise;
    auto& unit = randomise.diceUnits[2];
    unit.lock.setToggleState (true, juce::dontSendNotification);
    unit.lockChanged();
    EXPECT_FALSE (unit.dice.isEnabled());
    EXPECT_FALSE (unit.rangeKnob.isVisible());

    unit.rangeKnob.setValue (0.4, juce::sendNotificationSync);
    pumpMessages (100); // time for a reset that must not come
    EXPECT_EQ (unit.rangeKnob.getValue(), 0.4);
}

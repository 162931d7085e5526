// The set-all and randomise block of the pitch unit panel, in an open editor: targets, value
// editors, dice, locks and ranges changing the unit's steps and the GUI state.
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"
#include "support/MouseTestSupport.h"

#include <cmath>

namespace
{
// An open editor whose unit p1m11 has a window of eight steps with two of them locked. Anything
// that sets steps may therefore change 1, 2 and 5 to 8 only, which column() reads back and
// windowWith() describes.
struct SetAllPanel : ::testing::Test
{
    SetAllPanel()
    {
        // Steps 3 and 4 locked: set-all and the dice leave them alone.
        for (int step = 1; step <= 32; ++step)
            open.setUnitValue ("p1m11_slk" + juce::String (step), step == 3 || step == 4 ? 1 : 0);

        open.setUnitValue ("p1m11_size", 8.0);
        // Lets the messages caused by these writes run before a test takes its first snapshot.
        pumpMessages (30);
    }

    CenterPitchSeq_CtrlPanel2& block() { return open.panel().ctrlPanel2; }
    CenterCtrlPanel_SetAll& setAll() { return block().setAll; }
    // Units are counted from 1, as in their keys: dice (3) is element 2 of the array and belongs
    // to c_pchsq1_prmlck3 and c_pchsq1_rndrng3.
    CenterCtrlPanel_DiceUnit& dice (int k) { return block().rndPanel.diceUnits[(size_t) k - 1]; }
    // A key that is not in the tree gives a void var, which converts to 0.
    juce::var gui (const juce::String& key) { return open.processor->mainTree[juce::Identifier (key)]; }

    // The synchronous notification means the menu's change handler has run on return, so tests
    // check the stored target and the visible editor without waiting.
    void chooseTarget (int t) { setAll().targetMenu.setSelectedItemIndex (t, juce::sendNotificationSync); }

    // Lists the indices of the shown editors, such as "0", or "" for none. Because it lists them
    // all, comparing with "0" also fails when a second editor is showing ("0,7").
    juce::String visibleEditors()
    {
        juce::StringArray shown;

        for (int i = 0; i < setall::numValueEditors; ++i)
            if (setAll().valueEditors[(size_t) i].isVisible())
                shown.add (juce::String (i));

        return shown.joinIntoString (",");
    }

    // The field of steps 1..10 (window 1..8, 3 and 4 locked).
    std::vector<double> column (const juce::String& field)
    {
        // Index 0 is step 1, so the locked steps are at indices 2 and 3. Steps 9 and 10 are read
        // as well to catch a write that runs past the window.
        std::vector<double> values;

        for (int step = 1; step <= 10; ++step)
            values.push_back ((double) open.unitTree()["p1m11_" + field + juce::String (step)]);

        return values;
    }

    // Declared last but ready in the constructor's body, since members are initialised before the
    // body runs.
    OpenEditor open;
};

// The column expected after a write to the window. windowWith (-3, 0) is -3 for steps 1, 2 and 5
// to 8, and 0 for the locked steps 3 and 4 and for 9 and 10 outside the window.
std::vector<double> windowWith (double written, double untouched)
{
    return { written, written, untouched, untouched, written, written, written, written, untouched, untouched };
}
} // namespace

TEST_F (SetAllPanel, DefaultsShowNoteWithTheNoteEditorFullRangesAndNoLocks)
{
    EXPECT_EQ (block().caption.getText(), "SetAll");
    EXPECT_EQ (setAll().targetMenu.getText(), "Note");
    EXPECT_EQ (visibleEditors(), "0");
    EXPECT_EQ (setAll().valueEditors[0].getTextFromValue (setAll().valueEditors[0].getValue()), "C");

    // The range knobs get their value from the message loop, so the first one is awaited before
    // the loop below reads them without waiting.
    ASSERT_EVENTUALLY (dice (1).rangeKnob.getValue() == 1.0);

    for (int k = 1; k <= setall::numDiceUnits; ++k)
    {
        EXPECT_FALSE (dice (k).lock.getToggleState()) << k;
        EXPECT_TRUE (dice (k).dice.isEnabled()) << k;
        // Units above 5 show no range knob even when unlocked.
        EXPECT_EQ (dice (k).rangeKnob.isVisible(), k <= 5) << k;
        EXPECT_EQ (dice (k).rangeKnob.getValue(), 1.0) << k;
    }
}

TEST_F (SetAllPanel, EachTargetShowsItsEditorAndWritesItsFieldInTheUnlockedWindowSteps)
{
    struct Case
    {
        // Serves as menu index and editor index alike, while the stored value's key counts from 1:
        // target 2 is stored in c_pchsq1_setall_val3.
        int target;
        const char* field;
        double value, defaultValue;
        const char* text;
    };

    // The note target is the default selection and comes last. By then target 6 is selected, so
    // choosing 0 is a real change, and a combo box notifies only on a change. The values differ
    // from the defaults for the same reason: a slider set to the value it has sends nothing.
    for (const auto& c : { Case { 1, "oct", 4.0, 2.0, "+2 oct" }, Case { 2, "vel", 64.0, 100.0, "64" },
                           Case { 3, "gate", 12.0, 50.0, "12" }, Case { 4, "prob", 0.0, 100.0, "0" },
                           Case { 5, "slr", 1.0, 0.0, "On" }, Case { 6, "spwr", 0.0, 1.0, "Off" },
                           Case { 0, "pch", 12.0, 0.0, "C" } })
    {
        chooseTarget (c.target);
        EXPECT_EQ ((int) gui ("c_pchsq1_setall_tar"), c.target);
        EXPECT_EQ (visibleEditors(), juce::String (c.target));

        auto& editor = setAll().valueEditors[(size_t) c.target];
        EXPECT_EQ (editor.getDoubleClickReturnValue(), c.defaultValue) << c.field;
        // Taken from locked step 3 before the write, so it is the field's original value and
        // serves for steps 9 and 10 too.
        const auto untouched = column (c.field)[2];
        editor.setValue (c.value, juce::sendNotificationSync);
        EXPECT_EQ (editor.getTextFromValue (editor.getValue()), c.text);

        // The steps are written some time after setValue() returns. Waiting for step 1 first lets
        // the comparison of the whole column run once, on the finished result.
        ASSERT_EVENTUALLY (column (c.field)[0] == c.value) << c.field;
        EXPECT_EQ (column (c.field), windowWith (c.value, untouched)) << c.field;
        // The type matters as well as the number: the cast in the next check would also accept a
        // string such as "12".
        EXPECT_TRUE (gui ("c_pchsq1_setall_val" + juce::String (c.target + 1)).isDouble());
        EXPECT_EQ ((double) gui ("c_pchsq1_setall_val" + juce::String (c.target + 1)), c.value);
    }
}

TEST_F (SetAllPanel, RelativeModeSwapsInTheRelativeNoteEditorWhichWritesRelativePitch)
{
    clickAndWait (open.panel().ctrlPanel1.relativeModeButton);
    EXPECT_EVENTUALLY (visibleEditors() == "7");

    // Editor 7 has no menu entry of its own; it replaces editor 0 for the note target while
    // relative mode is on. Its value goes to key val8 and to the field relpch.
    auto& relative = setAll().valueEditors[7];
    relative.setValue (-3.0, juce::sendNotificationSync);
    EXPECT_EQ (relative.getTextFromValue (relative.getValue()), "-3 st");
    ASSERT_EVENTUALLY (column ("relpch")[0] == -3.0);
    EXPECT_EQ (column ("relpch"), windowWith (-3.0, 0.0));
    EXPECT_EQ ((double) gui ("c_pchsq1_setall_val8"), -3.0);
    // The absolute pitches are untouched: ten zeros.
    EXPECT_EQ (column ("pch"), windowWith (0.0, 0.0));

    clickAndWait (open.panel().ctrlPanel1.relativeModeButton);
    EXPECT_EVENTUALLY (visibleEditors() == "0");
}

TEST_F (SetAllPanel, AllHidesEveryEditorAndSetsNothing)
{
    // Index 7 means two things: "All" in the menu, but the relative note editor among the value
    // editors. Hence the empty list here, not "7".
    chooseTarget (setall::allTarget);
    EXPECT_EQ (visibleEditors(), "");
    EXPECT_EQ ((int) gui ("c_pchsq1_setall_tar"), 7);

    // A stray timer while "All" is shown must not reach the relative pitch (set-all target 7).
    const auto before = open.unitTree().createCopy();
    setAll().applySetAll();
    EXPECT_TRUE (open.unitTree().isEquivalentTo (before));
}

TEST_F (SetAllPanel, ValueTexts)
{
    struct Case
    {
        int editor;
        double value;
        const char* text;
    };

    // Note names repeat after 12 semitones, so 0 and 12 are both "C". Octaves are stored from 0
    // with 2 as the middle, so 0 reads "-2 oct" and 4 reads "+2 oct". Only positive offsets get a
    // plus sign, and zero gets none.
    for (const auto& c : { Case { 0, 0, "C" }, Case { 0, 1, "C#" }, Case { 0, 11, "B" }, Case { 0, 12, "C" },
                           Case { 1, 0, "-2 oct" }, Case { 1, 2, "0 oct" }, Case { 1, 4, "+2 oct" },
                           Case { 2, 127, "127" }, Case { 5, 0, "Off" }, Case { 6, 1, "On" },
                           Case { 7, 12, "+12 st" }, Case { 7, 0, "0 st" }, Case { 7, -12, "-12 st" } })
        EXPECT_EQ (setall::valueText (c.editor, c.value), c.text) << c.editor << " " << c.value;
}

TEST_F (SetAllPanel, LockingVelocityKeepsItOutOfTheAllDice)
{
    clickAndWait (dice (3).lock);
    EXPECT_EVENTUALLY ((int) gui ("c_pchsq1_prmlck3") == 1);
    EXPECT_FALSE (dice (3).dice.isEnabled());
    EXPECT_FALSE (dice (3).rangeKnob.isVisible());

    const auto velocities = column ("vel");
    const auto pitches = column ("pch");
    clickAndWait (block().rndPanel.allDice);
    // Changed pitches prove that the dice have run. Only then does an unchanged velocity column
    // say anything about the lock.
    EXPECT_EVENTUALLY (column ("pch") != pitches);
    EXPECT_EQ (column ("vel"), velocities);

    // Pitches 0..12 drawn over six steps: a change is all but certain, and only in the window.
    EXPECT_NE (column ("pch"), pitches);
    // Index 2 is locked step 3, and index 9 is step 10, beyond the window.
    EXPECT_EQ (column ("pch")[2], pitches[2]);
    EXPECT_EQ (column ("pch")[9], pitches[9]);

    clickAndWait (dice (3).lock);
    EXPECT_EVENTUALLY ((int) gui ("c_pchsq1_prmlck3") == 0);
    EXPECT_TRUE (dice (3).rangeKnob.isVisible());
}

TEST_F (SetAllPanel, RightClickedDiceInitialisesFromTheStoredSetAllValue)
{
    // Written straight to the tree, with the velocity editor left alone: the right click has to
    // take its value from the stored key, not from the editor on show. 77 then lands in the six
    // open steps, and the others keep 100.
    state::setTreeProperty (open.processor->mainTree, "c_pchsq1_setall_val3", 77.0);
    mousetest::click (dice (3).dice, mousetest::rightButton);
    EXPECT_EQ (column ("vel"), windowWith (77.0, 100.0));

    state::setTreeProperty (open.processor->mainTree, "c_pchsq1_setall_val4", 20.0);
    // The same click on the dice for all units reaches the gate field through key val4. The steps
    // are compared without a wait, so the change must be complete when the click returns.
    mousetest::click (block().rndPanel.allDice, mousetest::rightButton);
    EXPECT_EQ (column ("gate"), windowWith (20.0, 50.0));
}

TEST_F (SetAllPanel, RangeKnobWritesItsValueFiftyMillisecondsAfterRelease)
{
    auto& range = dice (4).rangeKnob;
    EXPECT_EQ (range.getTextFromValue (0.25), "25%");
    EXPECT_EQ (range.getTextFromValue (1.0), "100%");

    range.setValue (0.25, juce::sendNotificationSync);
    // Read before the message loop turns again, so the delayed write cannot have happened yet and
    // the tree still holds the full range.
    EXPECT_EQ ((double) gui ("c_pchsq1_rndrng4"), 1.0);
    ASSERT_EVENTUALLY ((double) gui ("c_pchsq1_rndrng4") == 0.25);
}

TEST_F (SetAllPanel, DiceOutsideAnEditorDoNothing)
{
    // Shares the editor's GUI-state tree but is not a child of the editor, so it has no unit whose
    // steps it could change.
    CenterPitchSeq_CtrlPanel2 loose (0, 0, open.processor->mainTree);
    const auto before = open.unitTree().createCopy();

    // triggerClick() only posts the click. It takes effect in the message loop, hence the pumping
    // before the next steps.
    loose.rndPanel.allDice.triggerClick();
    loose.rndPanel.diceUnits[0].dice.triggerClick();
    pumpMessages (20); // the clicks run; they must change nothing
    loose.setAll.valueEditors[2].setValue (5.0, juce::sendNotificationSync);
    loose.setAll.applySetAll();

    EXPECT_TRUE (open.unitTree().isEquivalentTo (before));
    // The note target outside a pitch panel shows no editor: the relative mode is unknown.
    EXPECT_EQ (loose.setAll.targetMenu.getSelectedItemIndex(), 0);
    // Called directly, so the result does not depend on whether the delayed first show has already
    // run.
    loose.setAll.showTargetEditor();

    for (auto& editor : loose.setAll.valueEditors)
        EXPECT_FALSE (editor.isVisible());
}

TEST (SetAllPanelLifetime, DestroyedBeforeItsDelayedFirstShowIsClean)
{
    auto tree = juce::ValueTree ("maintree");
    auto block = std::make_unique<CenterPitchSeq_CtrlPanel2> (0, 0, tree);
    block.reset();
    // Clears whatever the constructor may have stored. If the target key is there at the end, only
    // a callback that outlived the block can have written it. The tree outlives the block, so such
    // a write would be seen.
    tree.removeAllProperties (nullptr);
    pumpMessages (CenterCtrlPanel_SetAll::firstShowDelayMs + 100); // past the delay: nothing may be written
    EXPECT_FALSE (tree.hasProperty ("c_pchsq1_setall_tar"));
}

TEST (SetAllPanelBadInput, StoredValuesOutsideTheirRangesAreShownLimited)
{
    struct Case
    {
        // Held as var because a stored state can carry any type; the rows mix integers, doubles
        // and text.
        juce::var target, velocity, range, lock;
        int shownTarget;
        double shownVelocity, shownRange;
        bool locked;
    };

    // Numbers are limited to their range: velocity 500 shows 127, and range -2 shows 0. Fractions
    // are dropped from the target (3.9 selects 3), and velocity 64.4 shows 64. Text that holds a
    // number counts as that number, while "abc", "nan" and "inf" end up as 0. A lock needs a value
    // of one, as 1, 1.0 or "1"; 2 does not lock.
    for (const auto& c : { Case { 99, 500.0, 7.0, 2, 7, 127.0, 1.0, false },
                           Case { -4, -1.0, -2.0, "1", 0, 0.0, 0.0, true },
                           Case { "abc", "nan", "inf", "x", 0, 0.0, 0.0, false },
                           Case { "2", "64.4", "0.5", 1.0, 2, 64.0, 0.5, true },
                           Case { 3.9, 1e300, "-1e999", 1, 3, 127.0, 0.0, true } })
    {
        juce::ValueTree tree ("maintree");
        tree.setProperty ("c_pchsq1_setall_tar", c.target, nullptr);
        tree.setProperty ("c_pchsq1_setall_val3", c.velocity, nullptr);
        tree.setProperty ("c_pchsq1_rndrng3", c.range, nullptr);
        tree.setProperty ("c_pchsq1_prmlck3", c.lock, nullptr);

        // Built after the properties are set, so it meets the bad values at construction, as it
        // would with a restored state.
        CenterPitchSeq_CtrlPanel2 block (0, 0, tree);
        const auto context = c.target.toString() + " " + c.velocity.toString();
        // The menu follows the stored target only after a delay, so it is awaited. The equality
        // check after it prints both indices on a failure.
        EXPECT_EVENTUALLY (block.setAll.targetMenu.getSelectedItemIndex() == c.shownTarget) << context;
        EXPECT_EQ (block.setAll.targetMenu.getSelectedItemIndex(), c.shownTarget) << context;
        EXPECT_EQ (block.setAll.valueEditors[2].getValue(), c.shownVelocity) << context;
        EXPECT_EQ (block.rndPanel.diceUnits[2].rangeKnob.getValue(), c.shownRange) << context;
        EXPECT_EQ (block.rndPanel.diceUnits[2].lock.getToggleState(), c.locked) << context;
    }
}

TEST_F (SetAllPanel, ChildrenStayInsideTheirParentsAtEveryZoom)
{
    for (const int percent : { 50, 100, 200 })
    {
        const auto zoom = (float) percent / 100.0f;
        open.editor->setSize ((int) (1000.0f * zoom), (int) (398.0f * zoom));
        pumpMessages (50);
        const auto context = juce::String (percent) + " %";

        // A std::function because the lambda calls itself by name, which a lambda held in an auto
        // variable could not do here.
        std::function<void (juce::Component&)> check = [&] (juce::Component& parent)
        {
            for (auto* child : parent.getChildren())
            {
                // Skipping a hidden component skips its children too, so editors and knobs not on
                // show are not measured.
                if (! child->isVisible() || dynamic_cast<juce::DrawablePath*> (child) != nullptr)
                    continue;

                EXPECT_TRUE (parent.getLocalBounds().contains (child->getBounds()))
                    << context << " " << child->getName() << " " << child->getBounds().toString() << " in "
                    << parent.getLocalBounds().toString();
                check (*child);
            }
        };

        check (block());
        // Checked first, because an empty rectangle at the origin would pass the containment check
        // below.
        EXPECT_FALSE (setAll().getArrowBlockArea().isEmpty()) << context;
        EXPECT_TRUE (setAll().getLocalBounds().contains (setAll().getArrowBlockArea())) << context;
        // The editor may touch the arrow block but not overlap it.
        EXPECT_LE (setAll().valueEditors[0].getRight(), setAll().getArrowBlockArea().getX()) << context;
    }
}

TEST_F (SetAllPanel, ScreenshotsWithVeloAndWithAllSelected)
{
    for (const int target : { 2, setall::allTarget })
    {
        chooseTarget (target);

        for (const int percent : { 50, 100, 200 })
        {
            const auto zoom = (float) percent / 100.0f;
            const int w = (int) (1000.0f * zoom), h = (int) (398.0f * zoom);
            open.editor->setSize (w, h);
            pumpMessages (60);
            const auto image = nqrender::renderComponent (*open.editor, w, h);
            const auto name = "setall-" + setall::menuTexts()[target] + "-" + juce::String (percent) + ".png";
            // Only the writing of the six images is checked; their content is not compared with
            // anything.
            EXPECT_TRUE (nqrender::writePng (image, juce::File (NQ_SCREENSHOT_DIR).getChildFile (name))) << name;
        }
    }
}

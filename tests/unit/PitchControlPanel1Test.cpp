// The pitch unit's control panel 1 in an open editor: what binding creates, the texts it shows,
// the radio selectors' timing, the keyboard base-note popup, the reset-count entry window, the
// channel box, the step-shift arrows and the layout numbers.
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"
#include "support/MouseTestSupport.h"
#include "DialogTestSupport.h"

#include "engine/RateCurve.h"
#include "gui/pitch/KeyboardMenu_PopupWndw2.h"
#include "gui/pitch/NoteOctaveNaming.h"
#include "gui/pitch/NqResetCountWndw.h"
#include "gui/pitch/SEQ1ArrowButton.h"

#include <cmath>

namespace
{
using Panel1 = CenterPitchSeq_CtrlPanel1;

// Every test gets its own open editor. Keys are given without their "p1m11_" prefix: stored()
// reads the unit's tree directly, and setStored() stands for a change that comes from outside the
// control under test.
struct ControlPanel1 : ::testing::Test
{
    Panel1& controls() { return open.panel().ctrlPanel1; }
    juce::var stored (const juce::String& key) { return open.unitTree()["p1m11_" + key]; }
    void setStored (const juce::String& key, const juce::var& v) { open.setUnitValue ("p1m11_" + key, v); }

    OpenEditor open;
};

TEST_F (ControlPanel1, BindingAnEmptyTreeCreatesTheDefaultsAndShowsThem)
{
    juce::ValueTree tree ("ptchsq1");
    // A second panel bound to a private, empty tree, so nothing the open editor has already stored
    // can supply the expected values.
    Panel1 panel (0, open.panel());
    panel.attachToState (tree, "p1m11_");
    // Waits for both halves of the binding, a default written to the tree and a button lit on
    // screen, before the exact checks below.
    EXPECT_EVENTUALLY (tree.hasProperty ("p1m11_tp") && panel.directionSelector.buttons[0].getToggleState());

    // Values are compared as doubles, so an integer and a floating-point property count as equal.
    // The fclk default is 0.3f widened to double, which is why it is not written as 0.3.
    const std::pair<const char*, juce::var> expected[] = {
        { "relmode", 0 }, { "relbn", 48 }, { "dir", 0.0 }, { "sclk", 11.0 }, { "fclk", 0.30000001192092896 },
        { "csync", 1 }, { "clktyp", 0.0 }, { "rst", 0.0 }, { "strt", 1.0 }, { "size", 16.0 }, { "goct", 0.0 }, { "tp", 0.0 },
    };

    for (const auto& [key, value] : expected)
    {
        ASSERT_TRUE (tree.hasProperty (juce::String ("p1m11_") + key)) << key;
        EXPECT_EQ ((double) tree[juce::String ("p1m11_") + key], (double) value) << key;
    }

    EXPECT_TRUE (panel.directionSelector.buttons[0].getToggleState());
    EXPECT_TRUE (panel.clockSection.clockType.buttons[0].getToggleState());
    // The default sclk of 11 is an index into the division names, counted from 0 at "128/1", which
    // makes it "1/16".
    EXPECT_EQ (panel.clockSection.syncedBox.getTextFromValue (panel.clockSection.syncedBox.getValue()), "1/16");
    EXPECT_EQ (panel.clockSection.freeBox.getTextFromValue (panel.clockSection.freeBox.getValue()), "1.54 Hz");
    EXPECT_TRUE (panel.clockSection.syncedBox.isVisible());
    EXPECT_FALSE (panel.clockSection.freeBox.isVisible());
    EXPECT_FALSE (panel.baseNoteMenu.isVisible());
    // relbn is a menu item id counted from 1: 48 is note 47, a B in octave 3 (47 = 3 x 12 + 11),
    // shown two octaves lower as "B1".
    EXPECT_EQ (panel.baseNoteMenu.getText(), "B1");
}

TEST (ControlPanelTexts, ClockDivisionsAndFreeRates)
{
    const juce::SharedResourcePointer<NameTables> names;
    const char* const divisions[] = { "128/1", "64/1", "32/1", "16/1", "8/1", "4/1", "2/1",
                                      "1/1", "1/2", "1/4", "1/8", "1/16", "1/32", "1/64" };

    for (int v = 0; v < 14; ++v)
        EXPECT_EQ (CenterPitchSeq_ClockPanel::divisionText (*names, v), divisions[v]) << v;

    // Stored values past either end name the nearest division instead of reading past the table.
    EXPECT_EQ (CenterPitchSeq_ClockPanel::divisionText (*names, -7.0), "128/1");
    EXPECT_EQ (CenterPitchSeq_ClockPanel::divisionText (*names, 99.0), "1/64");
    // NaN has no nearest division, so it must be caught before it becomes an index; it reads as
    // the first entry.
    EXPECT_EQ (CenterPitchSeq_ClockPanel::divisionText (*names, std::nan ("")), "128/1");

    const std::pair<double, const char*> rates[] = { { 0.0, "0.01 Hz" }, { 0.3, "1.54 Hz" }, { 0.5, "3.66 Hz" }, { 1.0, "20 Hz" } };

    for (const auto& [value, text] : rates)
        EXPECT_EQ (CenterPitchSeq_ClockPanel::freeRateText (value), text) << value;

    // The curve ends slightly below 1, although the text for full travel above still reads "20
    // Hz".
    EXPECT_NEAR (mapRateCurve (1.0), 0.99896, 0.000005);
}

TEST (ControlPanelTexts, BaseNoteNamesFollowTheHostsOctaveNumbering)
{
    struct Case { const char* program; int offset; const char* item1; const char* item24; const char* item48; const char* item61; const char* item128; };
    // The offset is subtracted from note / 12, and a negative octave puts its sign before the
    // letter. Note 23 is B in octave 1: offset 0 gives "B1", offset 1 "B0" and offset 2 "-B1". The
    // first case shows that a full path to the program is recognised as well as a bare name.
    const Case cases[] = {
        { "/opt/fl/FL64.exe", 0, "C0", "B1", "B3", "C5", "G10" },
        { "REAPER", 1, "-C1", "B0", "B2", "C4", "G9" },
        { "Pro Tools", 1, "-C1", "B0", "B2", "C4", "G9" },
        { "Cakewalk", 1, "-C1", "B0", "B2", "C4", "G9" },
        { "bitwig-studio", 2, "-C2", "-B1", "B1", "C3", "G8" },
    };

    for (const auto& c : cases)
    {
        const int offset = notenaming::octaveOffsetForHostProgram (c.program);
        EXPECT_EQ (offset, c.offset) << c.program;
        EXPECT_EQ (notenaming::noteText (0, offset), c.item1) << c.program;
        EXPECT_EQ (notenaming::noteText (23, offset), c.item24) << c.program;
        EXPECT_EQ (notenaming::noteText (47, offset), c.item48) << c.program;
        EXPECT_EQ (notenaming::noteText (60, offset), c.item61) << c.program;
        EXPECT_EQ (notenaming::noteText (127, offset), c.item128) << c.program;
    }
}

TEST_F (ControlPanel1, TooltipsAndBoxSettingsAreTheSystemsOwn)
{
    const char* const directionTips[] = {
        "Forward direction,  e.g. 1 > 2 > 3 > 4...", "Backward direction,  e.g. 4 > 3 > 2 > 1...",
        "Forward/Back direction,  e.g. 1 > 2 > 3 > 4 > 3 > 2 > 1 > 2...",
        "Forward/Back direction2,  e.g. 1 > 2 > 3 > 4 > 4 > 3 > 2 > 1 > 1 > 2...", "Random direction",
        "Random direction without repeating same step",
    };

    for (int k = 0; k < 6; ++k)
        EXPECT_EQ (controls().directionSelector.buttons[(size_t) k].getTooltip(), directionTips[k]);

    struct Box { SEQ1CtrlPanel_StrtSizeBox* box; const char* name; const char* tip; int bipolar; double maxval; };
    const Box boxes[] = {
        { &controls().startBox, "Start", "Sets the seqeuncer start position", 0, 32.0 },
        { &controls().sizeBox, "Size", "Sets the running size", 0, 32.0 },
        { &controls().octaveBox, "Oct", "Sets the octave transposition", 1, 3.0 },
        { &controls().transposeBox, "TP", "Sets the transpose value +/- 12st", 1, 12.0 },
    };

    for (const auto& b : boxes)
    {
        EXPECT_EQ (b.box->numberBox.getName(), b.name);
        EXPECT_EQ (b.box->numberBox.getTooltip(), b.tip);
        // bipolar is 1 for the two boxes that also take negative values, octave and transposition;
        // maxval is the upper end of the box's range.
        EXPECT_EQ ((int) b.box->numberBox.getProperties()["bipolar"], b.bipolar) << b.name;
        EXPECT_EQ ((double) b.box->numberBox.getProperties()["maxval"], b.maxval) << b.name;
    }

    EXPECT_EQ (controls().relativeModeButton.getTooltip(), "Relative step pitch mode");
    EXPECT_EQ (controls().baseNoteMenu.getName(), "NoteMenu");
    EXPECT_EQ (controls().baseNoteMenu.getTooltip(), "Sets the base note of relative step pitch");
    // One item for each MIDI note, 0 to 127, under the ids 1 to 128.
    EXPECT_EQ (controls().baseNoteMenu.getNumItems(), 128);
    EXPECT_EQ (controls().clockSection.syncedBox.getTooltip(), "Sets the clock speed");
    EXPECT_EQ (controls().clockSection.syncSwitch.getTooltip(), "BPM synced speed");
    EXPECT_EQ (controls().channelPanel.numberBox.getTooltip(), "Sets the output midi channel");
    EXPECT_EQ (controls().resetBox.caption.getText(), "Reset Count");
}

// Each control edits its property at once and follows a change made elsewhere.
TEST_F (ControlPanel1, EditsReachTheTreeAndTreeChangesMoveTheControls)
{
    struct Case { const char* key; juce::Slider* slider; double edit; double fromElsewhere; };
    auto& c = controls();
    const Case cases[] = {
        { "sclk", &c.clockSection.syncedBox, 5.0, 13.0 }, { "fclk", &c.clockSection.freeBox, 0.75, 0.1 },
        { "rst", &c.resetBox.resetBox, 7.0, 1024.0 }, { "strt", &c.startBox.numberBox, 5.0, 32.0 },
        { "size", &c.sizeBox.numberBox, 4.0, 1.0 }, { "goct", &c.octaveBox.numberBox, -3.0, 2.0 },
        { "tp", &c.transposeBox.numberBox, 12.0, -5.0 },
    };

    for (const auto& k : cases)
    {
        // A synchronous notification runs the listeners before setValue returns, so the tree can
        // be checked at once. The opposite direction, from tree to slider, needs the message loop
        // and therefore a wait.
        k.slider->setValue (k.edit, juce::sendNotificationSync);
        EXPECT_EQ ((double) stored (k.key), k.edit) << k.key;
        setStored (k.key, k.fromElsewhere);
        EXPECT_EVENTUALLY (k.slider->getValue() == k.fromElsewhere) << k.key;
    }

    // triggerClick only posts the click, so its effect has to be waited for. Leaving sync swaps
    // the division box and the clock type buttons for the free rate box and its knobs.
    c.clockSection.syncSwitch.triggerClick();
    EXPECT_EVENTUALLY ((int) stored ("csync") == 0 && c.clockSection.freeBox.isVisible());
    EXPECT_FALSE (c.clockSection.syncedBox.isVisible());
    EXPECT_FALSE (c.clockSection.clockType.isVisible());
    EXPECT_TRUE (c.clockSection.modKnobs.isVisible());

    c.relativeModeButton.triggerClick();
    EXPECT_EVENTUALLY ((int) stored ("relmode") == 1 && c.baseNoteMenu.isVisible());
    // The relative mode is not only the panel's affair: the pitch steps must take on the flag as
    // well.
    EXPECT_TRUE (open.panel().getStep (0).getRelativeFlag());
    // Item 61 is note 60, octave 5 less the offset of 2, so "C3".
    setStored ("relbn", 61);
    EXPECT_EVENTUALLY (c.baseNoteMenu.getText() == "C3");
    setStored ("relmode", 0);
    EXPECT_EVENTUALLY (! c.baseNoteMenu.isVisible() && ! c.baseNoteKnobs.isVisible());

    // The channel is a host parameter rather than a tree property, so it is set and read through
    // the processor's parameter state. Value 0 is displayed as "M", and 1 upwards as plain
    // numbers.
    open.setHostParameter ("p1m11_ch", 0.0f);
    EXPECT_EVENTUALLY (c.channelPanel.numberBox.getTextFromValue (c.channelPanel.numberBox.getValue()) == "M");
    c.channelPanel.numberBox.setValue (16.0, juce::sendNotificationSync);
    EXPECT_EQ (open.processor->valueTreeState.getRawParameterValue ("p1m11_ch")->load(), 16.0f);
    EXPECT_EQ (c.channelPanel.numberBox.getTextFromValue (16.0), "16");
}
} // namespace

namespace
{
// Radio selectors: a click writes at once and the re-selection changes nothing; a burst of
// changes made elsewhere re-selects once, to the last; stored values past the ends pick the ends.
TEST_F (ControlPanel1, DirectionAndClockTypeSelectorsFollowClicksAndStoredValues)
{
    auto& direction = controls().directionSelector;
    auto& clockType = controls().clockSection.clockType;

    direction.buttons[1].triggerClick();
    clockType.buttons[1].triggerClick();
    EXPECT_EVENTUALLY ((double) stored ("dir") == 1.0 && (double) stored ("clktyp") == 1.0);
    pumpMessages (200); // past the 100 ms re-selection, which must change nothing
    EXPECT_TRUE (direction.buttons[1].getToggleState());
    EXPECT_TRUE (clockType.buttons[1].getToggleState());

    // A snapshot recall turning "dir" into 3 lights "><2" 100 ms later, not at once.
    setStored ("dir", 3);
    pumpMessages (20); // well within the 100 ms
    EXPECT_TRUE (direction.buttons[1].getToggleState());
    EXPECT_EVENTUALLY (direction.buttons[3].getToggleState());

    int selections = 0;
    // Buttons 4 and 5 stand for the intermediate values of the burst. If each change were selected
    // in turn, they would light up briefly and be counted, even though button 2 ends up lit either
    // way.
    direction.buttons[4].onStateChange = [&] { ++selections; };
    direction.buttons[5].onStateChange = [&] { ++selections; };
    setStored ("dir", 4);
    setStored ("dir", 5);
    setStored ("dir", 2);
    EXPECT_EVENTUALLY (direction.buttons[2].getToggleState());
    EXPECT_EQ (selections, 0);

    // The stored value is limited to each selector's own range: 9 picks direction button 5 but
    // clock type button 2, the last of three, and -4 picks button 0 in both.
    for (const auto& [value, lit] : { std::pair<double, int> { 9.0, 5 }, { -4.0, 0 } })
    {
        juce::ValueTree tree ("ptchsq1");
        tree.setProperty ("p1m11_dir", value, nullptr);
        tree.setProperty ("p1m11_clktyp", value, nullptr);
        Panel1 panel (0, open.panel());
        // There is no wait after this call: the first selection has to happen during binding,
        // unlike later changes, which are delayed.
        panel.attachToState (tree, "p1m11_");
        EXPECT_TRUE (panel.directionSelector.buttons[(size_t) lit].getToggleState()) << value;
        EXPECT_TRUE (panel.clockSection.clockType.buttons[(size_t) juce::jmin (lit, 2)].getToggleState()) << value;
        EXPECT_EQ ((double) tree["p1m11_dir"], value) << "shown limited, not written back";
    }
}

// Adds opening, finding and closing of the base-note keyboard. The popup is looked up afresh
// through the editor's call-outs each time, because closing it deletes the component and an
// earlier pointer would dangle.
struct KeyboardPopup : ControlPanel1
{
    KeyboardMenu_PopupWndw2* openPopup()
    {
        controls().baseNoteMenu.showPopup();
        // A failed wait is recorded but does not stop the test, so the result can be null and
        // callers assert on it before use.
        EXPECT_EVENTUALLY (popup() != nullptr);
        return popup();
    }

    KeyboardMenu_PopupWndw2* popup() { return dialogtest::callOutContent<KeyboardMenu_PopupWndw2> (*open.editor); }

    void closePopup()
    {
        if (auto* p = popup())
            p->closeButton.triggerClick();

        // Dismisses whatever call-outs are left, so this also works when no keyboard is open or
        // when another window is showing. Returning only once they are gone keeps the next
        // openPopup from finding the old one.
        for (auto* box : dialogtest::callOutsOn (*open.editor))
            box->dismiss();

        EXPECT_EVENTUALLY (dialogtest::callOutsOn (*open.editor).isEmpty());
    }

    // Converts the stored item id, counted from 1, to a note number counted from 0.
    int storedNote() { return (int) stored ("relbn") - 1; }
};

TEST_F (KeyboardPopup, OpensOnTheStoredNote)
{
    struct Case { juce::var relbn; int litPitchClass; int octave; };
    // 48 is note 47, which splits into pitch class 11 and octave 3; 1 is note 0. 500 lies beyond
    // the 128 items, so no key is lit (-1) and the popup falls back to octave 5.
    const Case cases[] = { { 48, 11, 3 }, { 1, 0, 0 }, { 500, -1, 5 } };

    for (const auto& c : cases)
    {
        setStored ("relbn", c.relbn);
        // Gives the menu time to follow the tree before the popup opens on it.
        pumpMessages (30);
        auto* p = openPopup();
        ASSERT_NE (p, nullptr);
        EXPECT_EQ (p->keyPanel.getSelectedPitchClass(), c.litPitchClass) << c.relbn.toString();
        EXPECT_EQ (p->octaveSelector.getCurrentOctave(), c.octave) << c.relbn.toString();
        EXPECT_TRUE (p->octaveSelector.buttons[(size_t) c.octave].getToggleState());
        closePopup();
    }

    // The buttons carry displayed octaves, two below their index here, so button 3 reads "1".
    EXPECT_EQ (openPopup()->octaveSelector.buttons[3].getButtonText(), "1");
    EXPECT_EQ (popup()->getWidth(), (int) (open.editor->getWidth() * 0.17f));
    EXPECT_EQ (popup()->getHeight(), (int) (open.editor->getHeight() * 0.30f));
}

TEST_F (KeyboardPopup, StepsAndShiftsWriteTheNoteAtOnce)
{
    struct Case { int start; const char* press; int expected; };
    // A semitone step carries into the next octave (59 to 60) but wraps inside the lowest and
    // highest ones: 0 down gives 11, and 131 up gives 120. An octave shift that would leave the
    // range does nothing, so 124 and 4 stay put.
    const Case cases[] = {
        { 59, "+1", 60 }, { 60, "-1", 59 }, { 0, "-1", 11 }, { 131, "+1", 120 },
        { 124, "+12", 124 }, { 4, "-12", 4 }, { 40, "+12", 52 }, { 40, "-12", 28 },
    };

    for (const auto& c : cases)
    {
        auto* p = openPopup();
        ASSERT_NE (p, nullptr);
        // Splits the start note into octave and pitch class, for example 59 into 4 and 11, then
        // writes it to the menu so that the shift begins from a known note.
        p->octaveSelector.setOctave ((float) (c.start / 12));
        p->keyPanel.selectPitchClass (c.start % 12, false);
        p->applyNoteToComboBox();

        for (auto& button : p->shiftButtons)
            if (button.getButtonText() == c.press)
                button.triggerClick();

        EXPECT_EVENTUALLY (storedNote() == c.expected) << c.start << " " << c.press << " -> " << storedNote();
        closePopup();
    }

    // Choosing a key and then an octave combines both: 6 x 12 + 4 = 76. The pump between the
    // clicks lets the key take effect first.
    auto* p = openPopup();
    p->keyPanel.keyOfPitchClass (4).triggerClick();
    pumpMessages (20);
    p->octaveSelector.buttons[6].triggerClick();
    EXPECT_EVENTUALLY (storedNote() == 76);
}

TEST_F (KeyboardPopup, ASecondClickWithinASecondOpensNothing)
{
    auto& box = controls().baseNoteMenu;
    mousetest::click (box, mousetest::leftButton);
    EXPECT_EVENTUALLY (popup() != nullptr);
    closePopup();

    // The menu still counts as active shortly after its popup has closed, so this click is
    // swallowed. Once isPopupActive turns false, the third click opens the popup again.
    mousetest::click (box, mousetest::leftButton);
    pumpMessages (100); // time for a popup that must not open
    EXPECT_TRUE (dialogtest::callOutsOn (*open.editor).isEmpty());

    EXPECT_EVENTUALLY (! box.isPopupActive());
    mousetest::click (box, mousetest::leftButton);
    EXPECT_EVENTUALLY (popup() != nullptr);
}

TEST_F (KeyboardPopup, ClosingTheEditorWithThePopupOpenIsClean)
{
    auto* p = openPopup();
    ASSERT_NE (p, nullptr);
    // The menu that opened the popup goes away with the editor while the popup may live a little
    // longer. Pumping lets its delayed dismissal run; touching a deleted component there would
    // crash the test.
    open.close();
    pumpMessages (50);
}

// Opens the count entry window with a real mouse click on the reset box, since the mouse button
// decides whether it opens.
struct ResetEntry : ControlPanel1
{
    NqResetCountWndw* openEntry()
    {
        mousetest::click (controls().resetBox.resetBox, mousetest::leftButton);
        EXPECT_EVENTUALLY (entry() != nullptr);
        return entry();
    }

    NqResetCountWndw* entry() { return dialogtest::callOutContent<NqResetCountWndw> (*open.editor); }
    bool closed() { return dialogtest::callOutsOn (*open.editor).isEmpty(); }
};

TEST_F (ResetEntry, TypedCountsOfEveryShape)
{
    struct Case { const char* typed; double expected; };
    // Numbers are rounded and limited to 0..1024, so "12.6" gives 13 and "2000" gives 1024. Text
    // that is no finite number gives 0: "1e999" overflows a double to infinity and becomes 0,
    // while "1e300" is still finite and is limited to 1024.
    const Case cases[] = { { "512", 512.0 }, { "2000", 1024.0 }, { "12.6", 13.0 }, { "abc", 0.0 }, { "-5", 0.0 },
                           { "nan", 0.0 }, { "inf", 0.0 }, { "-inf", 0.0 }, { "1e999", 0.0 }, { "1e300", 1024.0 } };

    for (const auto& c : cases)
    {
        // Starts each case from 77, which none of them expects, so a commit that wrote nothing
        // would be noticed.
        setStored ("rst", 77.0);
        pumpMessages (30);
        auto* window = openEntry();
        ASSERT_NE (window, nullptr) << c.typed;
        window->textField.setText (c.typed);
        window->commitEntry();
        // The value is written during commitEntry, so it is checked without a wait; only the
        // closing of the window takes message-loop time.
        EXPECT_EQ ((double) stored ("rst"), c.expected) << c.typed;
        EXPECT_EVENTUALLY (closed()) << c.typed;
    }

    setStored ("rst", 77.0);
    // Committing without typing anything keeps the stored count.
    openEntry()->commitEntry();
    EXPECT_EVENTUALLY (closed());
    EXPECT_EQ ((double) stored ("rst"), 77.0);
}

TEST_F (ResetEntry, RightClickOpensNothingAndTheWindowIsSizedFromTheEditorHeight)
{
    mousetest::click (controls().resetBox.resetBox, mousetest::rightButton);
    pumpMessages (50); // time for a window that must not open
    EXPECT_TRUE (dialogtest::callOutsOn (*open.editor).isEmpty());

    // The expected window size below holds only for this editor height, so another default height
    // stops the test here.
    ASSERT_EQ (open.editor->getHeight(), 398);
    auto* window = openEntry();
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getWidth(), 79);
    EXPECT_EQ (window->getHeight(), 35);
}

// The window once held a plain pointer to its box: Return after the editor closed wrote through
// a deleted box.
TEST_F (ResetEntry, ReturnAfterTheEditorClosedWritesNothing)
{
    setStored ("rst", 3.0);
    auto* window = openEntry();
    ASSERT_NE (window, nullptr);
    // Turns null when the window is deleted, so the test copes with the window either outliving
    // the editor or going with it.
    juce::Component::SafePointer<NqResetCountWndw> kept (window);
    // A ValueTree copy refers to the same shared data, so a late write would still show up here
    // after the editor is gone.
    const auto tree = open.unitTree();
    open.close();

    if (kept != nullptr)
    {
        kept->textField.setText ("900");
        kept->commitEntry();
    }

    pumpMessages (50); // time for a write that must not come
    EXPECT_EQ ((double) tree["p1m11_rst"], 3.0);
}

TEST_F (ControlPanel1, StepShiftArrowsMoveTheTargetWithinTheWindow)
{
    auto& arrows = open.panel().ctrlPanel2.setAll.arrows;

    // Writes consecutive steps, starting with step 1.
    const auto setPitches = [this] (std::initializer_list<int> pitches)
    {
        int step = 1;

        for (const int p : pitches)
            setStored ("pch" + juce::String (step++), p);
    };
    const auto pitches = [this]
    {
        std::vector<int> out;

        for (int step = 1; step <= 5; ++step)
            out.push_back ((int) stored ("pch" + juce::String (step)));

        return out;
    };

    // With target 0 the arrows work on the step pitches. Start 1 and size 4 make steps 1 to 4 the
    // window; the 9 in step 5 lies outside and must never move.
    state::setTreeProperty (open.processor->mainTree, "c_pchsq1_setall_tar", 0);
    setStored ("strt", 1.0);
    setStored ("size", 4.0);
    setPitches ({ 0, 1, 2, 3, 9 });
    // From 0 1 2 3, arrow 1 rotates the window one step later (3 0 1 2) and arrow 0 one step
    // earlier (1 2 3 0). Arrow 2 raises each pitch by one, and arrow 3 leaves the row as it is,
    // since it already holds a 0.
    const std::pair<int, std::vector<int>> cases[] = {
        { 1, { 3, 0, 1, 2, 9 } }, { 0, { 1, 2, 3, 0, 9 } }, { 2, { 1, 2, 3, 4, 9 } }, { 3, { 0, 1, 2, 3, 9 } },
    };

    for (const auto& directionAndPitches : cases)
    {
        // Plain copies: C++17 lambdas (the wait below) cannot capture structured bindings.
        const auto direction = directionAndPitches.first;
        const auto& expected = directionAndPitches.second;
        // Restores the pitches so that a case does not build on the result of the one before.
        setPitches ({ 0, 1, 2, 3, 9 });
        arrows.arrows[(size_t) direction].triggerClick();
        EXPECT_EVENTUALLY (pitches() == expected) << direction;
    }
}

TEST (StepShiftArrows, ShiftNothingBeforeTheyAreGivenTheirUnit)
{
    OpenEditor open;
    SEQ1ArrowButton arrows;
    open.panel().addChildComponent (arrows);
    open.setUnitValue ("p1m11_pch1", 5);
    clickAndWait (arrows.arrows[1]);
    EXPECT_EQ ((int) open.unitTree()["p1m11_pch1"], 5);
    // The panel does not own this local component, so it is taken out again before it goes out of
    // scope.
    open.panel().removeChildComponent (&arrows);
}

// Every child inside the panel at each zoom step.
TEST_F (ControlPanel1, ChildrenStayInsideThePanelAtEachZoom)
{
    // Brings up the base-note menu and its knobs, so that they are part of the layout being
    // checked.
    setStored ("relmode", 1);

    for (const int percent : { 50, 100, 200 })
    {
        // Keeps the editor's proportions: 500 x 199, 1000 x 398 and 2000 x 796.
        open.editor->setSize (10 * percent, (int) (3.98f * (float) percent));
        pumpMessages (60);
        auto& panel = controls();
        // Guards against a panel that was never laid out, whose empty bounds would say nothing
        // about the children.
        ASSERT_GT (panel.getWidth(), 0);

        for (auto* child : panel.getChildren())
            EXPECT_TRUE (panel.getLocalBounds().contains (child->getBounds())) << percent << " " << child->getBounds().toString();

        for (auto* box : { &panel.startBox, &panel.transposeBox })
            for (auto* child : box->getChildren())
                EXPECT_TRUE (box->getLocalBounds().contains (child->getBounds())) << percent;
    }
}

TEST (ControlPanelLayout, BoxesSelectorsAndChannelPanelNumbers)
{
    SEQ1CtrlPanel_StrtSizeBox box;
    box.knobWidthFactor = 1.9f;
    box.setSize (402, 100);
    // The knobs are 1.9 times the height wide, 190, and end one pixel short of the right edge: 211
    // + 190 = 401. The number box fills the rest with a one-pixel margin.
    EXPECT_EQ (box.modKnobs.getBounds(), juce::Rectangle<int> (211, 0, 190, 100));
    EXPECT_EQ (box.numberBox.getBounds(), juce::Rectangle<int> (1, 1, 188, 98));

    ClockTypeButton clockType;
    clockType.setSize (62, 20);
    EXPECT_EQ (clockType.buttons[0].getBounds(), juce::Rectangle<int> (2, 1, 18, 18));
    EXPECT_EQ (clockType.buttons[2].getBounds(), juce::Rectangle<int> (40, 1, 18, 18));

    ChPanel channel;
    channel.setSize (44, 42);
    EXPECT_EQ (channel.caption.getBounds(), juce::Rectangle<int> (2, 1, 40, 18));
    EXPECT_EQ (channel.numberBox.getBounds(), juce::Rectangle<int> (6, 21, 32, 20));

    for (juce::Component* c : std::initializer_list<juce::Component*> { &box, &clockType, &channel })
    {
        // Margins subtracted from a zero size would go negative, so the layout code has to stop at
        // 0.
        c->setSize (0, 0);

        for (auto* child : c->getChildren())
            EXPECT_TRUE (child->getWidth() >= 0 && child->getHeight() >= 0);
    }
}
} // namespace

namespace
{
// The PNGs are left in the build's "screenshots" folder for a look.
TEST_F (KeyboardPopup, ScreenshotsOfTheControlPanelStates)
{
    // Takes one picture per zoom step. prepare runs after the resize has settled, so that
    // call-outs are placed and sized for the new editor, and closePopup leaves no window behind
    // for the next round.
    const auto shoot = [this] (const juce::String& name, const std::function<void()>& prepare)
    {
        for (const int percent : { 50, 100, 200 })
        {
            const int w = 10 * percent, h = (int) (3.98f * (float) percent);
            open.editor->setSize (w, h);
            pumpMessages (60);
            prepare();
            const auto image = nqrender::renderComponent (*open.editor, w, h);
            EXPECT_TRUE (nqrender::writePng (image, juce::File (NQ_SCREENSHOT_DIR).getChildFile (name + "-" + juce::String (percent) + ".png")));
            closePopup();
        }
    };

    shoot ("ctrl1-plain", [] {});
    // These settings stay in force for all the later pictures too.
    setStored ("relmode", 1);
    setStored ("csync", 0);
    setStored ("dir", 3);
    // Waits for the lit direction button as well, because the selector follows a stored value only
    // after its delay.
    shoot ("ctrl1-relative-free", [this]
    {
        EXPECT_EVENTUALLY (controls().baseNoteMenu.isVisible() && controls().clockSection.freeBox.isVisible()
                           && controls().directionSelector.buttons[3].getToggleState());
    });
    shoot ("ctrl1-keyboard-popup", [this] { openPopup(); pumpMessages (30); });
    shoot ("ctrl1-reset-entry", [this]
    {
        mousetest::click (controls().resetBox.resetBox, mousetest::leftButton);
        // popup() looks for the keyboard, so this checks for any call-out instead; closePopup
        // dismisses this window along with the rest.
        EXPECT_EVENTUALLY (! dialogtest::callOutsOn (*open.editor).isEmpty());
        pumpMessages (30);
    });
}
} // namespace

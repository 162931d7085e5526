// The SEQ1 panel family (built only by tests and the gallery): power, relative mode and page,
// the radio selectors, the note names, the bottom tab and the stored GUI state it reads.
#include "core/NqMarlov3AudioProcessor.h"
#include "gui/unbuilt/BottomWndwButton.h"
#include "gui/unbuilt/NqMARLOv3_SEQ1Panel.h"
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"

#include <functional>

namespace
{
// Collects the units of page 1 and then those of page 2, whether shown or not. The pointers lead
// into the panel and are good only as long as it lives.
std::vector<SEQ1KnobUnit*> allKnobUnits (NqMARLOv3_SEQ1Panel& panel)
{
    std::vector<SEQ1KnobUnit*> units;

    for (auto* page : { &panel.page1, &panel.page2 })
        for (auto& unit : page->knobRow.units)
            units.push_back (&unit);

    return units;
}

// A GUI-state tree as the processor builds it.
juce::ValueTree guiStateTree()
{
    // The processor dies when this returns. A ValueTree is only a handle to shared data, so a deep
    // copy is returned, which no later change elsewhere can reach.
    NqMarlov3AudioProcessor processor;
    return processor.mainTree.createCopy();
}

struct ClickCounter : juce::Button::Listener
{
    void buttonClicked (juce::Button*) override { ++clicks; }
    int clicks = 0;
};
} // namespace

class Seq1Panel : public GuiTest
{
protected:
    // The tree is declared before the panel that is built on it, and control refers into that
    // panel, so this order has to stay.
    juce::ValueTree gui = guiStateTree();
    NqMARLOv3_SEQ1Panel panel { gui };
    NqMARLOv3_SEQ1CtrlPanel& control = panel.controlPanel;

    Seq1Panel() { panel.setBounds (0, 0, 1000, 300); }

    std::vector<juce::Component*> powerDependentChildren()
    {
        // The power button and the base note knobs are left out on purpose, because both stay
        // enabled while the power is off.
        return { &control.direction, &control.clock, &control.boxes[0], &control.boxes[1], &control.boxes[2],
                 &control.boxes[3], &control.bottom, &control.reset, &control.channel, &control.relModeButton,
                 &control.baseNoteCaption, &control.baseNoteMenu };
    }
};

TEST_F (Seq1Panel, PowerRelativeModeAndPageDecideWhatIsEnabledAndShown)
{
    struct Case
    {
        bool power, relative, secondPage;
    };

    for (const auto c : { Case { true, false, false }, Case { false, false, false }, Case { true, true, false },
                          Case { false, true, true }, Case { true, false, true }, Case { true, true, true } })
    {
        const auto context = juce::String ("power ") + (c.power ? "on" : "off") + (c.relative ? ", relative" : "")
                             + (c.secondPage ? ", page 2" : "");
        // Each case gets a new panel and a new tree: the clicks toggle, so they lead to the wanted
        // state only from the defaults.
        NqMARLOv3_SEQ1Panel p (guiStateTree());
        p.setBounds (0, 0, 1000, 300);
        auto& ctrl = p.controlPanel;

        // The set-all tab in front (its section finds the panel only while it is shown), then the
        // mode and page, then the power: a powered-off panel takes no clicks.
        clickAndWait (ctrl.bottom.tabToggle);

        if (c.relative)
            clickAndWait (ctrl.relModeButton);
        if (c.secondPage)
            clickAndWait (p.pageButton);
        if (! c.power)
            clickAndWait (ctrl.powerButton);

        for (juce::Component* part : std::initializer_list<juce::Component*> { &p.page1, &p.page2, &p.pageButton, &p.lockPanel, &p.snapshotColumn })
            EXPECT_EQ (part->isEnabled(), c.power) << context << " " << typeid (*part).name();

        // In JUCE a component counts as enabled only if its parents are too. The control panel
        // itself must therefore stay enabled, or its power button could not be used to switch the
        // panel on again; its children are disabled one by one instead.
        EXPECT_TRUE (ctrl.isEnabled()) << context;
        EXPECT_TRUE (ctrl.powerButton.isEnabled()) << context;
        EXPECT_TRUE (ctrl.baseNoteKnobs.isEnabled()) << context;

        for (auto* child : std::vector<juce::Component*> { &ctrl.direction, &ctrl.clock, &ctrl.boxes[0], &ctrl.boxes[1],
                                                           &ctrl.boxes[2], &ctrl.boxes[3], &ctrl.bottom, &ctrl.reset,
                                                           &ctrl.channel, &ctrl.relModeButton, &ctrl.baseNoteCaption,
                                                           &ctrl.baseNoteMenu })
            EXPECT_EQ (child->isEnabled(), c.power) << context << " " << typeid (*child).name();

        // The mode alone decides which knob is visible, and the power has no say in that. With
        // power off and relative mode on, the relative knob is shown but disabled.
        for (auto* unit : allKnobUnits (p))
        {
            EXPECT_EQ (unit->absoluteKnob.isVisible(), ! c.relative) << context;
            EXPECT_EQ (unit->noteLabel.isVisible(), ! c.relative) << context;
            EXPECT_EQ (unit->stepLock.isVisible(), ! c.relative) << context;
            EXPECT_EQ (unit->relativeKnob.isVisible(), c.relative) << context;
            EXPECT_EQ (unit->relativeKnob.isEnabled(), c.relative && c.power) << context;
        }

        // The base note row also follows only the mode, so it stays visible when the power goes
        // off.
        for (juce::Component* row : std::initializer_list<juce::Component*> { &ctrl.baseNoteCaption, &ctrl.baseNoteMenu, &ctrl.baseNoteKnobs })
            EXPECT_EQ (row->isVisible(), c.relative) << context;

        // The first target's editor: the relative note in relative mode.
        const auto& editors = ctrl.bottom.setAll.valueEditors;
        // Editors 0 and 7 both serve the first target, and exactly one of them is visible at a
        // time.
        EXPECT_EQ (editors[7].isVisible(), c.relative) << context;
        EXPECT_EQ (editors[0].isVisible(), ! c.relative) << context;
        EXPECT_EQ (p.pages.getCurrentTabIndex(), c.secondPage ? 1 : 0) << context;
    }
}

TEST_F (Seq1Panel, PowerOnAgainReenablesWhatPowerOffDisabled)
{
    // The second click works only because the power button is not disabled together with the rest.
    clickAndWait (control.powerButton);
    clickAndWait (control.powerButton);

    for (auto* child : powerDependentChildren())
        EXPECT_TRUE (child->isEnabled()) << typeid (*child).name();

    EXPECT_TRUE (panel.page2.isEnabled());
    EXPECT_TRUE (panel.snapshotColumn.isEnabled());
}

TEST_F (Seq1Panel, ControlPanelAloneChangesOnlyItsOwnChildren)
{
    // Built on the same tree but without the enclosing panel, so nothing outside its own children
    // can be found or changed. The tab is brought to the front first, as in the full panel, so
    // that a wrong choice of editor would show.
    NqMARLOv3_SEQ1CtrlPanel alone (gui);
    clickAndWait (alone.bottom.tabToggle);
    clickAndWait (alone.relModeButton);
    clickAndWait (alone.powerButton);

    EXPECT_FALSE (alone.direction.isEnabled());
    EXPECT_TRUE (alone.baseNoteMenu.isVisible());
    // Without an enclosing panel the relative-note editor is never chosen.
    EXPECT_TRUE (alone.bottom.setAll.valueEditors[0].isVisible());
    EXPECT_FALSE (alone.bottom.setAll.valueEditors[7].isVisible());
}

TEST_F (Seq1Panel, RelativeModeOffHidesTheBaseNoteRowAndRestoresTheNoteNames)
{
    // A unit on the second page is used, which is not in front, so the mode change must reach
    // hidden pages as well. The value 4 is four semitones above C, which is E.
    auto& unit = panel.page2.knobRow.units[5];
    unit.absoluteKnob.valueSlider.setValue (4.0);
    clickAndWait (control.relModeButton);
    clickAndWait (control.relModeButton);

    EXPECT_FALSE (control.baseNoteMenu.isVisible());
    EXPECT_TRUE (unit.absoluteKnob.isVisible());
    EXPECT_EQ (unit.noteLabel.getText(), "E");
}

TEST_F (Seq1Panel, SnapshotIndexIsHeldWithinTheEightSnapshots)
{
    auto& slider = control.bottom.snapshotSelector.valueSlider;

    // Fractions are cut off, not rounded, so 7.9 gives 7. Values beyond either end are held at the
    // nearest snapshot: 12 becomes 7 and -4 becomes 0.
    for (const auto& [stored, shown] : std::vector<std::pair<double, int>> { { 3.0, 3 }, { 7.9, 7 }, { 12.0, 7 }, { -4.0, 0 } })
    {
        // The slider would clamp the value by itself, so its range is widened to let 12 and -4
        // through; an interval of 0 keeps 7.9 from snapping. The silent set then leaves the
        // reading to the explicit call.
        slider.setRange (-10.0, 20.0, 0.0);
        slider.setValue (stored, juce::dontSendNotification);
        panel.readSnapshotIndex();
        EXPECT_EQ (panel.getSnapshotIndex(), shown) << stored;
    }
}

TEST (Seq1KnobUnit, NoteLabelNamesAbsoluteValuesZeroToTwelveAndKeepsItsTextOtherwise)
{
    // Declared first and so destroyed last: the style has to outlive the components that are built
    // under it.
    nqrender::ScopedBaseStyle style;
    SEQ1KnobUnit unit;
    // As a host parameter with a wider range would let it hold.
    unit.absoluteKnob.valueSlider.setRange (-5.0, 30.0, 1.0);

    struct Case
    {
        double value;
        const char* shown;
    };

    // Built with the value 0, and with a chord panel it never shows.
    EXPECT_EQ (unit.noteLabel.getText(), "C");
    // The chord panel exists as a member but was added to no parent, so it cannot appear.
    EXPECT_EQ (unit.chordPanel.getParentComponent(), nullptr);

    // The order of the cases matters, since a value outside 0 to 12 keeps the last text: 13 still
    // shows the C from 12, and both -1 and 30 show the G that 7 left behind. Note 12 wraps to C
    // again.
    for (const auto c : { Case { 0.0, "C" }, Case { 1.0, "C#" }, Case { 11.0, "B" }, Case { 12.0, "C" }, Case { 13.0, "C" },
                          Case { 7.0, "G" }, Case { -1.0, "G" }, Case { 30.0, "G" } })
    {
        unit.absoluteKnob.valueSlider.setValue (c.value, juce::sendNotificationSync);
        EXPECT_EQ (unit.noteLabel.getText(), c.shown) << c.value;
    }
}

// The three radio selectors of the family: a click on the lit button writes nothing; a value set
// from outside lights its button about 100 ms later without a click; values that name no button
// are ignored.
struct RadioCase
{
    // The row function casts the component without a check, so it must belong to the same type
    // that make builds.
    const char* name;
    std::function<std::unique_ptr<juce::Component> ()> make;
    std::function<RadioButtonRow& (juce::Component&)> row;
};

// GuiTest already brings in the gtest base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class Seq1RadioSelectors : public GuiTest, public ::testing::WithParamInterface<RadioCase>
{
};

TEST_P (Seq1RadioSelectors, ClickOnTheLitButtonChangesNothingAndOutsideValuesLightWithoutAClick)
{
    auto selector = GetParam().make();
    auto& row = GetParam().row (*selector);
    selector->setBounds (0, 0, 200, 40);
    ClickCounter clicks;

    for (int i = 0; i < row.size(); ++i)
        row.button (i).addListener (&clicks);

    // The value is set from outside, so the button must light without a click message; the counter
    // was attached beforehand to catch one.
    row.valueSlider.setValue (2.0, juce::sendNotificationSync);
    ASSERT_EVENTUALLY (row.button (2).getToggleState());
    EXPECT_EQ (clicks.clicks, 0);
    EXPECT_EQ (row.getSelected(), 2);

    int writes = 0;
    // Counting starts only after button 2 is lit, so the write that lit it is not included.
    row.valueSlider.onValueChange = [&] { ++writes; };
    clickAndWait (row.button (2));
    pumpMessages (30); // time for a write the click may have started, which must not come
    EXPECT_EQ (writes, 0);
    EXPECT_TRUE (row.button (2).getToggleState());

    // A stored value outside the buttons (as a wider parameter could hold) lights nothing.
    row.valueSlider.setRange (-3.0, 10.0, 1.0);

    for (const double outside : { -1.0, (double) row.size() })
    {
        row.valueSlider.setValue (outside, juce::sendNotificationSync);
        pumpMessages (250); // past the re-selection timer's period: it must light nothing
        EXPECT_EQ (row.getSelected(), 2) << outside;
        EXPECT_TRUE (row.button (2).getToggleState()) << outside;
    }

    // The counter was declared after the selector and is destroyed before it, so it has to be
    // taken off the buttons while it still exists.
    for (int i = 0; i < row.size(); ++i)
        row.button (i).removeListener (&clicks);
}

// Test names may not contain spaces, so "bottom windows" is given a name of its own. It is
// compared as a std::string because comparing two char pointers would compare addresses, not text.
INSTANTIATE_TEST_SUITE_P (
    AllKinds, Seq1RadioSelectors,
    ::testing::Values (
        RadioCase { "direction", [] { return std::make_unique<DirButton>(); },
                    [] (juce::Component& c) -> RadioButtonRow& { return static_cast<DirButton&> (c).row; } },
        RadioCase { "octave", [] { return std::make_unique<OctButton>(); },
                    [] (juce::Component& c) -> RadioButtonRow& { return static_cast<OctButton&> (c).row; } },
        RadioCase { "bottom windows", [] { return std::make_unique<BottomWndwButton>(); },
                    [] (juce::Component& c) -> RadioButtonRow& { return static_cast<BottomWndwButton&> (c).row; } }),
    [] (const auto& info) { return std::string (info.param.name == std::string ("bottom windows") ? "BottomWindows" : info.param.name); });

TEST (Seq1RadioSelectorsTimer, BottomWindowsKeepsReselectingWhileTheDirectionStops)
{
    nqrender::ScopedBaseStyle style;
    BottomWndwButton windows;
    DirButton direction;

    for (auto* row : { &windows.row, &direction.row })
    {
        // Each row first goes through a normal change until its button is lit, since this is the
        // point after which the direction's timer is expected to stop. Only then does the silent
        // change follow.
        row->valueSlider.setValue (1.0, juce::sendNotificationSync);
        ASSERT_EVENTUALLY (row->button (1).getToggleState());
        // A change that tells no listener: only a timer still running notices it.
        row->valueSlider.setValue (2.0, juce::dontSendNotification);
    }

    // The running timer is awaited first. Once it has noticed its change, and a further 250 ms
    // have passed, an unlit direction button means a stopped timer and not one that is merely
    // late.
    EXPECT_EVENTUALLY (windows.row.button (2).getToggleState());
    pumpMessages (250); // past the timer's period: the stopped one must not notice
    EXPECT_FALSE (direction.row.button (2).getToggleState());
}

TEST (Seq1OctaveSelector, StartsWithNoButtonLitAndShowsZeroAfterTheParameterIsSetToTwo)
{
    nqrender::ScopedBaseStyle style;
    OctButton octave;

    for (int i = 0; i < OctButton::numOctaves; ++i)
        EXPECT_FALSE (octave.row.button (i).getToggleState());

    octave.row.valueSlider.setValue (2.0, juce::sendNotificationSync);
    ASSERT_EVENTUALLY (octave.row.button (2).getToggleState());
    // The parameter holds the button's index and not the octave it shows: index 2 is the button
    // named "0".
    EXPECT_EQ (octave.row.button (2).getName(), "0");
    EXPECT_EQ (octave.row.valueSlider.getName(), "Octave");
}

TEST_F (Seq1Panel, TabToggleStoresTheBottomTab)
{
    auto& bottom = control.bottom;
    // The counter is attached before the first click so that it sees each write. Two clicks must
    // give exactly two: a tab change that wrote back a second time would raise the number.
    PropertyWriteCounter writes (gui, "sq1_btmtab");

    clickAndWait (bottom.tabToggle);
    EXPECT_EQ ((int) gui["sq1_btmtab"], 1);
    EXPECT_EQ (bottom.tabs.getCurrentTabIndex(), 1);

    clickAndWait (bottom.tabToggle);
    EXPECT_EQ ((int) gui["sq1_btmtab"], 0);
    EXPECT_EQ (bottom.tabs.getCurrentTabIndex(), 0);
    EXPECT_EQ (writes.writes, 2);
}

TEST (Seq1BottomArea, WithoutATreeTheToggleChangesOnlyTheTab)
{
    nqrender::ScopedBaseStyle style;
    // No tree is passed, so the toggle has nowhere to store the tab and must still switch it.
    SEQ1CtrlPanel_BottomMain bottom;
    clickAndWait (bottom.tabToggle);
    EXPECT_EQ (bottom.tabs.getCurrentTabIndex(), 1);
}

TEST (Seq1StoredGuiState, ValuesOutsideTheirRangeOrNotNumbersAreHeldOrIgnored)
{
    nqrender::ScopedBaseStyle style;

    struct Case
    {
        const char* description;
        // Held as var because a stored state may contain text where a number belongs.
        juce::var tab, lock, range, setAllValue;
        int shownTab;
        bool shownLocked;
        double shownRange, shownSetAll;
    };

    // Tab and lock are not clamped: 5 and -1 both fall back to the first tab, and only 1 locks, so
    // 2 does not. Range and set-all value are held at their limits instead: 7.5 becomes 1, -2
    // becomes 0, and 1.0e9 becomes 127. Text counts as 0.
    const Case cases[] = {
        { "defaults", 0, 0, 1.0, 100.0, 0, false, 1.0, 100.0 },
        { "second tab, locked, half range", 1, 1, 0.5, 64.0, 1, true, 0.5, 64.0 },
        { "too large", 5, 2, 7.5, 1.0e9, 0, false, 1.0, 127.0 },
        { "negative", -1, -1, -2.0, -5.0, 0, false, 0.0, 0.0 },
        { "not numbers", "abc", "x", "none", "nan", 0, false, 0.0, 0.0 },
    };

    for (const auto& c : cases)
    {
        auto gui = guiStateTree();
        // The properties must be in the tree before the area is built, because it reads them while
        // being constructed. Stored names count from 1, so the suffix 3 belongs to index 2 below.
        gui.setProperty ("sq1_btmtab", c.tab, nullptr);
        gui.setProperty ("sq1_prmlck3", c.lock, nullptr);
        gui.setProperty ("sq1_rndrng3", c.range, nullptr);
        gui.setProperty ("sq1_setall_val3", c.setAllValue, nullptr);
        // A deep copy taken after the test's own writes, so any difference found later comes from
        // the controls. A second handle to the same tree would change along with it and always
        // compare equal.
        const auto before = gui.createCopy();

        SEQ1CtrlPanel_BottomMain bottom (gui);
        auto& dice = bottom.randomise.diceUnits[2];
        EXPECT_EQ (bottom.tabs.getCurrentTabIndex(), c.shownTab) << c.description;
        EXPECT_EQ (bottom.tabToggle.getToggleState(), c.shownTab == 1) << c.description;
        EXPECT_EQ (dice.lock.getToggleState(), c.shownLocked) << c.description;
        EXPECT_EQ (dice.rangeKnob.getValue(), c.shownRange) << c.description;
        EXPECT_EQ (bottom.setAll.valueEditors[2].getValue(), c.shownSetAll) << c.description;
        pumpMessages (60); // time for a write-back that must not come
        // Reading writes nothing back.
        EXPECT_TRUE (gui.isEquivalentTo (before)) << c.description;
    }
}

TEST (Seq1HostParameters, NoneExistsSoEveryControlKeepsItsOwnValue)
{
    nqrender::ScopedBaseStyle style;
    NqMarlov3AudioProcessor processor;
    NqMARLOv3_SEQ1Panel panel (processor.mainTree);
    auto& control = panel.controlPanel;

    // The values are set before attaching and without notification. An attachment to an existing
    // parameter would overwrite them with that parameter's value, so finding them unchanged shows
    // that nothing was bound.
    control.powerButton.setToggleState (false, juce::dontSendNotification);
    control.clock.freeRate.setValue (0.8, juce::dontSendNotification);
    control.reset.countBox.setValue (17.0, juce::dontSendNotification);
    control.channel.numberBox.setValue (9.0, juce::dontSendNotification);
    panel.page2.knobRow.units[3].absoluteKnob.valueSlider.setValue (5.0, juce::dontSendNotification);
    panel.page1.vgpRow.rows[1].units[4].numberBox.setValue (0.25, juce::dontSendNotification);

    panel.attachHostParameters (processor.valueTreeState);
    pumpMessages (30); // time for a change that must not come

    // Shows the reason for the checks that follow: getParameter returns null for an id that the
    // processor does not have, so attaching must cope with that.
    EXPECT_EQ (processor.valueTreeState.getParameter ("sq1_pwr"), nullptr);
    EXPECT_FALSE (control.powerButton.getToggleState());
    EXPECT_EQ (control.clock.freeRate.getValue(), 0.8);
    EXPECT_EQ (control.reset.countBox.getValue(), 17.0);
    EXPECT_EQ (control.channel.numberBox.getValue(), 9.0);
    EXPECT_EQ (panel.page2.knobRow.units[3].absoluteKnob.valueSlider.getValue(), 5.0);
    EXPECT_EQ (panel.page1.vgpRow.rows[1].units[4].numberBox.getValue(), 0.25);
}

TEST (Seq1Lifetime, DestroyedWithEveryTimerRunningIsClean)
{
    nqrender::ScopedBaseStyle style;
    // Declared outside the loop so that it outlives each panel, because the LED row is handed its
    // address.
    std::atomic<int> counter { 20 };

    for (int round = 0; round < 3; ++round)
    {
        auto gui = guiStateTree();
        auto panel = std::make_unique<NqMARLOv3_SEQ1Panel> (gui);
        // This selector is not part of the panel, so it stays alive with its timer running while
        // the panel is destroyed, and goes at the end of the round.
        BottomWndwButton windows;
        panel->setBounds (0, 0, 1000, 300);
        windows.row.valueSlider.setValue (1.0, juce::sendNotificationSync);
        panel->page2.ledRow.setStepCounter (&counter);
        panel->page1.octaveRow.units[0].selector.row.valueSlider.setValue (3.0, juce::sendNotificationSync);
        panel->controlPanel.direction.row.valueSlider.setValue (4.0, juce::sendNotificationSync);
        panel->controlPanel.bottom.randomise.diceUnits[0].rangeKnob.setValue (0.3, juce::sendNotificationSync);
        panel->controlPanel.bottom.setAll.valueEditors[0].setValue (5.0, juce::sendNotificationSync);
        // The rounds wait 0, 60 and 120 ms, so the panel is destroyed before any message has run,
        // in the middle of the roughly 100 ms re-selection delay, and after it.
        pumpMessages (round * 60);
        panel.reset();
        // Gives whatever was still queued or timed time to run after the destruction; a callback
        // that kept hold of the panel would show up here.
        pumpMessages (150);
    }
}

// The pitch unit's panel in an open editor: its layout, the defaults its controls create, pages,
// power, relative mode, note names and what happens when states and presets are loaded under it.
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"
#include "support/MouseTestSupport.h"

#include "gui/modulation/SeqUnitModPanelMain.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
// Gives the bounds of c in the coordinates of ancestor. getBounds() is relative to the parent, so
// the conversion starts there. c needs a parent, since JUCE reads a null source as screen
// coordinates.
juce::Rectangle<int> boundsIn (const juce::Component& c, const juce::Component& ancestor)
{
    return ancestor.getLocalArea (c.getParentComponent(), c.getBounds());
}

TEST (PitchPanelLayout, DefaultEditorSize)
{
    OpenEditor open;
    auto& panel = open.panel();

    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (4, 4, 990, 276));
    EXPECT_EQ (panel.powerButton.getBounds(), juce::Rectangle<int> (1, 6, 13, 12));
    // The modulator area fills the lower area exactly, so these two rectangles have to change
    // together.
    EXPECT_EQ (panel.lowerArea, juce::Rectangle<int> (19, 188, 967, 84));
    EXPECT_EQ (panel.modulatorArea.getBounds(), juce::Rectangle<int> (19, 188, 967, 84));
    EXPECT_EQ (panel.vgpButton1.getBounds(), juce::Rectangle<int> (177, 173, 57, 7));
    EXPECT_EQ (panel.pageButton.getBounds(), juce::Rectangle<int> (244, 173, 604, 7));
    EXPECT_EQ (panel.vgpButton2.getBounds(), juce::Rectangle<int> (923, 173, 57, 7));
    EXPECT_EQ (panel.pageContainer.getBounds(), juce::Rectangle<int> (170, 6, 819, 163));
    EXPECT_EQ (panel.snapSelector.getBounds(), juce::Rectangle<int> (151, 32, 14, 118));
    EXPECT_EQ (panel.ctrlPanel1.getBounds(), juce::Rectangle<int> (17, 2, 132, 92));
    EXPECT_EQ (panel.ctrlPanel2.getBounds(), juce::Rectangle<int> (17, 96, 132, 84));
    EXPECT_EQ (panel.getSnapshotDivider().getBounds(), juce::Rectangle<float> (149.0f, 1.0f, 1.0f, 180.0f));
    // The tab bar takes no room; the pages are switched by pageButton and the stored page instead.
    EXPECT_EQ (panel.pageContainer.getTabBarDepth(), 0);

    EXPECT_TRUE (panel.pageButton.isVisible());
    // Hidden controls keep their bounds, which is why the vgp buttons are measured above although
    // neither shows.
    EXPECT_FALSE (panel.vgpButton1.isVisible() || panel.vgpButton2.isVisible() || panel.tabToggle.isVisible());
}

// Every step's visible controls lie inside the step, row under row, at each zoom step.
void expectStepsLaidOutInside (CenterPitchSeq_PageUnit& page, const juce::String& context)
{
    // A page that was never laid out has empty bounds and would make the checks below meaningless.
    // The assertion leaves only this helper; the calling test goes on.
    ASSERT_GT (page.getWidth(), 0) << context;

    for (auto& step : page.steps)
    {
        ASSERT_TRUE (page.getLocalBounds().contains (step.getBounds())) << context;
        const auto inside = step.getLocalBounds();

        for (auto* child : step.getChildren())
        {
            // Hidden children are skipped, such as the knob of the mode that is not in use.
            if (child->isVisible())
            {
                EXPECT_TRUE (inside.contains (child->getBounds())) << context << " step " << step.getStepIndex() << " "
                                                                   << child->getBounds().toString();
            }
        }

        // Only one of the two knobs shows, depending on the mode, and it forms the top row. The
        // cast gives both branches the common type Component.
        auto& knob = step.getRelativeFlag() ? static_cast<juce::Component&> (step.relativeKnob) : step.pitchKnob;
        // Listed from top to bottom. A control added to the column belongs here at its place,
        // because each entry is compared with the one before it.
        const juce::Component* rows[] = { &knob, &step.noteLabel, &step.octaveSelector, &step.velocityBox,
                                          &step.gateBox, &step.probabilityBox, &step.slurButton, &step.onOffButton };

        // Rows may touch but not overlap: the bottom of one may equal the top of the next.
        for (size_t i = 1; i < std::size (rows); ++i)
            EXPECT_LE (rows[i - 1]->getBottom(), rows[i]->getY()) << context << " row " << i;

        // The lock button shares the label's row and sits to its right, so it is checked apart
        // from the column.
        EXPECT_EQ (step.lockButton.getY(), step.noteLabel.getY());
        EXPECT_LE (step.noteLabel.getRight(), step.lockButton.getX());
    }

    EXPECT_TRUE (page.getLocalBounds().contains (page.leds.getBounds())) << context;

    for (const auto& led : page.leds.getLedRectangles())
        EXPECT_TRUE (page.leds.getLocalBounds().toFloat().contains (led)) << context;
}

TEST (PitchPanelLayout, StepsLedsAndSnapshotColumnStayInsideAtEveryZoom)
{
    OpenEditor open;
    auto& panel = open.panel();

    // Half, normal and double size of the 1000 by 398 editor.
    for (const float zoom : { 0.5f, 1.0f, 2.0f })
    {
        open.editor->setSize ((int) (1000.0f * zoom), (int) (398.0f * zoom));
        const auto context = "zoom " + juce::String (zoom);

        open.setUnitValue ("p1m11_page", 0);
        // The page has to be the current one before it is measured, as page 2 gets its layout when
        // it becomes visible.
        EXPECT_EVENTUALLY (panel.pageContainer.getCurrentTabIndex() == 0) << context;
        expectStepsLaidOutInside (panel.page1, context + " page 1");

        open.setUnitValue ("p1m11_page", 1);
        EXPECT_EVENTUALLY (panel.pageContainer.getCurrentTabIndex() == 1) << context;
        expectStepsLaidOutInside (panel.page2, context + " page 2");

        const auto& column = panel.snapSelector;

        for (int i = 0; i < SnapButton::numButtons; ++i)
        {
            // The buttons are checked against the column here and the column against the panel
            // below, which together keep each button inside the panel.
            EXPECT_TRUE (column.getLocalBounds().contains (column.buttons[i]->getBounds())) << context;

            if (i > 0)
            {
                EXPECT_LE (column.buttons[i - 1]->getBottom(), column.buttons[i]->getY()) << context;
            }
        }

        EXPECT_TRUE (panel.getLocalBounds().contains (boundsIn (column, panel))) << context;
    }
}

struct DefaultCase
{
    // The property name in the unit tree and the value expected there, whose type matters as well.
    const char* key;
    juce::var expected;
};

TEST (PitchPanelDefaults, AnEmptyUnitTreeGetsTheDefaultsAndTheControlsShowThem)
{
    // The panel stands alone here, without an editor or processor. The unit tree starts empty, so
    // what it holds later was put there by attaching the panel.
    juce::ValueTree unitTree ("ptchsq1"), guiState ("maintree");
    // Declared before the panel so that it is destroyed after it, and the style stays in place for
    // the panel's whole life.
    const nqrender::ScopedBaseStyle style;
    NqMARLOv3_CenterPitchSeqPanel panel (0, guiState, juce::ValueTree ("ptchsq1mod"), juce::Colour (0xff38bdc5), nullptr,
                                         nullptr, nullptr, nullptr, nullptr);
    // Attaching binds the controls and writes the missing defaults into the tree; the checks below
    // depend on it.
    panel.attachToState (unitTree, "p1m11_");

    // 0.0 and 0 are different expectations: knob and number box values are stored as doubles,
    // switches and the page as ints.
    const DefaultCase cases[] = {
        { "p1m11_pch1", 0.0 },   { "p1m11_relpch1", 0.0 }, { "p1m11_oct1", 2.0 },   { "p1m11_slk1", 0 },
        { "p1m11_slr1", 0 },     { "p1m11_spwr1", 1 },     { "p1m11_vel1", 100.0 }, { "p1m11_gate1", 50.0 },
        { "p1m11_prob1", 100.0 }, { "p1m11_pch32", 0.0 },  { "p1m11_spwr32", 1 },   { "p1m11_page", 0 },
        { "p1m11_vgp", 0 },      { "p1m11_relmode", 0 },
    };

    for (const auto& c : cases)
    {
        // A missing property would read as a void value, so its presence is required before the
        // comparison.
        ASSERT_TRUE (unitTree.hasProperty (c.key)) << c.key;
        EXPECT_TRUE (unitTree[c.key].equalsWithSameType (c.expected)) << c.key << " holds " << unitTree[c.key].toString();
    }

    // The first and last step, whose keys end in 1 and 32.
    for (const int stepIndex : { 0, 31 })
    {
        auto& step = panel.getStep (stepIndex);
        EXPECT_EQ (step.pitchKnob.valueSlider.getValue(), 0.0);
        EXPECT_EQ (step.noteLabel.getText(), "C");
        EXPECT_TRUE (step.octaveSelector.buttons[2].getToggleState());
        // The labels are offset from the index: octave 2, the default, is shown as 0.
        EXPECT_EQ (step.octaveSelector.buttons[2].getButtonText(), "0");
        EXPECT_FALSE (step.lockButton.getToggleState());
        EXPECT_FALSE (step.slurButton.getToggleState());
        EXPECT_TRUE (step.onOffButton.getToggleState());
        EXPECT_EQ (step.velocityBox.numberBox.getValue(), 100.0);
        EXPECT_EQ (step.gateBox.numberBox.getValue(), 50.0);
        EXPECT_EQ (step.probabilityBox.numberBox.getValue(), 100.0);
        EXPECT_EQ (step.velocityBox.numberBox.getTextFromValue (100.0), "100");
    }

    EXPECT_FALSE (panel.pageButton.getToggleState());
    EXPECT_EQ (panel.pageContainer.getCurrentTabIndex(), 0);
    EXPECT_FALSE (panel.vgpButton1.getToggleState());
}

TEST (PitchPanelPages, PageButtonAndStoredPageSwitchEachOther)
{
    OpenEditor open;
    auto& panel = open.panel();
    ASSERT_EQ (panel.pageContainer.getCurrentTabIndex(), 0);

    // From button to tree to page: the click must reach the stored property and the container must
    // follow.
    clickAndWait (panel.pageButton);
    EXPECT_EVENTUALLY ((int) open.unitTree()["p1m11_page"] == 1);
    EXPECT_EVENTUALLY (panel.pageContainer.getCurrentTabIndex() == 1);
    // Step indices run on across the pages, so the second page begins at 16.
    EXPECT_EQ (panel.page2.steps[0].getStepIndex(), 16);
    EXPECT_GT (panel.page2.steps[15].getWidth(), 0);  // laid out when it became visible

    // The other direction: a change in the tree must move both the button and the page.
    open.setUnitValue ("p1m11_page", 0);
    EXPECT_EVENTUALLY (! panel.pageButton.getToggleState() && panel.pageContainer.getCurrentTabIndex() == 0);

    // Stored values other than 0 and 1 pick a page without failing.
    for (const auto& stored : { juce::var (5), juce::var ("abc"), juce::var (-1.5) })
    {
        open.setUnitValue ("p1m11_page", stored);
        // Which page a stray value picks is left open; the button and the container only have to
        // agree on it.
        EXPECT_EVENTUALLY (panel.pageContainer.getCurrentTabIndex() == (panel.pageButton.getToggleState() ? 1 : 0))
            << stored.toString();
    }
}

TEST (PitchPanelPower, OffDisablesEverythingButThePowerSwitch)
{
    OpenEditor open;
    auto& panel = open.panel();
    // Holds the containers as well as controls nested inside them. isEnabled() is true only if the
    // parents are enabled too, so the nested ones show that the state reaches them.
    const juce::Component* controls[] = { &panel.pageButton, &panel.vgpButton1, &panel.vgpButton2, &panel.tabToggle,
                                          &panel.ctrlPanel1, &panel.ctrlPanel2, &panel.pageContainer, &panel.snapSelector,
                                          &panel.page1, &panel.page2, &panel.modulatorArea,
                                          &panel.getStep (0).pitchKnob, &panel.getStep (31).onOffButton,
                                          &panel.ctrlPanel1.relativeModeButton, panel.snapSelector.buttons[3] };

    // Off, on and off again, so that both directions are tested and switching back on leaves
    // nothing that blocks the next off.
    for (const bool on : { false, true, false })
    {
        open.setHostParameter ("p1m11_pwr", on ? 1.0f : 0.0f);
        EXPECT_EVENTUALLY (std::all_of (std::begin (controls), std::end (controls),
                                        [on] (const juce::Component* c) { return c->isEnabled() == on; }));

        for (const auto* control : controls)
            EXPECT_EQ (control->isEnabled(), on);

        // The power switch must stay usable while the unit is off, or the unit could not be
        // switched on again.
        EXPECT_TRUE (panel.powerButton.isEnabled());
        EXPECT_EQ (panel.powerButton.getToggleState(), on);
    }

    // A unit already off when the editor opens.
    OpenEditor reopened;
    reopened.setHostParameter ("p1m11_pwr", 0.0f);
    // The new editor meets the value already stored and gets no change message for it, so it must
    // read the state while it is being built.
    reopened.reopen();
    EXPECT_FALSE (reopened.panel().page1.isEnabled());
    EXPECT_TRUE (reopened.panel().powerButton.isEnabled());
}

// Where every component inside the panel lies (relative to the panel) and whether it shows.
struct PlacedComponent
{
    // Not owned, and compared by address, so a layout can only be compared while the panel it came
    // from is alive.
    const juce::Component* component;
    juce::Rectangle<int> bounds;
    bool visible;

    bool operator== (const PlacedComponent& other) const
    {
        return component == other.component && bounds == other.bounds && visible == other.visible;
    }

    // Lets GoogleTest print a readable entry when two layouts differ.
    friend std::ostream& operator<< (std::ostream& os, const PlacedComponent& p)
    {
        return os << p.component->getName() << " " << p.bounds.toString() << (p.visible ? "" : " hidden");
    }
};

// Walks the children depth first, each parent before its own children. The bounds are relative to
// the panel, so moving a container also shows in the entries of what it contains. The order
// follows the child order, so a reordering counts as a difference too.
void addLayoutOf (const juce::Component& component, const juce::Component& panel, std::vector<PlacedComponent>& layout)
{
    for (const auto* child : component.getChildren())
    {
        layout.push_back ({ child, boundsIn (*child, panel), child->isVisible() });
        addLayoutOf (*child, panel, layout);
    }
}

std::vector<PlacedComponent> layoutOf (const juce::Component& panel)
{
    std::vector<PlacedComponent> layout;
    addLayoutOf (panel, panel, layout);
    return layout;
}

// Calls the panel's handler directly with a click count of 2, so no real mouse events or message
// loop are needed.
void doubleClick (NqMARLOv3_CenterPitchSeqPanel& panel, juce::Point<float> where)
{
    panel.mouseDoubleClick (mousetest::mouseEvent (panel, mousetest::leftButton, where, where, 2));
}

// The layout once trimmed the same area again on every pass while the panel was minimised.
TEST (PitchPanelMinimise, TenResizesWhileMinimisedLeaveTheRestoredPanelAsIfUntouched)
{
    OpenEditor open;
    auto& panel = open.panel();
    // Taken before anything is minimised, as the reference for the final comparison.
    const auto untouched = layoutOf (panel);
    const auto editorSize = open.editor->getBounds();
    // In the narrow strip at the left edge, below the power button and left of the control panels,
    // so the point hits the panel itself. It is used twice, both times at the default editor size.
    const juce::Point<float> headerStrip { 7.0f, 150.0f };

    doubleClick (panel, headerStrip);
    ASSERT_TRUE (panel.minimiseButton.getToggleState());

    // Mixes growing and shrinking, and ends at 1.0 so that the restored panel can be compared with
    // the untouched one.
    for (const float zoom : { 1.1f, 0.6f, 2.0f, 1.5f, 0.55f, 1.3f, 0.8f, 1.7f, 0.9f, 1.0f })
    {
        open.editor->setSize (juce::roundToInt (1000.0f * zoom), juce::roundToInt (398.0f * zoom));
        const auto context = "zoom " + juce::String (zoom);
        const auto laidOut = layoutOf (panel);

        // A second pass at the same size moves nothing.
        panel.resized();
        // Laying out must depend only on the current size. If it started from the previous result,
        // the second pass would trim the areas again.
        EXPECT_EQ (layoutOf (panel), laidOut) << context;

        // Minimised: only the power switch shows (besides the drawn background), whole and
        // inside the panel.
        for (const auto& placed : laidOut)
        {
            // Picks the direct children that still show with some area, apart from the power
            // switch. Deeper ones are left out because their visibility depends on these.
            if (placed.component->getParentComponent() == &panel && placed.visible && ! placed.bounds.isEmpty()
                && placed.component != &panel.powerButton)
            {
                bool takesClicks = false, childrenTakeClicks = false;
                placed.component->getInterceptsMouseClicks (takesClicks, childrenTakeClicks);
                // What remains may be drawn but must let clicks through, both for itself and for
                // its children, so that the double click that restores the panel can reach it.
                EXPECT_FALSE (takesClicks || childrenTakeClicks) << context << " " << placed;
            }
        }

        EXPECT_TRUE (panel.powerButton.isVisible()) << context;
        EXPECT_FALSE (panel.powerButton.getBounds().isEmpty()) << context;
        EXPECT_TRUE (panel.getLocalBounds().contains (panel.powerButton.getBounds())) << context;
    }

    // A different editor size would move everything and make the last comparison fail for the
    // wrong reason.
    ASSERT_EQ (open.editor->getBounds(), editorSize);
    doubleClick (panel, headerStrip);
    ASSERT_FALSE (panel.minimiseButton.getToggleState());
    EXPECT_EVENTUALLY (layoutOf (panel) == untouched);
}

TEST (PitchPanelTab, StoredTabStateTurnsTheHiddenToggleOn)
{
    // Whatever reads as the text "1" counts as on, be it a number or a string; 0 and "x" leave the
    // toggle off.
    for (const auto& stored : { juce::var (1), juce::var ("1"), juce::var (0), juce::var ("x") })
    {
        OpenEditor open;
        open.processor->mainTree.setProperty ("c_pchsq1_tab", stored, nullptr);
        // The property is written behind the open editor's back, so a new editor is built to start
        // from it.
        open.reopen();
        EXPECT_EQ (open.panel().tabToggle.getToggleState(), stored.toString() == "1") << stored.toString();
    }
}

TEST (PitchPanelRelativeMode, TheToggleSwapsEveryStepAndItsLabel)
{
    OpenEditor open;
    auto& panel = open.panel();
    // One positive value, one zero and one negative, since the label treats each differently.
    open.setUnitValue ("p1m11_relpch1", 5);
    open.setUnitValue ("p1m11_relpch2", 0);
    open.setUnitValue ("p1m11_relpch3", -3);
    open.setUnitValue ("p1m11_pch1", 4);

    clickAndWait (panel.ctrlPanel1.relativeModeButton);
    // Waits for the label of step 3 and the knob of step 32, because the swap need not be finished
    // when the click returns.
    ASSERT_EVENTUALLY ((int) open.unitTree()["p1m11_relmode"] == 1 && panel.getStep (2).noteLabel.getText() == "-3"
                       && panel.getStep (31).relativeKnob.isVisible());

    for (int i = 0; i < 32; ++i)
    {
        auto& step = panel.getStep (i);
        EXPECT_TRUE (step.relativeKnob.isVisible() && step.relativeDragBox.isVisible()) << i;
        EXPECT_FALSE (step.pitchKnob.isVisible() || step.pitchDragBox.isVisible()) << i;
        // The hidden pitch drag box must be disabled as well as invisible.
        EXPECT_FALSE (step.pitchDragBox.isEnabled()) << i;
    }

    // Positive offsets carry a plus sign, zero carries none.
    EXPECT_EQ (panel.getStep (0).noteLabel.getText(), "+5");
    EXPECT_EQ (panel.getStep (1).noteLabel.getText(), "0");
    EXPECT_EQ (panel.getStep (2).noteLabel.getText(), "-3");

    // Off again, through the tree: the note names of "pch" come back.
    open.setUnitValue ("p1m11_relmode", 0);
    // Pitch 4 was stored before the switch and comes back as E, so relative mode has not touched
    // it.
    EXPECT_EVENTUALLY (! panel.ctrlPanel1.relativeModeButton.getToggleState() && panel.getStep (0).noteLabel.getText() == "E"
                       && panel.getStep (31).pitchKnob.isVisible());
    EXPECT_EQ (panel.getStep (0).noteLabel.getText(), "E");
    EXPECT_TRUE (panel.getStep (31).pitchKnob.isVisible());
    EXPECT_FALSE (panel.getStep (31).relativeKnob.isVisible());
}

TEST (PitchPanelNoteNames, PlainNamesOrTheScalesNames)
{
    OpenEditor open;
    auto& panel = open.panel();
    auto& scale = open.processor->scaleData;

    // Steps 1 to 13 get pitches 0 to 12, one octave including the C above.
    for (int i = 0; i < 13; ++i)
        open.setUnitValue ("p1m11_pch" + juce::String (i + 1), i);

    EXPECT_EVENTUALLY (panel.getStep (12).pitchKnob.valueSlider.getValue() == 12.0);
    // With the unit not targeted, the scale must not affect its labels.
    scale.targetUnits[0] = false;
    // The scale fields are written directly, so the test asks for the new labels itself.
    panel.refreshNoteNames();

    // Pitch 12 is C again; the names carry no octave.
    const char* plain[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B", "C" };

    for (int i = 0; i < 13; ++i)
        EXPECT_EQ (panel.getStep (i).noteLabel.getText(), plain[i]) << i;

    // C major: C# plays as D.
    scale.scaleOn = true;
    scale.root = 0;
    // One flag per semitone from C upwards; true marks the notes of the scale. The flag for C# is
    // false, so it moves to D.
    scale.quantiseTable = ScaleData::makeQuantiseTable ({ true, false, true, false, true, true, false, true, false, true, false, true });
    scale.targetUnits[0] = true;
    panel.refreshNoteNames();

    for (int i = 0; i < 13; ++i)
        EXPECT_EQ (panel.getStep (i).noteLabel.getText(), scale.getNoteName (i)) << i;

    // A fixed expectation next to the loop, which only shows that the labels agree with the
    // scale's own names.
    EXPECT_EQ (panel.getStep (1).noteLabel.getText(), "D");
}

TEST (PitchPanelState, ControlsFollowLoadsAndStillEditTheLiveUnit)
{
    OpenEditor open;
    auto& panel = open.panel();
    // Kept across both loads: the loads must update the existing controls, not replace them.
    auto& step1 = panel.getStep (0);

    // Takes the current state as XML, changes pitch and octave of step 1 and loads it back, either
    // as the binary chunk a host hands over or as a named preset. The two routes must end with the
    // same controls showing the new values.
    auto loadWithPitch = [&] (int pitch, bool throughHost)
    {
        auto xml = open.processor->createStateXml ({});
        // Each level must exist in the state, as a missing child would give a null pointer here.
        auto* unit = xml.getChildByName ("param")->getChildByName ("seqmain")->getChildByName ("ptchsq1");
        unit->setAttribute ("p1m11_pch1", pitch);
        unit->setAttribute ("p1m11_oct1", 4);

        if (throughHost)
        {
            juce::MemoryBlock chunk;
            juce::AudioProcessor::copyXmlToBinary (xml, chunk);
            open.processor->setStateInformation (chunk.getData(), (int) chunk.getSize());
        }
        else
        {
            open.processor->loadStateFromXml (&xml, "Loaded");
        }

        EXPECT_EVENTUALLY (step1.pitchKnob.valueSlider.getValue() == pitch && step1.octaveSelector.getSelectedIndex() == 4)
            << (throughHost ? "through the host" : "as a preset");
    };

    loadWithPitch (7, false);
    EXPECT_EQ (step1.pitchKnob.valueSlider.getValue(), 7.0);
    EXPECT_EVENTUALLY (step1.noteLabel.getText() == "G");
    EXPECT_EQ (step1.octaveSelector.getSelectedIndex(), 4);

    // A different pitch from the first load, so values left over from it cannot satisfy the check.
    loadWithPitch (9, true);
    EXPECT_EQ (step1.pitchKnob.valueSlider.getValue(), 9.0);
    EXPECT_EVENTUALLY (step1.noteLabel.getText() == "A");

    // The controls still edit the live unit: the tree and the engine's model both follow.
    step1.pitchKnob.valueSlider.setValue (3.0, juce::sendNotificationSync);
    // The notification is synchronous, so the tree and the model must be up to date as soon as
    // setValue returns.
    EXPECT_EQ ((double) open.unitTree()["p1m11_pch1"], 3.0);
    EXPECT_EQ (open.processor->pitchData.units[0].snapshots[0].steps[0].pch.value, 3);
}

TEST (PitchPanelBadInput, OutOfRangeAndNonNumericStepValuesStayInTheControlsRanges)
{
    OpenEditor open;
    auto& panel = open.panel();
    // Mixes numbers beyond both ends of a range with text that is no number, NaN and infinity
    // included.
    const std::pair<const char*, juce::var> stored[] = {
        { "p1m11_pch1", 99 },      { "p1m11_pch2", "abc" },  { "p1m11_pch3", -4 },     { "p1m11_oct1", 17 },
        { "p1m11_oct2", "x" },     { "p1m11_oct3", -2 },     { "p1m11_vel1", 1000 },   { "p1m11_relpch1", "nan" },
        { "p1m11_relpch2", 1e30 }, { "p1m11_gate1", "inf" }, { "p1m11_spwr1", "yes" },
    };

    for (const auto& [key, value] : stored)
        open.setUnitValue (key, value);

    // A fixed wait, since there is no single final state to wait for and an unwanted write-back
    // needs time to appear.
    pumpMessages (150);

    for (int i = 0; i < 3; ++i)
    {
        auto& step = panel.getStep (i);
        const auto label = step.noteLabel.getText();
        EXPECT_TRUE (juce::StringArray ({ "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" }).contains (label)) << label;
        // Accepts 0 up to numButtons - 1, so a selection of -1 for none fails.
        EXPECT_TRUE (juce::isPositiveAndBelow (step.octaveSelector.getSelectedIndex(), CenterOctButton::numButtons));

        int lit = 0;

        for (auto& button : step.octaveSelector.buttons)
            lit += button.getToggleState() ? 1 : 0;

        // Exactly one octave button is lit, so a bad value neither clears the row nor lights two.
        EXPECT_EQ (lit, 1);
    }

    EXPECT_EQ (panel.getStep (0).noteLabel.getText(), "C");  // 99 held at 12

    // The controls show what they can; the tree keeps what it holds until the user edits it.
    for (const auto& [key, value] : stored)
        EXPECT_TRUE (open.unitTree()[key].equalsWithSameType (value)) << key;

    // Octave 17 is held at the last button, 4, and -2 at the first, 0.
    EXPECT_EQ (panel.getStep (0).octaveSelector.getSelectedIndex(), 4);
    EXPECT_EQ (panel.getStep (2).octaveSelector.getSelectedIndex(), 0);

    clickAndWait (panel.ctrlPanel1.relativeModeButton);
    // The stored "nan" shows as 0, while 1e30 is held at the upper end and shows as +12.
    EXPECT_EVENTUALLY (panel.getStep (0).noteLabel.getText() == "0");
    EXPECT_EQ (panel.getStep (1).noteLabel.getText(), "+12");
}

TEST (WidgetBindingRegression, NotANumberInTheTreeNoLongerMakesSliderAndTreeWriteEachOtherForever)
{
    juce::ValueTree tree ("unit");
    // NaN is not equal even to itself, so a binding that writes whenever slider and tree differ
    // would never settle.
    tree.setProperty ("p1m11_pch1", "nan", nullptr);
    // Attached after the property is set, so it counts only the writes that the binding causes.
    PropertyWriteCounter counter (tree, "p1m11_pch1");

    juce::Slider slider;
    // The range is 0 to 12 in steps of 1, with 0 as the default, which is what the slider shows
    // for a value that is no number.
    bindSliderToProperty (tree, "p1m11_pch1", 0.0f, { 0.0, 12.0, 1.0 }, slider);
    pumpMessages (100); // time for a write-back that must not come

    EXPECT_EQ (slider.getValue(), 0.0);
    EXPECT_EQ (counter.writes, 0);
    EXPECT_EQ (tree["p1m11_pch1"].toString(), "nan");

    // A real edit does replace the stored text, so ignoring NaN has not cut the slider off from
    // the tree.
    slider.setValue (5.0, juce::sendNotificationSync);
    EXPECT_EQ ((double) tree["p1m11_pch1"], 5.0);
}

TEST (ModulatorArea, ParameterPrefixAndPowerFollowTheUnit)
{
    // The third digit is the unit index plus 1: index 0 gives p6m110_ and index 3 gives p6m140_.
    EXPECT_EQ (SeqUnitModPanelMain::makeParamPrefix (0), "p6m110_");
    EXPECT_EQ (SeqUnitModPanelMain::makeParamPrefix (3), "p6m140_");

    OpenEditor open;
    EXPECT_EQ (open.panel().modulatorArea.unitIndex, 0);
    // Two ValueTrees are equal only if they refer to the same node, so a copy with the same
    // contents would fail here.
    EXPECT_EQ (open.panel().modulatorArea.modulators,
               open.processor->paramTree.getChildWithName ("modmain").getChildWithName ("ptchsq1mod"));
}
} // namespace

// The parameter, CC and octave/transpose sequencer panels: built only here and in the gallery, on
// the processor's own trees, as a centre area would build them.
#include "core/UnitIdentifiers.h"
#include "state/StateTreePaths.h"
#include "gui/unbuilt/BottomWndwButton.h"
#include "gui/unbuilt/KeyboardMenu.h"
#include "gui/unbuilt/KeyboardMenu_PopupWndw.h"
#include "gui/unbuilt/KeyboardMenu_PopupWndw_KeyPanel.h"
#include "gui/unbuilt/NqMARLOv3_CenterCcRackPanel.h"
#include "gui/unbuilt/NqMARLOv3_CenterCcSeqPanel.h"
#include "gui/unbuilt/NqMARLOv3_CenterOctTpSeqPanel.h"
#include "gui/unbuilt/NqMARLOv3_CenterParamSeqPanel.h"
#include "gui/unbuilt/NqMARLOv3_SEQ1Panel.h"
#include "gui/unbuilt/SEQ1ChordModeEditPanel.h"
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Sequencer kinds are plain numbers throughout: 1 is the parameter sequencer, 2 CC, 3
// octave/transpose, and makeUnitPanel adds 4 for the CC rack. A stored key's prefix counts kind
// and unit one higher, so kind 1, unit 0 owns "p2m21_" and kind 4, unit 1 owns "p5m52_".
constexpr int parameterKind = 1;

// Counts the tree's own properties, not those of its children, so it notices a key added at the
// top level but not one added deeper down.
int propertyCount (const juce::ValueTree& tree)
{
    return tree.getNumProperties();
}

// The processor builds live trees for the first pitch unit only: the other units' trees are made
// aside, as a later edition's processor would hold them, so the saved state never changes.
juce::ValueTree unitTreeOf (NqMarlov3AudioProcessor& processor, int kind, int unit)
{
    // Without a live tree, every call makes a fresh, detached one, so two calls for the same unit
    // give two unrelated trees. Code that wants to read what a panel wrote must keep the handle it
    // passed in, or go through the panel's unitTree.
    const auto live = state::liveUnitTree (processor.paramTree, kind, unit);
    return live.isValid() ? live : juce::ValueTree (units::unitId (kind, unit));
}

// Same fallback as unitTreeOf, for the modulators: a tree made here hangs under no parent and
// therefore cannot reach the processor's saved state.
juce::ValueTree modulatorTreeOf (NqMarlov3AudioProcessor& processor, int kind, int unit)
{
    const auto live = state::liveModulationTree (processor.paramTree, kind, unit);
    return live.isValid() ? live : juce::ValueTree (units::modulationTreeId (kind, unit));
}

// A processor and one parameter panel built on its trees, attached and coloured.
struct ParamPanelOnProcessor
{
    // The initialisers rely on the member order below: the processor comes first because the trees
    // are looked up in it, and the property count is taken before the panel exists, so it can
    // serve as the "before" figure.
    explicit ParamPanelOnProcessor (int unit = 0)
        : unitTree (unitTreeOf (processor, parameterKind, unit)),
          guiPropertiesBefore (propertyCount (processor.mainTree)),
          panel (unit, unitTree, modulatorTreeOf (processor, parameterKind, unit), &processor.lfoData, processor.mainTree)
    {
        // Attaching and colouring come after construction, in the same order makeSequencerPanel
        // uses. The size is given last, so the first real layout meets a finished panel.
        panel.attachHostParameters (processor.valueTreeState);
        panel.colourIndex = 0;
        panel.refreshColours();
        panel.setBounds (0, 0, 1100, 420);
    }

    // The prefix is fixed to the first unit, so set and get match the panel only when the fixture
    // is built with unit 0. A panel for unit 3, for example, listens to "p2m24_" keys instead.
    void set (const juce::String& key, const juce::var& value) { state::setTreeProperty (unitTree, "p2m21_" + key, value); }
    // Reads the stored value, not what a control shows. Tests use the difference to prove that an
    // out-of-range value is displayed within limits while the tree keeps the original.
    juce::var get (const juce::String& key) const { return unitTree["p2m21_" + key]; }

    // Destruction runs in reverse order, so the panel goes before the processor whose lfoData it
    // points to. Moving the processor below the panel would break that.
    NqMarlov3AudioProcessor processor;
    juce::ValueTree unitTree;
    // Has to stay declared above the panel: initialised after it, the count would already include
    // keys the panel had added, and the comparison would prove nothing.
    const int guiPropertiesBefore;
    NqMARLOv3_CenterParamSeqPanel panel;
};

// Any class of the SEQ1 panel family.
template <typename... Classes>
bool isOneOf (juce::Component& c)
{
    // The fold joins one dynamic_cast per listed class with "or", so a component also counts when
    // it is derived from one of them.
    return ((dynamic_cast<Classes*> (&c) != nullptr) || ...);
}

// The list is kept by hand. A new class of this family must be added here, or the open-editor test
// would not notice it being built in the product.
bool isSeq1FamilyPart (juce::Component& c)
{
    return isOneOf<NqMARLOv3_SEQ1Panel, NqMARLOv3_LockPanel, SEQ1PanelContent, NqMARLOv3_SEQ1CtrlPanel,
                   SEQ1CtrlPanel_ClockPanel, SEQ1CtrlPanel_Reset, SEQ1CtrlPanel_BottomMain, DirButton, BottomWndwButton,
                   SEQ1CtrlPanel_SetAll, SEQ1CtrlPanel_RndPanel, SEQ1CtrlPanel_DiceUnit, SEQ1StepLedPanel,
                   SEQ1StepNumBoxPanel, SEQ1StepVgpPanel, SEQ1StepButtonPanel, SEQ1StepOctPanel, SEQ1StepKnobPanel,
                   SEQ1NumBoxUnit, SEQ1ButtonUnit, SEQ1OctUnit, OctButton, SEQ1KnobUnit> (c);
}

// Looks at direct children only, so callers that care about a deeper level call it again on that
// child. The failure text is filled just when the result is false, and the search stops at the
// first offender.
bool allInside (juce::Component& parent, juce::String& failure)
{
    for (auto* child : parent.getChildren())
    {
        // Drawables carry an antialiasing margin and paint clipped to the panel anyway.
        if (! child->isVisible() || dynamic_cast<juce::Drawable*> (child) != nullptr)
            continue;

        const auto b = child->getBoundsInParent();

        // Touching the parent's edge counts as inside, and so does an empty child at a position
        // within the parent. This is what lets a panel of size 0 x 0 pass, provided its children
        // shrink to nothing at the origin.
        if (b.getWidth() < 0 || b.getHeight() < 0 || ! parent.getLocalBounds().contains (b))
        {
            // Many parts may have no component name, so the dynamic type is added to tell which
            // child stuck out.
            failure = child->getName() + " " + juce::String (typeid (*child).name()) + " " + b.toString() + " in "
                      + parent.getLocalBounds().toString();
            return false;
        }
    }

    return true;
}
} // namespace

class UnbuiltParamPanel : public GuiTest
{
protected:
    // GoogleTest builds a new fixture object for each test, so values set in one test do not reach
    // the next. The fixture must stay above the reference that is bound to its panel.
    ParamPanelOnProcessor fixture;
    NqMARLOv3_CenterParamSeqPanel& panel = fixture.panel;
};

TEST_F (UnbuiltParamPanel, ConstructionAddsNoKeyToTheGuiStateTree)
{
    EXPECT_EQ (propertyCount (fixture.processor.mainTree), fixture.guiPropertiesBefore);
}

TEST_F (UnbuiltParamPanel, ControlsShowTheStoredValuesOfTheirKeys)
{
    // Keys count steps and targets from 1 while the accessors count from 0: "sval3" belongs to
    // getStep (2) and "tar2" to targetButtons[1].
    fixture.set ("sval3", 0.4);
    fixture.set ("emenu3", 1);
    fixture.set ("prob3", 50.0);
    fixture.set ("spwr3", 0);
    fixture.set ("slk3", 1);
    fixture.set ("tar2", 1);
    fixture.set ("strt", 5.0);
    fixture.set ("size", 8.0);

    auto& step = panel.getStep (2);
    // Stored values reach the controls with a delay, so the test first waits for two of them, the
    // last key set and the menu. The checks after it read the controls directly.
    EXPECT_EVENTUALLY (panel.ctrlPanel1.sizeBox.numberBox.getValue() == 8.0 && step.targetMenu.getSelectedId() == 2)
        << "the index 1 is the second item, Direction";
    EXPECT_DOUBLE_EQ (step.valueKnob.valueSlider.getValue(), 0.4);
    EXPECT_DOUBLE_EQ (step.probabilityBox.getValue(), 50.0);
    EXPECT_FALSE (step.onOffButton.getToggleState());
    EXPECT_TRUE (step.lockButton.getToggleState());
    EXPECT_TRUE (panel.ctrlPanel1.targetPanel.targetButtons[1].getToggleState());
    EXPECT_DOUBLE_EQ (panel.ctrlPanel1.startBox.numberBox.getValue(), 5.0);
    EXPECT_DOUBLE_EQ (panel.ctrlPanel1.sizeBox.numberBox.getValue(), 8.0);
}

TEST_F (UnbuiltParamPanel, EditsWriteTheUnitKeys)
{
    // Index 31 is the last step, number 32 in the keys, so this also covers the far end of the
    // second page while the first page is showing.
    auto& step = panel.getStep (31);
    step.targetMenu.setSelectedId (13, juce::sendNotificationSync);
    step.valueKnob.valueSlider.setValue (1.0);
    step.probabilityBox.setValue (25.0);
    step.onOffButton.setToggleState (false, juce::sendNotification);
    panel.ctrlPanel1.targetPanel.targetButtons[3].setToggleState (true, juce::sendNotification);

    // The menu's ids start at 1 and the stored index at 0, so id 13 is kept as 12. The keys are
    // read without waiting, which also demands that an edit reaches the tree at once.
    EXPECT_EQ ((int) fixture.get ("emenu32"), 12) << "stored as the item index";
    EXPECT_DOUBLE_EQ ((double) fixture.get ("sval32"), 1.0);
    EXPECT_DOUBLE_EQ ((double) fixture.get ("prob32"), 25.0);
    EXPECT_FALSE ((bool) fixture.get ("spwr32"));
    EXPECT_TRUE ((bool) fixture.get ("tar4"));
}

TEST_F (UnbuiltParamPanel, TargetsOutsideTheMenuOrNotNumbersShowAnItemAndWriteNothing)
{
    struct Case { juce::var stored; int shownId; };
    // The shown id is the stored number cut to an integer, plus one, held to the menu: 99 gives
    // the top id 24, -5 gives 1, "abc" reads as 0 and gives 1, and 13.7 becomes 13 and gives 14.
    const Case cases[] = { { 99, 24 }, { -5, 1 }, { "abc", 1 }, { 13.7, 14 } };

    for (const auto& c : cases)
    {
        fixture.set ("emenu5", c.stored);
        EXPECT_EVENTUALLY (panel.getStep (4).targetMenu.getSelectedId() == c.shownId) << c.stored.toString();
        // Compared as text so that a quiet clean-up would show: 13.7 rewritten as 13, or "abc" as
        // 0, would fail here.
        EXPECT_EQ (fixture.get ("emenu5").toString(), c.stored.toString()) << "shown, not rewritten";
    }
}

// Each sequencer kind's panel, built on the processor's trees as the centre area would.
std::unique_ptr<CenterSeqPanelFrame> makeSequencerPanel (NqMarlov3AudioProcessor& processor, int kind, int unit = 0,
                                                         const Marlov3GlobalData* steps = nullptr)
{
    // The kind must be 1, 2 or 3; racks are made by makeUnitPanel. The panel gets a pointer to the
    // processor's lfoData, so the processor must outlive it, and so must the step source if one is
    // given. No size is set here: the caller does that.
    auto units = unitTreeOf (processor, kind, unit);
    auto modulators = modulatorTreeOf (processor, kind, unit);
    auto* lfo = &processor.lfoData;
    std::unique_ptr<CenterSeqPanelFrame> panel;

    if (kind == 1) panel = std::make_unique<NqMARLOv3_CenterParamSeqPanel> (unit, units, modulators, lfo, processor.mainTree, steps);
    if (kind == 2) panel = std::make_unique<NqMARLOv3_CenterCcSeqPanel> (unit, units, modulators, lfo, processor.mainTree, steps);
    if (kind == 3) panel = std::make_unique<NqMARLOv3_CenterOctTpSeqPanel> (unit, units, modulators, lfo, processor.mainTree, steps);

    // The set-up common to the kinds runs through the shared base once the right class has been
    // built, so a new kind needs only its own line above.
    panel->attachHostParameters (processor.valueTreeState);
    panel->refreshColours();
    return panel;
}

class UnbuiltSequencerKinds : public GuiTest
{
protected:
    // Lives in the fixture while the panels are locals of the test bodies, so the panels are gone
    // before it is destroyed.
    NqMarlov3AudioProcessor processor;
};

TEST_F (UnbuiltSequencerKinds, ChildrenStayInsideTheirParentsAtEverySize)
{
    // The normal size, its half and its double, an odd small one, one with hardly a pixel per
    // part, and nothing at all. The last ones catch rounding and margins that would push a child
    // out or below zero.
    const juce::Rectangle<int> sizes[] = { { 1100, 420 }, { 550, 210 }, { 2200, 840 }, { 333, 97 }, { 11, 5 }, { 0, 0 } };

    for (const int kind : { 1, 2, 3 })
    {
        auto panel = makeSequencerPanel (processor, kind);

        for (const bool minimised : { false, true })
        {
            // The state is switched before the sizes are tried, and the tabs' visibility is
            // awaited as the sign that the change has arrived, so each layout below is made in the
            // intended state.
            panel->minimiseButton.setToggleState (minimised, juce::sendNotificationSync);
            EXPECT_EVENTUALLY (panel->controlTabs.isVisible() == ! minimised);

            for (const auto& size : sizes)
            {
                panel->setSize (size.getWidth(), size.getHeight());
                const auto where = "kind " + juce::String (kind) + " " + size.toString() + " ";
                juce::String failure;
                EXPECT_TRUE (allInside (*panel, failure)) << where << failure;

                // allInside does not descend, so a step and the first control tab are checked on
                // their own. That happens for the widths 550, 1100 and 2200; at the tiny sizes,
                // and when minimised, only the outer panel is held to the rule.
                if (! minimised && size.getWidth() >= 550)
                {
                    EXPECT_TRUE (allInside (panel->getStepComponent (0), failure)) << where << failure;
                    EXPECT_TRUE (allInside (*panel->controlTabs.getTabContentComponent (0), failure)) << where << failure;
                }
            }
        }
    }
}

TEST_F (UnbuiltSequencerKinds, PageToggleAndPowerDecideWhichStepsShowAndWork)
{
    struct Case { bool secondPage, powered, minimised; };
    // Six of the eight combinations, run on one panel without rebuilding it, so every case after
    // the first also tests the change from the one before.
    const Case cases[] = { { false, true, false }, { true, true, false }, { false, false, false },
                           { true, false, false }, { false, true, true }, { true, true, true } };

    for (const int kind : { 1, 2, 3 })
    {
        auto panel = makeSequencerPanel (processor, kind);
        panel->setBounds (0, 0, 1100, 420);

        for (const auto& c : cases)
        {
            panel->minimiseButton.setToggleState (c.minimised, juce::sendNotificationSync);
            panel->pageToggle.setToggleState (c.secondPage, juce::sendNotificationSync);
            panel->powerButton.setToggleState (c.powered, juce::sendNotificationSync);
            // Steps 0 and 16 stand for their pages: with the second page chosen, 16 is the first
            // step shown and 0 the first hidden.
            const auto firstShown = c.secondPage ? 16 : 0, firstHidden = c.secondPage ? 0 : 16;
            // Some of these conditions may already hold from the previous case, so the wait asks
            // for several together. Waiting for one alone could let the loop below read a
            // half-updated panel.
            EXPECT_EVENTUALLY (panel->controlTabs.isVisible() == ! c.minimised && panel->snapSelector.isEnabled() == c.powered
                               && panel->getStepComponent (firstShown).isVisible() == ! c.minimised
                               && panel->getStepComponent (firstShown).isEnabled() == c.powered
                               && ! panel->getStepComponent (firstHidden).isEnabled());
            const auto where = "kind " + juce::String (kind) + (c.secondPage ? " page 2" : " page 1")
                               + (c.powered ? " on" : " off") + (c.minimised ? " minimised" : "");

            for (int i = 0; i < 32; ++i)
            {
                // True when the step lies on the chosen page: with page 2, step index 20 gives
                // true == true, index 3 gives false == true. Minimising hides a step but does not
                // disable it, so visibility and enabling are expected separately.
                const bool onShownPage = (i >= 16) == c.secondPage;
                EXPECT_EQ (panel->getStepComponent (i).isVisible(), onShownPage && ! c.minimised) << where << " step " << i + 1;
                EXPECT_EQ (panel->getStepComponent (i).isEnabled(), onShownPage && c.powered) << where << " step " << i + 1;
            }

            for (juce::Component* part : std::initializer_list<juce::Component*> { &panel->stepLed, &panel->controlTabs,
                                                                                    &panel->snapSelector, &panel->modulatorArea })
                EXPECT_EQ (part->isVisible(), ! c.minimised) << where;

            EXPECT_EQ (panel->snapSelector.isEnabled(), c.powered) << where;
            EXPECT_EQ (panel->stepLed.isEnabled(), c.powered || kind == 2) << where << ": the CC panel leaves its LEDs";
            EXPECT_EQ (panel->controlPageToggle.isVisible(), ! c.minimised) << where;
        }
    }
}

TEST_F (UnbuiltSequencerKinds, CcStepsShowTheControllerValueOnceTheRangeIsPushed)
{
    // A step's own range is 0..1 until a panel pushes one (checked on a step of its own: in a panel
    // the push may come before a slow machine has run the label's update).
    CenterCcSeq_StepUnit alone;
    // With the range still 0..1, 0.5 rounds up to the controller value 1.
    alone.valueKnob.valueSlider.setValue (0.5);
    EXPECT_EVENTUALLY (alone.stepLabel.getText() == "1") << alone.stepLabel.getText();

    auto built = makeSequencerPanel (processor, 2);
    auto& panel = static_cast<NqMARLOv3_CenterCcSeqPanel&> (*built);
    auto& step = panel.getStep (0);
    step.valueKnob.valueSlider.setValue (0.5);

    // An assertion rather than an expectation, because the edits below start from this state. In
    // the range 0..127 the knob's 0.5 is 63.5, which rounds to 64.
    ASSERT_EVENTUALLY (step.stepLabel.getText() == "64") << "the stored range 0..127, 50 ms later";

    // A minimum above the maximum is legal and turns the knob's direction round: 100 + 0.25 * (20
    // - 100) = 80. The checks at the end make sure the two ends are stored as entered and not
    // swapped into order.
    panel.ctrlPanel1.minimumBox.setValue (100.0);
    panel.ctrlPanel1.maximumBox.setValue (20.0);
    step.valueKnob.valueSlider.setValue (0.25);
    EXPECT_EVENTUALLY (step.stepLabel.getText() == "80") << step.stepLabel.getText();
    EXPECT_DOUBLE_EQ ((double) panel.unitTree["p3m31_omin"], 100.0);
    EXPECT_DOUBLE_EQ ((double) panel.unitTree["p3m31_omax"], 20.0);
}

TEST_F (UnbuiltSequencerKinds, OctaveTransposeStepsBindTransposeAndOctave)
{
    auto built = makeSequencerPanel (processor, 3);
    auto& panel = static_cast<NqMARLOv3_CenterOctTpSeqPanel&> (*built);
    auto& step = panel.getStep (3);
    // Read before the test edits anything, so the value must have been there once the panel was
    // built. Key number 4 belongs to getStep (3).
    EXPECT_EQ ((int) panel.unitTree["p4m41_soct4"], 2) << "created with the model's default";

    state::setTreeProperty (panel.unitTree, "p4m41_stp4", -2.6);
    EXPECT_EVENTUALLY (step.stepLabel.getText() == "-3 st") << step.stepLabel.getText();

    // Changes the tree directly, as a loaded state would. The slider stops at its upper limit of
    // 12 while the tree has to keep 40, so limiting is a matter of display alone.
    state::setTreeProperty (panel.unitTree, "p4m41_stp4", 40.0);
    EXPECT_EVENTUALLY (step.valueKnob.valueSlider.getValue() == 12.0) << "shown held to the range";
    EXPECT_DOUBLE_EQ ((double) panel.unitTree["p4m41_stp4"], 40.0) << "and not written back";
}

TEST_F (UnbuiltParamPanel, TheControlPageToggleSelectsTheTab)
{
    EXPECT_EQ (panel.controlTabs.getCurrentTabIndex(), 0);
    // Off stands for tab 0 and on for tab 1. Going back is tested too, so a toggle that worked in
    // one direction only would fail.
    panel.controlPageToggle.setToggleState (true, juce::sendNotificationSync);
    EXPECT_EVENTUALLY (panel.controlTabs.getCurrentTabIndex() == 1);
    panel.controlPageToggle.setToggleState (false, juce::sendNotificationSync);
    EXPECT_EVENTUALLY (panel.controlTabs.getCurrentTabIndex() == 0);
}

TEST_F (UnbuiltParamPanel, StepSlotsAcceptOnlyTheirOwnUnitsModulators)
{
    // A drag source names its modulator by kind and unit, in the digits also found in the key
    // prefix: "m21" goes with "p2m21_". Here "m11" differs in the kind and "m22" in the unit.
    auto& slot = panel.getStep (0).valueKnob.slots[0];
    EXPECT_FALSE (slot.isInterestedInDragSource ({ "m21MOD1", nullptr, {} })) << "no power parameter: built switched off";

    // Switches the unit on and opens it. Before this call even the unit's own modulator is
    // refused, so the two refusals after it are down to the name and not to the power state.
    panel.initialiseUnit();
    EXPECT_TRUE (panel.powerButton.getToggleState());
    EXPECT_FALSE (panel.minimiseButton.getToggleState());
    EXPECT_TRUE (slot.isInterestedInDragSource ({ "m21MOD1", nullptr, {} }));
    EXPECT_FALSE (slot.isInterestedInDragSource ({ "m11MOD1", nullptr, {} }));
    EXPECT_FALSE (slot.isInterestedInDragSource ({ "m22MOD1", nullptr, {} }));
}

TEST_F (UnbuiltParamPanel, PresetXmlIsTheGuiStateWithItsName)
{
    const auto xml = panel.createPresetXml ("Mine");
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("presetname"), "Mine");
    EXPECT_EQ (xml->getTagName(), fixture.processor.mainTree.getType().toString());
}

TEST (UnbuiltParamPanelAlone, WithoutTreesItBuildsEditsNothingAndMakesNoPreset)
{
    // Index 7 is held to 3, the fourth and last parameter unit, hence the prefix "p2m24_". The
    // trees are invalid and the LFO pointer is null, so the constructor and paging must manage
    // without any of them.
    NqMARLOv3_CenterParamSeqPanel panel (7, {}, {}, nullptr, {});
    panel.setBounds (0, 0, 600, 240);
    EXPECT_EQ (panel.identity.unitIndex, 3) << "a wrong unit index is held to the kind's units";
    EXPECT_EQ (panel.identity.prefix, "p2m24_");
    EXPECT_EQ (panel.createPresetXml ("x"), nullptr);
    panel.pageToggle.setToggleState (true, juce::sendNotificationSync);
    // Index 20 lies on the second page, so seeing it proves that paging depends on the toggle and
    // not on stored state.
    EXPECT_EVENTUALLY (panel.getStep (20).isVisible());
}

TEST (UnbuiltParamPanelAlone, BuiltAndDestroyedManyTimes)
{
    // One processor serves all eight panels, so whatever a destroyed panel left attached to it
    // would still be there when the next one is built. Units 0 to 3 each get two turns.
    NqMarlov3AudioProcessor processor;

    for (int i = 0; i < 8; ++i)
    {
        NqMARLOv3_CenterParamSeqPanel panel (i % 4, unitTreeOf (processor, parameterKind, i % 4),
                                             modulatorTreeOf (processor, parameterKind, i % 4),
                                             &processor.lfoData, processor.mainTree);
        panel.attachHostParameters (processor.valueTreeState);
        panel.setBounds (0, 0, 900, 300);
        // A short pump leaves little time for deferred work such as label updates to finish, so
        // panels may be destroyed while some is still pending.
        pumpMessages (5);
    }
}

TEST_F (UnbuiltParamPanel, ValueLabelsFollowTheTargetAfterTheMessageLoopRuns)
{
    // A null text means that some text must be shown without saying which; an empty string means
    // that the label must be blank. Direction snaps to the nearest fifth: 0.25 * 5 = 1.25, rounded
    // to 1, gives 0.2. The switch-like targets split at one half, and 0.5 itself counts as on.
    struct Case { int targetId; double attempted; double snapped; const char* text; };
    const Case cases[] = {
        { 1, 0.37, 0.37, "" },       // None: continuous, no text
        { 15, 0.37, 0.37, "" },      // an unused item as well
        { 2, 0.25, 0.2, nullptr },   // Direction snaps to fifths and shows a symbol
        { 12, 0.4, 0.0, "OFF" },     // S-Slur
        { 13, 0.6, 1.0, "ON" },      // S-OnOff
        { 14, 0.5, 1.0, "ON" },      // ReStrt
    };
    auto& step = panel.getStep (6);

    for (const auto& c : cases)
    {
        // The target is chosen first because it decides how the knob snaps. The other way round,
        // the value would be snapped by the previous case's rule.
        step.targetMenu.setSelectedId (c.targetId, juce::sendNotificationSync);
        step.valueKnob.valueSlider.setValue (c.attempted, juce::sendNotificationSync);
        EXPECT_NEAR (step.valueKnob.valueSlider.getValue(), c.snapped, 1.0e-9) << c.targetId;

        if (c.text != nullptr)
            EXPECT_EVENTUALLY (step.stepLabel.getText() == c.text) << c.targetId;
        else
            EXPECT_FALSE (step.stepLabel.getText().isEmpty()) << c.targetId;
    }

    // Brings the label to a known "OFF" and waits for it. The direct comparison after the next
    // edit then shows that the old text stays until the message loop turns, after which "ON" must
    // follow.
    step.targetMenu.setSelectedId (12, juce::sendNotificationSync);
    step.valueKnob.valueSlider.setValue (0.0, juce::sendNotificationSync);
    ASSERT_EVENTUALLY (step.stepLabel.getText() == "OFF");
    step.valueKnob.valueSlider.setValue (1.0, juce::sendNotificationSync);
    EXPECT_EQ (step.stepLabel.getText(), "OFF") << "not rewritten before the message loop runs";
    EXPECT_EVENTUALLY (step.stepLabel.getText() == "ON");
}

TEST (UnbuiltStepTexts, ControllerAndSemitoneTextsStayInRange)
{
    struct CcCase { double minimum, maximum, v; int expected; };
    // The value is minimum + v * (maximum - minimum), rounded and held to 0..127. So 127..0 at
    // 0.25 is 95.25 and gives 95, while -50..300 gives 127 at the top and 0 at the bottom.
    const CcCase ccCases[] = { { 0, 1, 0.49, 0 }, { 0, 1, 0.5, 1 }, { 0, 127, 0.5, 64 }, { 127, 0, 0.25, 95 },
                               { 100, 20, 0.25, 80 }, { -50, 300, 1.0, 127 }, { -50, 300, 0.0, 0 } };

    for (const auto& c : ccCases)
        EXPECT_EQ (CenterCcSeq_StepUnit::controllerValue (c.minimum, c.maximum, c.v), c.expected)
            << c.minimum << ".." << c.maximum << " at " << c.v;

    struct SemitoneCase { double value; const char* expected; };
    // Values are rounded downwards, not to the nearest: 2.6 becomes 2 and -2.6 becomes -3. The
    // sign comes from the value before rounding, so 0.5 shows "+0 st" while an exact zero has no
    // sign.
    const SemitoneCase semitoneCases[] = { { 0.0, "0 st" }, { 5.0, "+5 st" }, { -3.0, "-3 st" }, { 2.6, "+2 st" },
                                           { -2.6, "-3 st" }, { 0.5, "+0 st" } };

    for (const auto& c : semitoneCases)
        EXPECT_EQ (CenterOctTpSeq_StepUnit::semitoneText (c.value), c.expected) << c.value;
}

TEST (UnbuiltStepTexts, TransposeKnobSnapsToTheCentreInsideItsWindow)
{
    CenterOctTpSeq_StepUnit step;
    auto& slider = step.valueKnob.valueSlider;

    // The window includes its lower edge and leaves out its upper one: -0.02 snaps to zero but
    // 0.02 stays. Exact comparison is fine here because the result is either zero or the attempted
    // value untouched.
    for (const double attempted : { -0.02, 0.0, 0.019 })
        EXPECT_EQ (slider.snapValue (attempted, juce::Slider::absoluteDrag), 0.0) << attempted;

    EXPECT_EQ (slider.snapValue (0.02, juce::Slider::absoluteDrag), 0.02);
    EXPECT_EQ (slider.snapValue (-0.021, juce::Slider::absoluteDrag), -0.021);
}

// The product never builds these panels: an open editor holds none, and opening and closing it
// leaves the saved state as it was. (The first opening adds the pitch units' modulator trees, the
// centre area's own doing, so the chunks compared are those after a first and a second opening.)
TEST (UnbuiltPanelsInTheEditor, TheOpenEditorHoldsNoneAndTheStateChunkIsUnchanged)
{
    // Declared before the processor, so it is in force while the processor is built and still
    // there when the processor is destroyed.
    NoSettingsFile noSettings;
    NqMarlov3AudioProcessor processor;

    // A std::function because the lambda calls itself by name, which a variable declared with auto
    // could not do in its own initialiser.
    std::function<int (juce::Component&)> countUnbuilt = [&] (juce::Component& c)
    {
        // CenterUnbuiltUnitPanel is a base of the sequencer panels and the rack alike, so one cast
        // covers them. A component may be counted more than once over these lines, which does no
        // harm since the expected total is zero.
        int found = dynamic_cast<CenterUnbuiltUnitPanel*> (&c) != nullptr || dynamic_cast<CenterCcRack_StepUnit*> (&c) != nullptr || dynamic_cast<OtherKindStepUnit*> (&c) != nullptr
                    || dynamic_cast<CenterSeqCtrlPanelBase*> (&c) != nullptr || dynamic_cast<KeyboardMenu*> (&c) != nullptr
                    || dynamic_cast<KeyboardMenu_PopupWndw*> (&c) != nullptr || dynamic_cast<KeyboardMenu_PopupWndw_KeyPanel*> (&c) != nullptr;
        found += dynamic_cast<ChordModePanelBase*> (&c) != nullptr || dynamic_cast<SEQ1ChordModeEditPanel*> (&c) != nullptr;
        found += isSeq1FamilyPart (c);

        for (auto* child : c.getChildren())
            found += countUnbuilt (*child);

        return found;
    };

    // One full editor session followed by a snapshot of the state. The component count is taken
    // while the editor is still open, after its delayed building has had time to run.
    auto openAndClose = [&]
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
        editor->setVisible (true);
        pumpMessages (700); // past the editor's deferred building: none of these may come
        EXPECT_EQ (countUnbuilt (*editor), 0);
        // The processor has to let go of its active editor before the editor is deleted; otherwise
        // the next createEditorIfNeeded could hand back the old pointer instead of building a new
        // one.
        processor.editorBeingDeleted (editor.get());
        editor.reset();
        pumpMessages (50);

        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        return chunk;
    };

    const auto first = openAndClose();
    // The blocks are compared byte for byte, so a changed value, a new key or a different order of
    // keys would all be noticed.
    EXPECT_TRUE (first == openAndClose());

    const auto xml = juce::AudioProcessor::getXmlFromBinary (first.getData(), (int) first.getSize());
    ASSERT_NE (xml, nullptr);
    const auto text = xml->toString();

    // No tree of these units and no key under their prefixes.
    for (const auto* id : { "<prmsq", "<ccsq", "<octtpsq", "<ccrack", " p2m2", " p3m3", " p4m4", " p5m5" })
        EXPECT_FALSE (text.contains (id)) << id;
}

class UnbuiltCcRack : public GuiTest
{
protected:
    NqMarlov3AudioProcessor processor;
    // Kind 4, unit 1 is the second rack, which is why the tests below use "p5m52_" keys. The
    // processor above must come first, since the panel takes its trees and lfoData.
    NqMARLOv3_CenterCcRackPanel panel { 1, unitTreeOf (processor, 4, 1), modulatorTreeOf (processor, 4, 1),
                                        &processor.lfoData, processor.mainTree };

    void SetUp() override
    {
        panel.attachHostParameters (processor.valueTreeState);
        panel.initialiseUnit();
        panel.setBounds (0, 0, 1100, 420);
    }
};

TEST_F (UnbuiltCcRack, SlotsShowTheControllerValueOfTheirRange)
{
    struct Case { double minimum, maximum, v; const char* text; };
    const Case cases[] = { { 0, 127, 0.5, "64" }, { 100, 20, 0.25, "80" }, { 0, 127, 0.0, "0" }, { 0, 127, 1.0, "127" } };
    auto& slot = panel.getSlot (2);

    for (const auto& c : cases)
    {
        // The three keys arrive one after another, so the label may pass through mixed values; the
        // wait looks for the final text. In the second case 100 + 0.25 * (20 - 100) gives 80.
        state::setTreeProperty (panel.unitTree, "p5m52_kmin3", c.minimum);
        state::setTreeProperty (panel.unitTree, "p5m52_kmax3", c.maximum);
        state::setTreeProperty (panel.unitTree, "p5m52_kval3", c.v);
        EXPECT_EVENTUALLY (slot.valueLabel.getText() == c.text)
            << c.minimum << ".." << c.maximum << " at " << c.v << ": " << slot.valueLabel.getText();
    }
}

TEST_F (UnbuiltCcRack, SwitchingASlotOffDisablesAllButItsChannel)
{
    auto& slot = panel.getSlot (0);
    // The channel panel is the one part that must stay usable. The enabled states are read with no
    // wait, so the switch has to act within the synchronous notification.
    slot.onOffButton.setToggleState (false, juce::sendNotificationSync);

    for (juce::Component* c : std::initializer_list<juce::Component*> { &slot.knob, &slot.targetBox, &slot.minimumBox,
                                                                         &slot.maximumBox, &slot.nameLabel, &slot.valueLabel,
                                                                         &slot.captionLabel })
        EXPECT_FALSE (c->isEnabled());

    EXPECT_TRUE (slot.channelPanel.isEnabled());
    EXPECT_FALSE ((bool) panel.unitTree["p5m52_kpwr1"]);
}

TEST_F (UnbuiltCcRack, MinimisedShowsNoSlotAndEveryChildStaysInside)
{
    const juce::Rectangle<int> sizes[] = { { 1100, 420 }, { 550, 210 }, { 2200, 840 }, { 333, 97 }, { 11, 5 }, { 0, 0 } };

    for (const bool minimised : { false, true })
    {
        panel.minimiseButton.setToggleState (minimised, juce::sendNotificationSync);
        EXPECT_EVENTUALLY (panel.getSlot (0).isVisible() == ! minimised);

        for (const auto& size : sizes)
        {
            panel.setSize (size.getWidth(), size.getHeight());
            juce::String failure;
            EXPECT_TRUE (allInside (panel, failure)) << size.toString() << " " << failure;

            if (! minimised && size.getWidth() >= 550)
            {
                EXPECT_TRUE (allInside (panel.getSlot (7), failure)) << size.toString() << " " << failure;
            }
        }

        // Read after the last resize, to 0 x 0, so a layout that showed or hid parts according to
        // the space available would fail here.
        EXPECT_EQ (panel.getSlot (0).isVisible(), ! minimised);
        EXPECT_EQ (panel.snapSelector.isVisible(), ! minimised);
        EXPECT_EQ (panel.modulatorArea.isVisible(), ! minimised);
    }
}

TEST (UnbuiltCcRackAlone, ASlotOutsideAPanelKeepsItsColourAndAWrongIndexIsHeld)
{
    // Without a surrounding panel the slot has nowhere to take unit colours from, so a new colour
    // index must leave the knob's thumb as it was.
    CenterCcRack_StepUnit slot;
    const auto before = slot.knob.valueSlider.findColour (juce::Slider::thumbColourId);
    slot.setColourIndex (1);
    EXPECT_EQ (slot.knob.valueSlider.findColour (juce::Slider::thumbColourId), before);

    // Index 5 is held to the last rack, index 1. That gives the prefix "p5m52_" and the unit
    // number 15, which runs on across the kinds and does not restart for racks.
    NqMARLOv3_CenterCcRackPanel panel (5, {}, {}, nullptr, {});
    EXPECT_EQ (panel.identity.prefix, "p5m52_");
    EXPECT_EQ (panel.identity.unitNumber, 15);
}

namespace
{
using Rect = juce::Rectangle<int>;

// Every unit panel of these kinds, built on the processor's trees.
std::unique_ptr<CenterUnbuiltUnitPanel> makeUnitPanel (NqMarlov3AudioProcessor& processor, int kind, int unit)
{
    // Kinds 1 to 3 go to makeSequencerPanel without a step source, so their LEDs stay dark. The
    // rack has its own branch because it is not a CenterSeqPanelFrame and shares just the wider
    // base.
    if (kind != 4)
        return makeSequencerPanel (processor, kind, unit);

    auto rack = std::make_unique<NqMARLOv3_CenterCcRackPanel> (unit, unitTreeOf (processor, kind, unit),
                                                                modulatorTreeOf (processor, kind, unit),
                                                                &processor.lfoData, processor.mainTree);
    rack->attachHostParameters (processor.valueTreeState);
    rack->refreshColours();
    return rack;
}

// At the pitch panel's size in a default editor, with the modulator area in the lower third.
void showAsTheCentreArea (CenterUnbuiltUnitPanel& panel)
{
    // The buttons are set silently so that no handler runs on a half-arranged panel. The explicit
    // resized is needed because setBounds lays out again only when the size changes, which it does
    // not for a panel already at 990 x 276.
    panel.lowerPaneButton.setToggleState (true, juce::dontSendNotification);
    panel.lowerPaneSizeButton.setToggleState (true, juce::dontSendNotification);
    panel.setBounds (0, 0, 990, 276);
    panel.resized();
}
} // namespace

// The rectangles below were worked out by hand from the layout rules, at the step size a panel of
// the centre area's size gives (51 x 143, a rack slot 86 x 172) and at an odd smaller one.
TEST (UnbuiltStepLayouts, PartsSitInTheirRowsAndNothingLeavesTheStepAtAnySize)
{
    CenterParamSeq_StepUnit p;
    CenterCcSeq_StepUnit c;
    CenterOctTpSeq_StepUnit o;
    CenterCcRack_StepUnit r;

    // Holds references to the four steps above, so each step serves many cases and is laid out
    // anew whenever the size changes between them.
    struct Case { juce::Component& step; int w, h; juce::Component& part; Rect expected; };
    // As an example, the parameter step's bottom row at width 51 runs 1 to 14, 15 to 24, 27 to 40
    // and 41 to 50: each control sits one pixel from its modulation slot, the two pairs are three
    // apart, and one pixel is left at either edge.
    const Case cases[] = {
        { p, 51, 143, p.targetMenu, { 1, 1, 49, 26 } },          { p, 51, 143, p.valueKnob, { 1, 29, 49, 61 } },
        { p, 51, 143, p.stepLabel, { 3, 91, 20, 17 } },          { p, 51, 143, p.lockButton, { 26, 91, 23, 17 } },
        { p, 51, 143, p.onOffButton, { 1, 115, 13, 25 } },       { p, 51, 143, p.onOffModulation, { 15, 115, 9, 25 } },
        { p, 51, 143, p.probabilityBox, { 27, 115, 13, 25 } },   { p, 51, 143, p.probabilityModulation, { 41, 115, 9, 25 } },
        { p, 37, 97, p.targetMenu, { 1, 1, 35, 18 } },           { p, 37, 97, p.valueKnob, { 1, 21, 35, 40 } },
        { p, 37, 97, p.stepLabel, { 3, 62, 14, 11 } },           { p, 37, 97, p.probabilityBox, { 20, 78, 9, 16 } },

        { c, 51, 143, c.valueKnob, { 1, 1, 49, 66 } },           { c, 51, 143, c.stepLabel, { 4, 69, 21, 16 } },
        { c, 51, 143, c.lockButton, { 28, 69, 20, 16 } },        { c, 51, 143, c.probabilityBox, { 5, 91, 18, 21 } },
        { c, 51, 143, c.probabilityModulation, { 28, 91, 20, 21 } }, { c, 51, 143, c.onOffButton, { 5, 117, 18, 21 } },
        { c, 51, 143, c.onOffModulation, { 28, 117, 20, 21 } },  { c, 37, 97, c.probabilityBox, { 4, 62, 14, 14 } },
        { c, 37, 97, c.onOffModulation, { 21, 79, 13, 14 } },

        { o, 51, 143, o.valueKnob, { 1, 1, 49, 66 } },           { o, 51, 143, o.stepLabel, { 4, 69, 21, 16 } },
        { o, 51, 143, o.lockButton, { 28, 69, 20, 16 } },        { o, 51, 143, o.octaveSelector, { 2, 87, 21, 24 } },
        { o, 51, 143, o.octaveModulation, { 24, 87, 25, 24 } },  { o, 51, 143, o.onOffButton, { 1, 117, 13, 23 } },
        { o, 51, 143, o.probabilityModulation, { 41, 117, 9, 23 } }, { o, 37, 97, o.octaveSelector, { 2, 60, 17, 15 } },
        { o, 37, 97, o.onOffModulation, { 11, 80, 6, 14 } },

        { r, 86, 172, r.knob, { 17, 1, 64, 78 } },               { r, 86, 172, r.onOffButton, { 3, 81, 24, 24 } },
        { r, 86, 172, r.nameLabel, { 29, 81, 25, 24 } },         { r, 86, 172, r.valueLabel, { 56, 81, 28, 24 } },
        { r, 86, 172, r.captionLabel, { 3, 111, 10, 24 } },      { r, 86, 172, r.targetBox, { 17, 111, 30, 24 } },
        { r, 86, 172, r.channelPanel, { 50, 111, 33, 24 } },     { r, 86, 172, r.minimumBox, { 4, 141, 38, 24 } },
        { r, 86, 172, r.maximumBox, { 44, 141, 38, 24 } },
    };

    for (const auto& k : cases)
    {
        k.step.setSize (k.w, k.h);
        EXPECT_EQ (k.part.getBounds().toString(), k.expected.toString()) << typeid (k.step).name() << " " << k.w << " x " << k.h;
    }

    for (juce::Component* step : std::initializer_list<juce::Component*> { &p, &c, &o, &r })
    {
        // Rect is used here as a plain pair of numbers: x carries the width and y the height, and
        // the default one stands for 0 x 0.
        for (const auto& size : { Rect (51, 143, 0, 0), Rect (86, 172, 0, 0), Rect (37, 97, 0, 0), Rect (17, 41, 0, 0),
                                  Rect (3, 5, 0, 0), Rect (1, 1, 0, 0), Rect() })
        {
            step->setSize (size.getX(), size.getY());
            juce::String failure;
            EXPECT_TRUE (allInside (*step, failure)) << typeid (*step).name() << " " << size.getX() << " x " << size.getY()
                                                     << ": " << failure;
        }
    }
}

TEST_F (UnbuiltSequencerKinds, FrameAndRackAtTheCentreAreaSize)
{
    for (const int kind : { 1, 2, 3 })
    {
        auto panel = makeSequencerPanel (processor, kind);
        showAsTheCentreArea (*panel);

        struct Case { juce::Component& part; Rect expected; };
        // Sixteen steps stand side by side: 171 + 15 * 51 = 936, and the last ends at 987, as does
        // the LED strip (171 + 816). Step 16 has the same place as step 0 because the second page
        // lies over the first.
        const Case cases[] = {
            { panel->getStepComponent (0), { 171, 14, 51, 143 } },  { panel->getStepComponent (15), { 936, 14, 51, 143 } },
            { panel->getStepComponent (16), { 171, 14, 51, 143 } }, { panel->stepLed, { 171, 8, 816, 4 } },
            { panel->pageToggle, { 243, 161, 604, 17 } },          { panel->snapSelector, { 151, 2, 14, 152 } },
            { panel->controlPageToggle, { 151, 156, 14, 24 } },     { panel->controlTabs, { 16, 1, 132, 180 } },
            { panel->modulatorArea, { 19, 188, 967, 84 } },
        };

        for (const auto& c : cases)
            EXPECT_EQ (c.part.getBounds(), c.expected) << "kind " << kind << " " << typeid (c.part).name();

        EXPECT_EQ (panel->getSnapshotSeparator().getBounds(), juce::Rectangle<float> (149.0f, 1.0f, 1.0f, 180.0f));
    }

    NqMARLOv3_CenterCcRackPanel rack (0, unitTreeOf (processor, 4, 0), modulatorTreeOf (processor, 4, 0),
                                      &processor.lfoData, processor.mainTree);
    showAsTheCentreArea (rack);
    // The eight slots are 102 apart (180 + 7 * 102 = 894) and 86 wide, leaving 16 between them.
    // The snapshot selector runs down to 180, where a sequencer ends it at 154 to make room for
    // the control page toggle.
    EXPECT_EQ (rack.getSlot (0).getBounds(), Rect (180, 9, 86, 172));
    EXPECT_EQ (rack.getSlot (7).getBounds(), Rect (894, 9, 86, 172));
    EXPECT_EQ (rack.snapSelector.getBounds(), Rect (151, 2, 14, 178));
    EXPECT_EQ (rack.modulatorArea.getBounds(), Rect (19, 188, 967, 84));
}

TEST_F (UnbuiltSequencerKinds, HeaderShowsTheShortCaptionUpItsStripAndTheLongOneMinimised)
{
    struct Case { int kind, unit; const char* shortCaption; const char* longCaption; };
    // Captions count units from 1, so unit 2 reads "Prm-SEQ 3". The octave/transpose caption has
    // no number.
    const Case cases[] = { { 1, 2, "Prm-SEQ 3", "Param Sequencer 3" }, { 2, 0, "CC-SEQ 1", "CC Sequencer 1" },
                           { 3, 0, "Oct/TP-SEQ", "Global Oct/TP Sequencer" }, { 4, 1, "CC-Rack 2", "CC Rack 2" } };

    for (const auto& c : cases)
    {
        auto panel = makeUnitPanel (processor, c.kind, c.unit);
        showAsTheCentreArea (*panel);
        const auto& caption = panel->captionLabel;
        EXPECT_EQ (caption.getText(), c.shortCaption);
        EXPECT_TRUE (caption.isVisible());
        // Power switch (1, 6, 13, 12) at the strip's top; the caption runs from below it to the foot.
        EXPECT_EQ (caption.getBoundsInParent(), Rect (0, 22, 15, 250)) << c.shortCaption;

        // Minimising swaps in the long caption and the shrunken height makes the header a bar. The
        // caption starts at 40, right of the power switch that ends at 36, and runs to 986 of 990.
        panel->minimiseButton.setToggleState (true, juce::sendNotificationSync);
        panel->setSize (990, 24);
        EXPECT_EQ (caption.getText(), c.longCaption);
        EXPECT_EQ (panel->powerButton.getBounds(), Rect (10, 1, 26, 22));
        EXPECT_EQ (caption.getBoundsInParent(), Rect (40, 1, 946, 22)) << c.longCaption;
    }
}

TEST_F (UnbuiltSequencerKinds, LedStripShowsItsOwnUnitsStepOnTheShownPageAndNothingWithoutASource)
{
    Marlov3GlobalData engine;

    // Works out which LED is lit by matching the lit layer's bounds with each LED's shape. An
    // empty path means that none is lit and gives -1.
    auto litLed = [] (CenterPitchSeq_StepLed& leds)
    {
        const auto lit = leds.litLayer.getPath();

        for (int i = 0; ! lit.isEmpty() && i < CenterPitchSeq_StepLed::numLeds; ++i)
            if (lit.getBounds() == leds.getLedShape (i).getBounds())
                return i;

        return -1;
    };

    // The current-step table counts parameter units from 4, CC units from 8, the oct/TP unit at 12.
    struct Case { int kind, unit, slot; };
    // Units come after their kind's base in the table: 4 + 2 = 6, 8 + 3 = 11 and 12 + 0 = 12.
    const Case cases[] = { { 1, 2, 6 }, { 2, 3, 11 }, { 3, 0, 12 } };

    for (const auto& c : cases)
    {
        // Gives every slot another step on the same page, so a panel reading the wrong slot would
        // light LED 9 and not the expected 5.
        for (auto& step : engine.currentStep)
            step = 9;

        auto panel = makeSequencerPanel (processor, c.kind, c.unit, &engine);
        showAsTheCentreArea (*panel);
        panel->initialiseUnit();
        panel->setVisible (true);
        auto& leds = panel->stepLed;

        engine.currentStep[(size_t) c.slot] = 5;
        EXPECT_EVENTUALLY (litLed (leds) == 5) << "kind " << c.kind;
        // Step index 20 is on the second page, so the first page must go dark. Once the page is
        // switched, the same step lights LED 20 - 16 = 4.
        engine.currentStep[(size_t) c.slot] = 20;
        EXPECT_EVENTUALLY (leds.litLayer.getPath().isEmpty()) << "step 21 is on the other page";
        panel->pageToggle.setToggleState (true, juce::sendNotificationSync);
        EXPECT_EVENTUALLY (litLed (leds) == 4) << "kind " << c.kind;
    }

    // Built with no step source. The unit is switched on and visible as above, so the missing
    // source is the one reason left for the strip to stay dark.
    auto alone = makeSequencerPanel (processor, 1);
    showAsTheCentreArea (*alone);
    alone->initialiseUnit();
    alone->setVisible (true);
    pumpMessages (150); // past the LED timer's period: nothing may light
    EXPECT_TRUE (alone->stepLed.litLayer.getPath().isEmpty());
}

// A panel placed in an open editor, as the centre area would hold it, with its kind's preset folder.
struct UnbuiltUnitPresets : ::testing::Test
{
    // The members declared at the end of the struct are already built when this body runs, so the
    // folder has its name and the processor exists. The preset path is pointed at the folder
    // before a test creates its panel.
    UnbuiltUnitPresets()
    {
        folder.createDirectory();
        open.processor->paramSeqPresetFolder = folder.getFullPathName();
    }

    // Runs even when an assertion ends a test early, so the folder does not stay behind among the
    // user's documents.
    ~UnbuiltUnitPresets() override { folder.deleteRecursively(); }

    void placeInEditor (NqCenterUnitPanelBase& panel)
    {
        // The child is added without being made visible, and the editor does not own it: the panel
        // is a local of the test and leaves its parent when it is destroyed. The replaced chooser
        // records the request where a file dialog would otherwise open.
        open.editor->addChildComponent (panel);
        panel.launchChooser = [this] (const NqCenterUnitPanelBase::ChooserRequest& request) { requests.push_back (request); };
    }

    // Plays the user's part: picks the command, then answers the recorded request with a file. The
    // name comes without an extension, and the tests look for "Mine.prmsq", so the panel has to
    // add it.
    void saveAs (NqCenterUnitPanelBase& panel, const juce::String& name)
    {
        panel.buildPresetMenu();
        panel.handlePresetMenuResult (NqCenterUnitPanelBase::saveAsCommand);
        ASSERT_FALSE (requests.empty());
        requests.back().completion (folder.getChildFile (name));
    }

    // Building the menu refreshes presetFiles, and a menu id is firstPresetId plus the position in
    // that list. A file written after the last build would have no position, so the menu is built
    // right before the look-up.
    void load (NqCenterUnitPanelBase& panel, const juce::String& fileName)
    {
        panel.buildPresetMenu();
        const int position = panel.presetFiles.indexOf (folder.getChildFile (fileName).getFullPathName());
        ASSERT_GE (position, 0) << fileName;
        panel.handlePresetMenuResult (NqCenterUnitPanelBase::firstPresetId + position);
    }

    // Must stay the first member, since gui below refers to the tree of its processor.
    OpenEditor open;
    juce::ValueTree& gui = open.processor->mainTree;
    // Takes a name not yet in use, so the recursive delete at the end cannot hit a folder that was
    // there before.
    juce::File folder = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
                            .getNonexistentChildFile ("Param SEQ", {}, false);
    std::vector<NqCenterUnitPanelBase::ChooserRequest> requests;
};

TEST_F (UnbuiltUnitPresets, SavesTheGuiStateWithItsNameAndLoadsItBack)
{
    auto& processor = *open.processor;
    NqMARLOv3_CenterParamSeqPanel panel (0, unitTreeOf (processor, parameterKind, 0),
                                         modulatorTreeOf (processor, parameterKind, 0), &processor.lfoData, gui);
    placeInEditor (panel);
    state::setTreeProperty (gui, "c_prmsq1_tab", 1);

    saveAs (panel, "Mine");
    EXPECT_EQ (requests.back().pattern, "*.prmsq");
    const auto saved = folder.getChildFile ("Mine.prmsq");
    ASSERT_TRUE (saved.existsAsFile());
    const auto document = juce::parseXML (saved);
    ASSERT_NE (document, nullptr);
    EXPECT_EQ (document->getTagName(), gui.getType().toString());
    EXPECT_EQ (document->getStringAttribute ("presetname"), "Mine");
    EXPECT_EQ (document->getIntAttribute ("c_prmsq1_tab"), 1);

    // Puts a different value in place, so the 1 found after loading can come only from the file.
    state::setTreeProperty (gui, "c_prmsq1_tab", 0);
    load (panel, "Mine.prmsq");
    // Compared as text, so it does not matter whether the loaded value comes back as a number or
    // as a string.
    EXPECT_EQ (gui["c_prmsq1_tab"].toString(), "1");
    EXPECT_FALSE (gui.hasProperty ("presetname")) << "the name belongs to the file, not to the saved state";
    EXPECT_EQ (panel.currentPresetFile, saved.getFullPathName());
}

TEST_F (UnbuiltUnitPresets, ForeignDocumentsAndUnknownKeysAddNothingToTheState)
{
    auto& processor = *open.processor;
    NqMARLOv3_CenterParamSeqPanel panel (0, unitTreeOf (processor, parameterKind, 0),
                                         modulatorTreeOf (processor, parameterKind, 0), &processor.lfoData, gui);
    placeInEditor (panel);
    // The first document has a foreign root element, so even its familiar key must be ignored. The
    // second has the right root: its known key is taken over and its unknown one dropped.
    folder.getChildFile ("Pitch.prmsq").replaceWithText ("<Preset c_prmsq1_tab=\"1\"><mainparams pch1=\"5\"/></Preset>");
    folder.getChildFile ("Odd.prmsq").replaceWithText ("<maintree c_prmsq1_tab=\"1\" injected=\"1\"/>");
    // Counted once the panel is built and before loading, so that the final comparison speaks of
    // the files alone.
    const int keysBefore = gui.getNumProperties();

    load (panel, "Pitch.prmsq");
    EXPECT_EQ ((int) gui["c_prmsq1_tab"], 0) << "another document's values are not taken";

    load (panel, "Odd.prmsq");
    EXPECT_EQ (gui["c_prmsq1_tab"].toString(), "1");
    EXPECT_FALSE (gui.hasProperty ("injected"));
    EXPECT_EQ (gui.getNumProperties(), keysBefore);
}

TEST_F (UnbuiltUnitPresets, WithoutAGuiStateThereIsNoDocumentAndSavingWritesNothing)
{
    auto& processor = *open.processor;
    // The last argument, the GUI state, is an invalid tree while the unit trees are real, which
    // makes the missing state the sole cause of the refusals below.
    NqMARLOv3_CenterParamSeqPanel panel (0, unitTreeOf (processor, parameterKind, 0),
                                         modulatorTreeOf (processor, parameterKind, 0), &processor.lfoData, {});
    placeInEditor (panel);
    EXPECT_EQ (panel.createPresetXml ("x"), nullptr);

    // The chooser is still opened and answered, so it is the completion that must refuse: no file
    // appears and the current preset stays unset.
    saveAs (panel, "Nothing");
    EXPECT_FALSE (folder.getChildFile ("Nothing.prmsq").exists());
    EXPECT_TRUE (panel.currentPresetFile.isEmpty());
}

// Worked out by hand from the layout rules at the control tab's size in the centre area (132 x 180).
TEST_F (UnbuiltSequencerKinds, ControlPanelsAtTheCentreAreaSize)
{
    auto parameter = makeSequencerPanel (processor, 1);
    auto cc = makeSequencerPanel (processor, 2);
    auto octTp = makeSequencerPanel (processor, 3);

    for (auto* panel : { parameter.get(), cc.get(), octTp.get() })
    {
        showAsTheCentreArea (*panel);
        EXPECT_EQ (panel->controlTabs.getTabContentComponent (0)->getBounds(), Rect (0, 0, 132, 180));
    }

    // The casts are sound because the kind number passed above settles which class
    // makeSequencerPanel creates.
    auto& p = static_cast<NqMARLOv3_CenterParamSeqPanel&> (*parameter).ctrlPanel1;
    auto& c = static_cast<NqMARLOv3_CenterCcSeqPanel&> (*cc).ctrlPanel1;
    auto& o = static_cast<NqMARLOv3_CenterOctTpSeqPanel&> (*octTp).ctrlPanel1;

    struct Case { juce::Component& part; Rect expected; };
    // The rows can be checked by adding up: the CC panel's maximum box runs from 98 for 34 pixels
    // and ends exactly at the tab's width of 132, and the parameter panel's start and size boxes
    // cover 3 to 64 and 68 to 129.
    const Case cases[] = {
        { p.targetCaption, { 3, 7, 52, 27 } },    { p.targetPanel, { 56, 8, 72, 25 } },   { p.directionSelector, { 4, 46, 124, 25 } },
        { p.clockSection, { 3, 81, 70, 49 } },    { p.resetBox, { 77, 81, 50, 49 } },     { p.startBox, { 3, 140, 61, 13 } },
        { p.sizeBox, { 68, 140, 61, 13 } },

        { c.targetCaption, { 2, 9, 15, 27 } },    { c.targetBox, { 19, 9, 18, 27 } },     { c.rangeCaption, { 41, 9, 22, 27 } },
        { c.minimumBox, { 63, 9, 33, 27 } },      { c.maximumBox, { 98, 9, 34, 27 } },    { c.directionSelector, { 4, 46, 124, 28 } },
        { c.clockSection, { 3, 84, 69, 51 } },    { c.resetBox, { 72, 84, 38, 51 } },     { c.channelPanel, { 110, 84, 17, 51 } },
        { c.startBox, { 3, 145, 60, 12 } },       { c.sizeBox, { 69, 145, 60, 12 } },

        { o.directionSelector, { 4, 16, 124, 30 } }, { o.clockSection, { 3, 60, 70, 57 } }, { o.resetBox, { 75, 60, 49, 57 } },
        { o.startBox, { 3, 131, 61, 28 } },       { o.sizeBox, { 68, 131, 61, 28 } },
    };

    for (const auto& k : cases)
    {
        const auto& parent = *k.part.getParentComponent();
        EXPECT_EQ (k.part.getBounds().toString(), k.expected.toString()) << typeid (parent).name()
                                                                        << " " << typeid (k.part).name();
    }
}

TEST_F (UnbuiltSequencerKinds, BackgroundInTheKindsColoursAndMinimisedOneRoundedRectangle)
{
    juce::SharedResourcePointer<GuiPalette> palette;
    // Unit colour role and the palette's darkened kind colour of each kind.
    struct Case { int kind, colourRole, shade; };
    // The role is the shade plus 36 in each row. Kinds 3 and 4 are crossed over: the
    // octave/transpose sequencer has 40 and 4, the rack 39 and 3.
    const Case cases[] = { { 1, 37, 1 }, { 2, 38, 2 }, { 3, 40, 4 }, { 4, 39, 3 } };

    for (const auto& c : cases)
    {
        auto panel = makeUnitPanel (processor, c.kind, 0);
        showAsTheCentreArea (*panel);
        // Rendered at scale 1, so pixels match layout coordinates: x = 7 falls in the 15-pixel
        // header strip and x = 149 on the separator column.
        auto image = nqrender::renderComponent (*panel, 990, 276, 1.0f);
        EXPECT_TRUE (coloursNear (image.getPixelAt (7, 120), palette->unitShade (c.shade))) << "header, kind " << c.kind;
        const auto unit = palette->role (c.colourRole, 0);
        // Each channel is scaled and then cut to a whole number by the cast, for example 200 *
        // 0.42553192 = 85.1 to 85. The colour comparison leaves room for small differences.
        const auto body = juce::Colour ((juce::uint8) (unit.getRed() * 0.42553192), (juce::uint8) (unit.getGreen() * 0.42553192),
                                        (juce::uint8) (unit.getBlue() * 0.42553192));
        EXPECT_TRUE (coloursNear (image.getPixelAt (149, 90), body)) << "snapshot column separator, kind " << c.kind;

        panel->minimiseButton.setToggleState (true, juce::sendNotificationSync);
        panel->setSize (990, 26);
        image = nqrender::renderComponent (*panel, 990, 26, 1.0f);
        const auto fill = juce::Colour ((juce::uint8) (unit.getRed() * 0.71428573), (juce::uint8) (unit.getGreen() * 0.71428573),
                                        (juce::uint8) (unit.getBlue() * 0.71428573));
        // One point near the right end must have the fill colour while the outermost corner must
        // not, which tells a rounded rectangle from a square one.
        EXPECT_TRUE (coloursNear (image.getPixelAt (985, 13), fill)) << "kind " << c.kind;
        EXPECT_FALSE (coloursNear (image.getPixelAt (0, 0), fill, 8)) << "rounded corner, kind " << c.kind;
    }
}

TEST_F (UnbuiltSequencerKinds, EveryKindBuiltShownAndDestroyedManyTimes)
{
    Marlov3GlobalData engine;

    for (int round = 0; round < 3; ++round)
    {
        for (const int kind : { 1, 2, 3, 4 })
        {
            // The number of units comes from the identity class, so a kind that gains units is
            // covered without a change here. The middle round is the minimised one.
            for (int unit = 0; unit < UnbuiltUnitIdentity::unitsOfKind (kind); ++unit)
            {
                auto panel = kind == 4 ? makeUnitPanel (processor, kind, unit) : makeSequencerPanel (processor, kind, unit, &engine);
                showAsTheCentreArea (*panel);
                panel->setVisible (true);
                panel->minimiseButton.setToggleState (round == 1, juce::sendNotificationSync);
                pumpMessages (5);
            }
        }
    }
}

TEST_F (UnbuiltSequencerKinds, BadStoredValuesAreShownLimitedAndNeverRewritten)
{
    struct Case { int kind; const char* key; juce::var stored; };
    // Text, negative, oversized and empty values, spread over the four kinds. The value is stored
    // after the panel is laid out, so it arrives as a change to a working panel.
    const Case cases[] = { { 1, "p2m21_sval1", "abc" }, { 1, "p2m21_prob1", -5 },   { 1, "p2m21_strt", 99 },
                           { 2, "p3m31_sval1", 1.0e9 }, { 2, "p3m31_omin", "x" },   { 2, "p3m31_omax", -300 },
                           { 3, "p4m41_soct1", 9 },     { 3, "p4m41_stp1", "abc" }, { 3, "p4m41_dir", -2 },
                           { 4, "p5m51_kmin1", 500 },   { 4, "p5m51_kch1", -3 },    { 4, "p5m51_kval1", "" } };

    for (const auto& c : cases)
    {
        auto panel = makeUnitPanel (processor, c.kind, 0);
        showAsTheCentreArea (*panel);
        state::setTreeProperty (panel->unitTree, c.key, c.stored);
        pumpMessages (80); // time for a rewrite that must not come
        EXPECT_EQ (panel->unitTree[c.key].toString(), c.stored.toString()) << c.key;

        // The three CC cases spoil the step value, the minimum and the maximum, and all of these
        // feed the label, so whichever is bad the text must still be a controller number from 0 to
        // 127.
        if (c.kind == 2)
        {
            auto& step = static_cast<NqMARLOv3_CenterCcSeqPanel&> (*panel).getStep (0);
            const int shown = step.stepLabel.getText().getIntValue();
            EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (shown, 127)) << c.key << ": " << step.stepLabel.getText();
        }
    }
}

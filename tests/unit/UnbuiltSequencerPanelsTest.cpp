// The parameter, CC and octave/transpose sequencer panels: built only here and in the gallery, on
// the processor's own trees, as a centre area would build them.
#include "core/UnitIdentifiers.h"
#include "state/StateTreePaths.h"
#include "gui/unbuilt/BottomWndwButton.h"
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
constexpr int parameterKind = 1;

int propertyCount (const juce::ValueTree& tree)
{
    return tree.getNumProperties();
}

// The processor builds live trees for the first pitch unit only: the other units' trees are made
// aside, as a later edition's processor would hold them, so the saved state never changes.
juce::ValueTree unitTreeOf (NqMarlov3AudioProcessor& processor, int kind, int unit)
{
    const auto live = state::liveUnitTree (processor.paramTree, kind, unit);
    return live.isValid() ? live : juce::ValueTree (units::unitId (kind, unit));
}

juce::ValueTree modulatorTreeOf (NqMarlov3AudioProcessor& processor, int kind, int unit)
{
    const auto live = state::liveModulationTree (processor.paramTree, kind, unit);
    return live.isValid() ? live : juce::ValueTree (units::modulationTreeId (kind, unit));
}

// A processor and one parameter panel built on its trees, attached and coloured.
struct ParamPanelOnProcessor
{
    explicit ParamPanelOnProcessor (int unit = 0)
        : unitTree (unitTreeOf (processor, parameterKind, unit)),
          guiPropertiesBefore (propertyCount (processor.mainTree)),
          panel (unit, unitTree, modulatorTreeOf (processor, parameterKind, unit), &processor.lfoData, processor.mainTree)
    {
        panel.attachHostParameters (processor.valueTreeState);
        panel.colourIndex = 0;
        panel.refreshColours();
        panel.setBounds (0, 0, 1100, 420);
    }

    void set (const juce::String& key, const juce::var& value) { state::setTreeProperty (unitTree, "p2m21_" + key, value); }
    juce::var get (const juce::String& key) const { return unitTree["p2m21_" + key]; }

    NqMarlov3AudioProcessor processor;
    juce::ValueTree unitTree;
    const int guiPropertiesBefore;
    NqMARLOv3_CenterParamSeqPanel panel;
};

// Any class of the SEQ1 panel family.
template <typename... Classes>
bool isOneOf (juce::Component& c)
{
    return ((dynamic_cast<Classes*> (&c) != nullptr) || ...);
}

bool isSeq1FamilyPart (juce::Component& c)
{
    return isOneOf<NqMARLOv3_SEQ1Panel, NqMARLOv3_LockPanel, SEQ1PanelContent, NqMARLOv3_SEQ1CtrlPanel,
                   SEQ1CtrlPanel_ClockPanel, SEQ1CtrlPanel_Reset, SEQ1CtrlPanel_BottomMain, DirButton, BottomWndwButton,
                   SEQ1CtrlPanel_SetAll, SEQ1CtrlPanel_RndPanel, SEQ1CtrlPanel_DiceUnit, SEQ1StepLedPanel,
                   SEQ1StepNumBoxPanel, SEQ1StepVgpPanel, SEQ1StepButtonPanel, SEQ1StepOctPanel, SEQ1StepKnobPanel,
                   SEQ1NumBoxUnit, SEQ1ButtonUnit, SEQ1OctUnit, OctButton, SEQ1KnobUnit> (c);
}

bool allInside (juce::Component& parent, juce::String& failure)
{
    for (auto* child : parent.getChildren())
    {
        // Drawables carry an antialiasing margin and paint clipped to the panel anyway.
        if (! child->isVisible() || dynamic_cast<juce::Drawable*> (child) != nullptr)
            continue;

        const auto b = child->getBounds();

        if (b.getWidth() < 0 || b.getHeight() < 0 || ! parent.getLocalBounds().contains (b))
        {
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
    ParamPanelOnProcessor fixture;
    NqMARLOv3_CenterParamSeqPanel& panel = fixture.panel;
};

TEST_F (UnbuiltParamPanel, ConstructionAddsNoKeyToTheGuiStateTree)
{
    EXPECT_EQ (propertyCount (fixture.processor.mainTree), fixture.guiPropertiesBefore);
}

TEST_F (UnbuiltParamPanel, ControlsShowTheStoredValuesOfTheirKeys)
{
    fixture.set ("sval3", 0.4);
    fixture.set ("emenu3", 1);
    fixture.set ("prob3", 50.0);
    fixture.set ("spwr3", 0);
    fixture.set ("slk3", 1);
    fixture.set ("tar2", 1);
    fixture.set ("strt", 5.0);
    fixture.set ("size", 8.0);
    pumpMessages (50);

    auto& step = panel.getStep (2);
    EXPECT_EQ (step.targetMenu.getSelectedId(), 2) << "the index 1 is the second item, Direction";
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
    auto& step = panel.getStep (31);
    step.targetMenu.setSelectedId (13, juce::sendNotificationSync);
    step.valueKnob.valueSlider.setValue (1.0);
    step.probabilityBox.setValue (25.0);
    step.onOffButton.setToggleState (false, juce::sendNotification);
    panel.ctrlPanel1.targetPanel.targetButtons[3].setToggleState (true, juce::sendNotification);

    EXPECT_EQ ((int) fixture.get ("emenu32"), 12) << "stored as the item index";
    EXPECT_DOUBLE_EQ ((double) fixture.get ("sval32"), 1.0);
    EXPECT_DOUBLE_EQ ((double) fixture.get ("prob32"), 25.0);
    EXPECT_FALSE ((bool) fixture.get ("spwr32"));
    EXPECT_TRUE ((bool) fixture.get ("tar4"));
}

TEST_F (UnbuiltParamPanel, TargetsOutsideTheMenuOrNotNumbersShowAnItemAndWriteNothing)
{
    struct Case { juce::var stored; int shownId; };
    const Case cases[] = { { 99, 24 }, { -5, 1 }, { "abc", 1 }, { 13.7, 14 } };

    for (const auto& c : cases)
    {
        fixture.set ("emenu5", c.stored);
        pumpMessages (20);
        EXPECT_EQ (panel.getStep (4).targetMenu.getSelectedId(), c.shownId) << c.stored.toString();
        EXPECT_EQ (fixture.get ("emenu5").toString(), c.stored.toString()) << "shown, not rewritten";
    }
}

// Each sequencer kind's panel, built on the processor's trees as the centre area would.
std::unique_ptr<CenterSeqPanelFrame> makeSequencerPanel (NqMarlov3AudioProcessor& processor, int kind)
{
    auto units = unitTreeOf (processor, kind, 0);
    auto modulators = modulatorTreeOf (processor, kind, 0);
    std::unique_ptr<CenterSeqPanelFrame> panel;

    if (kind == 1) panel = std::make_unique<NqMARLOv3_CenterParamSeqPanel> (0, units, modulators, &processor.lfoData, processor.mainTree);
    if (kind == 2) panel = std::make_unique<NqMARLOv3_CenterCcSeqPanel> (0, units, modulators, &processor.lfoData, processor.mainTree);
    if (kind == 3) panel = std::make_unique<NqMARLOv3_CenterOctTpSeqPanel> (0, units, modulators, &processor.lfoData, processor.mainTree);

    panel->attachHostParameters (processor.valueTreeState);
    panel->refreshColours();
    return panel;
}

class UnbuiltSequencerKinds : public GuiTest
{
protected:
    NqMarlov3AudioProcessor processor;
};

TEST_F (UnbuiltSequencerKinds, ChildrenStayInsideTheirParentsAtEverySize)
{
    const juce::Rectangle<int> sizes[] = { { 1100, 420 }, { 550, 210 }, { 2200, 840 }, { 333, 97 }, { 11, 5 }, { 0, 0 } };

    for (const int kind : { 1, 2, 3 })
    {
        auto panel = makeSequencerPanel (processor, kind);

        for (const bool minimised : { false, true })
        {
            panel->minimiseButton.setToggleState (minimised, juce::sendNotificationSync);
            pumpMessages (20);

            for (const auto& size : sizes)
            {
                panel->setSize (size.getWidth(), size.getHeight());
                const auto where = "kind " + juce::String (kind) + " " + size.toString() + " ";
                juce::String failure;
                EXPECT_TRUE (allInside (*panel, failure)) << where << failure;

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
            pumpMessages (20);
            const auto where = "kind " + juce::String (kind) + (c.secondPage ? " page 2" : " page 1")
                               + (c.powered ? " on" : " off") + (c.minimised ? " minimised" : "");

            for (int i = 0; i < 32; ++i)
            {
                const bool onShownPage = (i >= 16) == c.secondPage;
                EXPECT_EQ (panel->getStepComponent (i).isVisible(), onShownPage && ! c.minimised) << where << " step " << i + 1;
                EXPECT_EQ (panel->getStepComponent (i).isEnabled(), onShownPage && c.powered) << where << " step " << i + 1;
            }

            for (juce::Component* part : std::initializer_list<juce::Component*> { &panel->stepLed, &panel->controlTabs,
                                                                                    &panel->snapSelector, &panel->modulatorArea })
                EXPECT_EQ (part->isVisible(), ! c.minimised) << where;

            EXPECT_EQ (panel->snapSelector.isEnabled(), c.powered) << where;
            EXPECT_EQ (panel->controlPageToggle.isVisible(), ! c.minimised) << where;
        }
    }
}

TEST_F (UnbuiltSequencerKinds, CcStepsShowTheControllerValueOnceTheRangeIsPushed)
{
    // A step's own range is 0..1 until a panel pushes one (checked on a step of its own: in a panel
    // the push may come before a slow machine has run the label's update).
    CenterCcSeq_StepUnit alone;
    alone.valueKnob.valueSlider.setValue (0.5);
    EXPECT_TRUE (pumpUntil ([&] { return alone.stepLabel.getText() == "1"; })) << alone.stepLabel.getText();

    auto built = makeSequencerPanel (processor, 2);
    auto& panel = static_cast<NqMARLOv3_CenterCcSeqPanel&> (*built);
    auto& step = panel.getStep (0);
    step.valueKnob.valueSlider.setValue (0.5);

    ASSERT_TRUE (pumpUntil ([&] { return step.stepLabel.getText() == "64"; })) << "the stored range 0..127, 50 ms later";

    panel.ctrlPanel1.minimumBox.setValue (100.0);
    panel.ctrlPanel1.maximumBox.setValue (20.0);
    step.valueKnob.valueSlider.setValue (0.25);
    EXPECT_TRUE (pumpUntil ([&] { return step.stepLabel.getText() == "80"; })) << step.stepLabel.getText();
    EXPECT_DOUBLE_EQ ((double) panel.unitTree["p3m31_omin"], 100.0);
    EXPECT_DOUBLE_EQ ((double) panel.unitTree["p3m31_omax"], 20.0);
}

TEST_F (UnbuiltSequencerKinds, OctaveTransposeStepsBindTransposeAndOctave)
{
    auto built = makeSequencerPanel (processor, 3);
    auto& panel = static_cast<NqMARLOv3_CenterOctTpSeqPanel&> (*built);
    auto& step = panel.getStep (3);
    EXPECT_EQ ((int) panel.unitTree["p4m41_soct4"], 2) << "created with the model's default";

    state::setTreeProperty (panel.unitTree, "p4m41_stp4", -2.6);
    EXPECT_TRUE (pumpUntil ([&] { return step.stepLabel.getText() == "-3 st"; })) << step.stepLabel.getText();

    state::setTreeProperty (panel.unitTree, "p4m41_stp4", 40.0);
    pumpMessages (30);
    EXPECT_DOUBLE_EQ (step.valueKnob.valueSlider.getValue(), 12.0) << "shown held to the range";
    EXPECT_DOUBLE_EQ ((double) panel.unitTree["p4m41_stp4"], 40.0) << "and not written back";
}

TEST_F (UnbuiltParamPanel, TheControlPageToggleSelectsTheTab)
{
    EXPECT_EQ (panel.controlTabs.getCurrentTabIndex(), 0);
    panel.controlPageToggle.setToggleState (true, juce::sendNotificationSync);
    pumpMessages (20);
    EXPECT_EQ (panel.controlTabs.getCurrentTabIndex(), 1);
    panel.controlPageToggle.setToggleState (false, juce::sendNotificationSync);
    pumpMessages (20);
    EXPECT_EQ (panel.controlTabs.getCurrentTabIndex(), 0);
}

TEST_F (UnbuiltParamPanel, StepSlotsAcceptOnlyTheirOwnUnitsModulators)
{
    auto& slot = panel.getStep (0).valueKnob.slots[0];
    EXPECT_FALSE (slot.isInterestedInDragSource ({ "m21MOD1", nullptr, {} })) << "no power parameter: built switched off";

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
    NqMARLOv3_CenterParamSeqPanel panel (7, {}, {}, nullptr, {});
    panel.setBounds (0, 0, 600, 240);
    EXPECT_EQ (panel.identity.unitIndex, 3) << "a wrong unit index is held to the kind's units";
    EXPECT_EQ (panel.identity.prefix, "p2m24_");
    EXPECT_EQ (panel.createPresetXml ("x"), nullptr);
    panel.pageToggle.setToggleState (true, juce::sendNotificationSync);
    pumpMessages (20);
    EXPECT_TRUE (panel.getStep (20).isVisible());
}

TEST (UnbuiltParamPanelAlone, BuiltAndDestroyedManyTimes)
{
    NqMarlov3AudioProcessor processor;

    for (int i = 0; i < 8; ++i)
    {
        NqMARLOv3_CenterParamSeqPanel panel (i % 4, unitTreeOf (processor, parameterKind, i % 4),
                                             modulatorTreeOf (processor, parameterKind, i % 4),
                                             &processor.lfoData, processor.mainTree);
        panel.attachHostParameters (processor.valueTreeState);
        panel.setBounds (0, 0, 900, 300);
        pumpMessages (5);
    }
}

TEST_F (UnbuiltParamPanel, ValueLabelsFollowTheTargetAfterTheMessageLoopRuns)
{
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
        step.targetMenu.setSelectedId (c.targetId, juce::sendNotificationSync);
        step.valueKnob.valueSlider.setValue (c.attempted, juce::sendNotificationSync);
        EXPECT_NEAR (step.valueKnob.valueSlider.getValue(), c.snapped, 1.0e-9) << c.targetId;
        pumpMessages (20);

        if (c.text != nullptr)
            EXPECT_EQ (step.stepLabel.getText(), c.text) << c.targetId;
        else
            EXPECT_FALSE (step.stepLabel.getText().isEmpty()) << c.targetId;
    }

    step.targetMenu.setSelectedId (12, juce::sendNotificationSync);
    step.valueKnob.valueSlider.setValue (0.0, juce::sendNotificationSync);
    pumpMessages (20);
    step.valueKnob.valueSlider.setValue (1.0, juce::sendNotificationSync);
    EXPECT_EQ (step.stepLabel.getText(), "OFF") << "not rewritten before the message loop runs";
    pumpMessages (20);
    EXPECT_EQ (step.stepLabel.getText(), "ON");
}

TEST (UnbuiltStepTexts, ControllerAndSemitoneTextsStayInRange)
{
    struct CcCase { double minimum, maximum, v; int expected; };
    const CcCase ccCases[] = { { 0, 1, 0.49, 0 }, { 0, 1, 0.5, 1 }, { 0, 127, 0.5, 64 }, { 127, 0, 0.25, 95 },
                               { 100, 20, 0.25, 80 }, { -50, 300, 1.0, 127 }, { -50, 300, 0.0, 0 } };

    for (const auto& c : ccCases)
        EXPECT_EQ (CenterCcSeq_StepUnit::controllerValue (c.minimum, c.maximum, c.v), c.expected)
            << c.minimum << ".." << c.maximum << " at " << c.v;

    struct SemitoneCase { double value; const char* expected; };
    const SemitoneCase semitoneCases[] = { { 0.0, "0 st" }, { 5.0, "+5 st" }, { -3.0, "-3 st" }, { 2.6, "+2 st" },
                                           { -2.6, "-3 st" }, { 0.5, "+0 st" } };

    for (const auto& c : semitoneCases)
        EXPECT_EQ (CenterOctTpSeq_StepUnit::semitoneText (c.value), c.expected) << c.value;
}

TEST (UnbuiltStepTexts, TransposeKnobSnapsToTheCentreInsideItsWindow)
{
    CenterOctTpSeq_StepUnit step;
    auto& slider = step.valueKnob.valueSlider;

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
    NoSettingsFile noSettings;
    NqMarlov3AudioProcessor processor;

    std::function<int (juce::Component&)> countUnbuilt = [&] (juce::Component& c)
    {
        int found = dynamic_cast<CenterUnbuiltUnitPanel*> (&c) != nullptr || dynamic_cast<CenterCcRack_StepUnit*> (&c) != nullptr || dynamic_cast<OtherKindStepUnit*> (&c) != nullptr
                    || dynamic_cast<CenterSeqCtrlPanelBase*> (&c) != nullptr;
        found += dynamic_cast<ChordModePanelBase*> (&c) != nullptr || dynamic_cast<SEQ1ChordModeEditPanel*> (&c) != nullptr;
        found += isSeq1FamilyPart (c);

        for (auto* child : c.getChildren())
            found += countUnbuilt (*child);

        return found;
    };

    auto openAndClose = [&]
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
        editor->setVisible (true);
        pumpMessages (700);
        EXPECT_EQ (countUnbuilt (*editor), 0);
        processor.editorBeingDeleted (editor.get());
        editor.reset();
        pumpMessages (50);

        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        return chunk;
    };

    const auto first = openAndClose();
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
        state::setTreeProperty (panel.unitTree, "p5m52_kmin3", c.minimum);
        state::setTreeProperty (panel.unitTree, "p5m52_kmax3", c.maximum);
        state::setTreeProperty (panel.unitTree, "p5m52_kval3", c.v);
        EXPECT_TRUE (pumpUntil ([&] { return slot.valueLabel.getText() == c.text; }))
            << c.minimum << ".." << c.maximum << " at " << c.v << ": " << slot.valueLabel.getText();
    }
}

TEST_F (UnbuiltCcRack, SwitchingASlotOffDisablesAllButItsChannel)
{
    auto& slot = panel.getSlot (0);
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
        pumpMessages (20);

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

        EXPECT_EQ (panel.getSlot (0).isVisible(), ! minimised);
        EXPECT_EQ (panel.snapSelector.isVisible(), ! minimised);
        EXPECT_EQ (panel.modulatorArea.isVisible(), ! minimised);
    }
}

TEST (UnbuiltCcRackAlone, ASlotOutsideAPanelKeepsItsColourAndAWrongIndexIsHeld)
{
    CenterCcRack_StepUnit slot;
    const auto before = slot.knob.valueSlider.findColour (juce::Slider::thumbColourId);
    slot.setColourIndex (1);
    EXPECT_EQ (slot.knob.valueSlider.findColour (juce::Slider::thumbColourId), before);

    NqMARLOv3_CenterCcRackPanel panel (5, {}, {}, nullptr, {});
    EXPECT_EQ (panel.identity.prefix, "p5m52_");
    EXPECT_EQ (panel.identity.unitNumber, 15);
}

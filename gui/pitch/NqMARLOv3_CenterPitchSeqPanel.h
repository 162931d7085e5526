#pragma once

#include "gui/foundation/SharedIntResource.h"
#include "gui/modulation/SeqUnitModPanelMain.h"
#include "gui/pitch/CenterPitchSeq_CtrlPanel1.h"
#include "gui/pitch/CenterPitchSeq_CtrlPanel2.h"
#include "gui/pitch/CenterPitchSeq_PageUnit.h"
#include "gui/pitch/NqCenterUnitPanelBase.h"
#include "gui/pitch/SnapButton.h"
#include "gui/styles/SelectorToggleButtonStyles.h"
#include "gui/styles/StepPageButtonStyles.h"

#include <array>

class Marlov3GlobalData;
class ScaleData;
class ChordData;
class CtrPtchSqData;
class LfoData;

// The editor of one pitch unit in the centre area: two pages of sixteen steps with the page
// button, the control panels, the snapshot column and the modulator area, all bound to the unit's
// tree and host parameters. The power switch enables or disables everything but itself.
class NqMARLOv3_CenterPitchSeqPanel : public NqCenterUnitPanelBase
{
public:
    NqMARLOv3_CenterPitchSeqPanel (int unitIndex, juce::ValueTree guiState, juce::ValueTree modulatorTree,
                                   juce::Colour unitColour, Marlov3GlobalData* global, ScaleData* scale,
                                   ChordData* chord, CtrPtchSqData* pitch, LfoData* lfo);
    ~NqMARLOv3_CenterPitchSeqPanel() override;

    // Binds the pages, control panel 1, the page button and the V/G/P button to the unit's tree.
    void attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix);

    void initialiseUnit() override;
    void attachHostParameters (juce::AudioProcessorValueTreeState& state) override;
    void refreshNoteNames() override;
    void setUnitEnabled (bool enabled) override;
    void rebuildBackground() override;
    void refreshColours() override;

    // The unit's relative pitch mode: the state of control panel 1's toggle.
    bool isRelativeModeOn() const;
    void applyRelativeModeToSteps();
    void updatePageVisibility();

    CenterPitchSeq_PageUnit& getPage (int page) noexcept { return page != 0 ? page2 : page1; }
    // Step 0..31 of the unit.
    CenterPitchSeq_StepUnit& getStep (int step) noexcept;
    const juce::Path& getSnapshotDivider() const noexcept { return snapshotDivider; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void valueChanged (juce::Value& value) override;

private:
    juce::SharedResourcePointer<NqCLAF_PageButton2> pageStyle;
    juce::SharedResourcePointer<NqCLAF_DirButton> vgpStyle;
    juce::SharedResourcePointer<NqCLAF_CtrlPageButton> tabStyle;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    bool laidOut = false;

public:
    CenterPitchSeq_CtrlPanel1 ctrlPanel1;
    CenterPitchSeq_CtrlPanel2 ctrlPanel2;
    juce::TabbedComponent pageContainer { juce::TabbedButtonBar::TabsAtTop };
    CenterPitchSeq_PageUnit page1, page2;
    juce::TextButton pageButton, vgpButton1 { "V/G/P" }, vgpButton2 { "V/G/P" };
    SnapButton snapSelector;
    SeqUnitModPanelMain modulatorArea;

private:
    juce::Path snapshotDivider;

public:
    juce::TextButton tabToggle { "R" };

private:
    juce::Path controlPanelDivider;
    std::array<juce::DrawablePath, 5> backgroundShapes;
    juce::DrawableComposite backgroundComposite;
    juce::ValueTree guiState, modulatorTree;
    ScaleData* const scaleData;
    const std::array<juce::String, 12> noteNames { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

    juce::String unitKey (const juce::String& field) const;
    void setUpPageStyleButton (juce::TextButton& button);
    void setUpTabToggle();
    void storeTabState();
    void showVgpMode();
    void showControlPanels();
    void layoutButtonRow();
    void layoutSideColumn();
};

#pragma once

#include "gui/foundation/NqCLAF_Base.h"
#include "gui/pitch/SnapButton.h"
#include "gui/styles/StepPageButtonStyles.h"
#include "gui/unbuilt/NqMARLOv3_LockPanel.h"
#include "gui/unbuilt/NqMARLOv3_SEQ1CtrlPanel.h"
#include "gui/unbuilt/SEQ1PanelContent.h"

// The full-width SEQ1 sequencer editor: its control panel at the left, a snapshot column, and the
// 32 steps on two pages that the page button below them switches. The lock panel is part of it
// but placed nowhere.
class NqMARLOv3_SEQ1Panel : public NqGuiBase
{
public:
    explicit NqMARLOv3_SEQ1Panel (juce::ValueTree guiState = {});
    ~NqMARLOv3_SEQ1Panel() override;

    void attachHostParameters (juce::AudioProcessorValueTreeState& state);

    // Enables the pages, the page button, the lock panel and the snapshot selector with the power.
    void applyPowerState();
    bool isRelativeMode() const;
    // All 32 knob units, the hidden page's included.
    void applyRelativeMode();
    void applyPageTab();
    // The control panel's snapshot, held within 0..7.
    void readSnapshotIndex();
    void rebuildSeparators();

    int getSnapshotIndex() const noexcept { return snapshotIndex; }

    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_Base> baseStyle;
    juce::SharedResourcePointer<NqCLAF_PageButton2> pageButtonStyle;

public:
    juce::TabbedComponent pages { juce::TabbedButtonBar::TabsAtTop };
    SEQ1PanelContent page1 { 0 };
    SEQ1PanelContent page2 { seq1::stepsPerPage };
    NqMARLOv3_SEQ1CtrlPanel controlPanel;
    juce::TextButton pageButton;
    NqMARLOv3_LockPanel lockPanel;
    SnapButton snapshotColumn;
    juce::Path separatorPath;
    juce::DrawablePath separators;

private:
    int snapshotIndex = 0;
};

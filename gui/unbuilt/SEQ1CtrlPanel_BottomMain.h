#pragma once

#include "gui/foundation/NqCLAF_Base.h"
#include "gui/foundation/NqGuiBase.h"
#include "gui/pitch/SnapButton.h"
#include "gui/unbuilt/SEQ1CtrlPanel_RndPanel.h"
#include "gui/unbuilt/SEQ1CtrlPanel_SetAll.h"

// The bottom area of the SEQ1 control panel: two tabs without a tab bar, "Randomize panel" and
// "SetAll panel", switched by the toggle at the right, which stores the tab in "sq1_btmtab". It
// also holds the unit's snapshot selector, which carries the current snapshot but is not shown.
class SEQ1CtrlPanel_BottomMain : public NqGuiBase
{
public:
    // Shows the stored tab: 1 the second, anything else the first.
    explicit SEQ1CtrlPanel_BottomMain (juce::ValueTree guiState = {});
    ~SEQ1CtrlPanel_BottomMain() override;

    void tabButtonClicked();
    void refreshSetAllTarget();

    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_Base> baseStyle;

public:
    juce::TabbedComponent tabs { juce::TabbedButtonBar::TabsAtTop };
    juce::TextButton tabToggle;
    SnapButton snapshotSelector;
    SEQ1CtrlPanel_RndPanel randomise;
    SEQ1CtrlPanel_SetAll setAll;

private:
    juce::ValueTree tree;
};

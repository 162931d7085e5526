#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/styles/ComboBoxStyles.h"
#include "gui/styles/DiceLockButtonStyle.h"
#include "gui/styles/NumberBoxStyles.h"
#include "gui/unbuilt/SEQ1CtrlPanel_DiceUnit.h"
#include "gui/unbuilt/SEQ1Keys.h"

#include <array>

// The SEQ1 randomise section: the all-targets button and the seven target dice units, each in a
// column of one width, centred.
class SEQ1CtrlPanel_RndPanel : public NqGuiBase
{
public:
    // Dice unit k (1..7) gets target index k, range key "sq1_rndrng" + k and the tree.
    explicit SEQ1CtrlPanel_RndPanel (juce::ValueTree guiState = {});
    ~SEQ1CtrlPanel_RndPanel() override;

    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_Seq1NumbBox> boxStyle;
    juce::SharedResourcePointer<NqCLAF_FlatMenu> menuStyle;
    juce::SharedResourcePointer<NqCLAF_DiceLockButton> diceStyle;

public:
    std::array<SEQ1CtrlPanel_DiceUnit, seq1::numLockRows> diceUnits;
    juce::TextButton allTargets { "All" };

private:
    juce::ValueTree tree;
};

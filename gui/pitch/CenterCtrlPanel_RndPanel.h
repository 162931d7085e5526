#pragma once

#include "gui/pitch/CenterCtrlPanel_DiceUnit.h"
#include "gui/pitch/SetAllTargets.h"
#include "gui/styles/ComboBoxStyles.h"
#include "gui/styles/NumberBoxStyles.h"

#include <array>

// The randomise section of a unit's lower control block: seven dice units ("N" .. "OO") and the
// "All" dice, which randomises (left click) or initialises (right click) every unlocked field.
class CenterCtrlPanel_RndPanel : public juce::Component
{
public:
    CenterCtrlPanel_RndPanel (int unitKind, int unitIndex, juce::ValueTree guiState);
    ~CenterCtrlPanel_RndPanel() override;

    // Colours at the index; the range knobs get their "n%" texts and their popup in the editor.
    void setColourIndex (int colourIndex);

    void paint (juce::Graphics& g) override;
    void resized() override;

    std::array<CenterCtrlPanel_DiceUnit, setall::numDiceUnits> diceUnits;
    RndButton allDice { "dice" };

private:
    juce::SharedResourcePointer<NqCLAF_Seq1NumbBox> numberBoxStyle;
    juce::SharedResourcePointer<NqCLAF_FlatMenu> menuStyle;
    juce::SharedResourcePointer<NqCLAF_DiceLockButton> diceStyle;
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::ValueTree tree;
    // Before the background, which is made from it.
    int colourIndex = 0;
    juce::Colour background;
    const int unitKind, unitIndex;

    void setUpAllDice();
    void rollAllDice();
};

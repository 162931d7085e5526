#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/foundation/RndButton.h"
#include "gui/styles/DiceLockButtonStyle.h"
#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/SliderStyles.h"

// One randomise target of the SEQ1 panel: a lock, a dice and a range knob. The lock and the range
// are stored in the GUI-state tree (the range 50 ms after the mouse is released); the dice does
// nothing. Without a valid tree both change only the controls.
class SEQ1CtrlPanel_DiceUnit : public NqGuiBase
{
public:
    static constexpr int rangeTimer = 0;
    static constexpr int rangeDelayMs = 50;

    SEQ1CtrlPanel_DiceUnit();
    ~SEQ1CtrlPanel_DiceUnit() override;

    // Target index k, its name and range key, and the tree; shows the stored lock and range.
    void setTarget (int index, const juce::String& name, const juce::Identifier& rangeKey, juce::ValueTree tree);
    void lockChanged();

    void timerCallback (int timerId) override;
    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_RndRngSlider> rangeStyle;
    juce::SharedResourcePointer<NqCLAF_DiceLockButton> diceStyle;
    juce::SharedResourcePointer<NqCLAF_SEQ1SvgButton> lockStyle;

public:
    juce::TextButton lock;
    RndButton dice;
    juce::Slider rangeKnob;

private:
    int targetIndex = 0;
    juce::String targetName;
    juce::Identifier rangeKey;
    juce::ValueTree tree;

    void setUpDice();
    void setUpRangeKnob();
    void setUpLock();
    void showLockState();
};

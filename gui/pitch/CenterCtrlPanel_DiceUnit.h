#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/RndButton.h"
#include "gui/styles/DiceLockButtonStyle.h"
#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/SliderStyles.h"

// The look every dice button shares: the "dice" icon of its style with the label in "labeltext",
// lit in 0xffc0c0c0 while pressed, on the panel background.
void setUpDiceButton (juce::TextButton& dice, juce::LookAndFeel& style, const juce::String& tooltip);
void applyDiceButtonColours (juce::TextButton& dice, const GuiPalette& palette, int colourIndex);

// One step field's dice: a left click randomises the field over the unit's start/size window, a
// right click initialises it from the stored set-all value; a lock that keeps the field out of
// every dice, and a range knob (not for slur and on/off) that reaches the GUI state tree 50 ms
// after the mouse is released.
class CenterCtrlPanel_DiceUnit : public juce::Component,
                                 public juce::MultiTimer
{
public:
    static constexpr int rangeTimer = 0;
    static constexpr int rangeDelayMs = 50;

    CenterCtrlPanel_DiceUnit();
    ~CenterCtrlPanel_DiceUnit() override;

    void attachToState (const juce::String& label, const juce::String& rangeKey, int unitKind, int unitIndex,
                        int targetNumber, juce::ValueTree tree);
    void setColourIndex (int colourIndex);
    // The lock's click: enables the dice, shows the range knob and stores the lock.
    void lockChanged();
    void timerCallback (int timerId) override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    RndButton dice { "dice" };
    juce::TextButton lock { "lock" };
    juce::Slider rangeKnob;

private:
    juce::SharedResourcePointer<NqCLAF_RndRngSlider> rangeStyle;
    juce::SharedResourcePointer<NqCLAF_DiceLockButton> diceStyle;
    juce::SharedResourcePointer<NqCLAF_SEQ1SvgButton> lockStyle;
    juce::SharedResourcePointer<GuiPalette> palette;
    int unitKind = 0, unitIndex = 0, targetNumber = 1;
    juce::String label;
    // Before the background, which is made from it.
    int colourIndex = 0;
    juce::Colour background;
    juce::Identifier rangeKey { "none" };
    juce::ValueTree tree;

    bool hasRange() const;
    void showLockState();
    void applyUnitColours();
    void rollDice();
};

#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/MappableButton.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/pitch/CenterDirButton.h"
#include "gui/pitch/CenterPanel_Reset.h"
#include "gui/pitch/CenterPitchSeq_ClockPanel.h"
#include "gui/pitch/ChPanel.h"
#include "gui/pitch/KeyboardMenu2.h"
#include "gui/pitch/SEQ1CtrlPanel_StrtSizeBox.h"
#include "gui/styles/ComboBoxStyles.h"
#include "gui/styles/FlatModeLockButtonStyles.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/NqPairOfModKnobs.h"

class NqMARLOv3_CenterPitchSeqPanel;

// The upper control block of a pitch unit: every unit setting that is not a step value. The
// relative-mode toggle (its state is the relative pitch mode of the whole unit panel) with the base
// note it shows, the play direction, the clock, the reset count, the output channel, and the loop
// start and size, octave and transpose boxes.
class CenterPitchSeq_CtrlPanel1 : public juce::Component,
                                  private juce::Value::Listener
{
public:
    CenterPitchSeq_CtrlPanel1 (int unitIndex, NqMARLOv3_CenterPitchSeqPanel& owner);
    ~CenterPitchSeq_CtrlPanel1() override;

    void attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_RelModeButton> toggleStyle;
    juce::SharedResourcePointer<NqCLAF_BaseNoteMenu> menuStyle;
    juce::SharedResourcePointer<NqCLAF_Label> labelStyle;
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    const int unitIndex;

public:
    // Set by the owning panel before it places this one: the roomier of the two layouts.
    bool wideSpacing = false;

private:
    juce::Colour background;
    int colourIndex = 0;

public:
    MappableButton relativeModeButton;
    KeyboardMenu2 baseNoteMenu;
    NqPairOfModKnobs baseNoteKnobs { 2 };
    CenterDirButton directionSelector;
    CenterPitchSeq_ClockPanel clockSection;
    CenterPanel_Reset resetBox;
    ChPanel channelPanel;
    SEQ1CtrlPanel_StrtSizeBox startBox, sizeBox, octaveBox, transposeBox;

private:
    NqMARLOv3_CenterPitchSeqPanel& owner;

    void setupRelativeModeButton();
    void setupBaseNoteMenu();
    void valueChanged (juce::Value&) override;
    void applyRelativeMode();
    void layoutTopRow (juce::Rectangle<int>& area);
    void layoutClockRow (juce::Rectangle<int> row);
    void layoutBoxRows (juce::Rectangle<int>& area, int gap);
};

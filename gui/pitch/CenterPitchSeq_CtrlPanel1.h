#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/MappableButton.h"
#include "gui/styles/FlatModeLockButtonStyles.h"

class NqMARLOv3_CenterPitchSeqPanel;

// The upper control block of a pitch unit. For now it holds the relative-mode toggle, whose state
// is the relative pitch mode of the whole unit panel; the clock, direction, reset, channel and
// start/size controls join it later.
class CenterPitchSeq_CtrlPanel1 : public juce::Component,
                                  private juce::Value::Listener
{
public:
    CenterPitchSeq_CtrlPanel1 (int unitIndex, NqMARLOv3_CenterPitchSeqPanel& owner);
    ~CenterPitchSeq_CtrlPanel1() override;

    void attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix);

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Set by the owning panel before it places this one: the roomier of the two layouts.
    bool wideSpacing = false;
    MappableButton relativeModeButton;

private:
    juce::SharedResourcePointer<NqCLAF_RelModeButton> toggleStyle;
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::Colour background;
    int colourIndex = 0;
    NqMARLOv3_CenterPitchSeqPanel& owner;

    void valueChanged (juce::Value&) override;
    void applyRelativeMode();
};

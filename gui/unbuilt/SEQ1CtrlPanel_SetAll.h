#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/pitch/SEQ1ArrowButton.h"
#include "gui/styles/ComboBoxStyles.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/NumberBoxStyles.h"
#include "gui/unbuilt/SEQ1Keys.h"

#include <array>

// The SEQ1 set-all section: a target menu, one value editor per target (the eighth, the relative
// note, stands in for the note in relative mode) and the shift arrows. It only stores the chosen
// value in the GUI-state tree, and only inside an editor; no step changes.
class SEQ1CtrlPanel_SetAll : public NqGuiBase
{
public:
    static constexpr int storeTimer = 0;
    static constexpr int storeDelayMs = 10;

    explicit SEQ1CtrlPanel_SetAll (juce::ValueTree guiState = {});
    ~SEQ1CtrlPanel_SetAll() override;

    // The target the menu names: its index within 0..6, none counting as 0.
    int selectedTarget() const;
    void showTargetEditor();

    void timerCallback (int timerId) override;
    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_Seq1NumbBox> boxStyle;
    juce::SharedResourcePointer<NqCLAF_FlatMenu> menuStyle;
    juce::SharedResourcePointer<NqCLAF_SEQ1Label> labelStyle;

public:
    juce::Label targetCaption, valueCaption;
    juce::ComboBox targetMenu;
    std::array<juce::Slider, seq1::numValueEditors> valueEditors;
    SEQ1ArrowButton shiftButtons;

private:
    juce::ValueTree tree;

    bool inRelativeMode() const;
    void setUpCaption (juce::Label& caption, const juce::String& text);
    void setUpValueEditor (int target);
};

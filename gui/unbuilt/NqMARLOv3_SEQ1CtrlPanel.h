#pragma once

#include "gui/foundation/MappableButton.h"
#include "gui/foundation/NqGuiBase.h"
#include "gui/pitch/ChPanel.h"
#include "gui/pitch/KeyboardMenu2.h"
#include "gui/pitch/SEQ1CtrlPanel_StrtSizeBox.h"
#include "gui/styles/ComboBoxStyles.h"
#include "gui/styles/FlatModeLockButtonStyles.h"
#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/LabelStyles.h"
#include "gui/unbuilt/DirButton.h"
#include "gui/unbuilt/SEQ1CtrlPanel_BottomMain.h"
#include "gui/unbuilt/SEQ1CtrlPanel_ClockPanel.h"
#include "gui/unbuilt/SEQ1CtrlPanel_Reset.h"

#include <array>

// The SEQ1 unit's control panel: power, relative-pitch mode with its base note, direction, clock,
// reset count, output channel, start/size/octave/transpose, and the bottom area with the
// randomise and set-all sections. Power and relative mode also reach the enclosing SEQ1 panel,
// when there is one.
class NqMARLOv3_SEQ1CtrlPanel : public NqGuiBase
{
public:
    static constexpr int numBoxes = 4;

    explicit NqMARLOv3_SEQ1CtrlPanel (juce::ValueTree guiState = {});
    ~NqMARLOv3_SEQ1CtrlPanel() override;

    // The "sq1_" parameters of the panel and its sections; none forms without a parameter.
    void attachHostParameters (juce::AudioProcessorValueTreeState& state);
    void powerClicked();
    void relModeClicked();
    void refreshSeparator();

    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_PowerButton> powerStyle;
    juce::SharedResourcePointer<NqCLAF_RelModeButton> relModeStyle;
    juce::SharedResourcePointer<NqCLAF_BaseNoteMenu> baseNoteStyle;
    juce::SharedResourcePointer<NqCLAF_Label> captionStyle;

public:
    MappableButton powerButton;
    DirButton direction;
    SEQ1CtrlPanel_ClockPanel clock;
    MappableButton relModeButton;
    std::array<SEQ1CtrlPanel_StrtSizeBox, numBoxes> boxes;
    SEQ1CtrlPanel_Reset reset;
    ChPanel channel;
    SEQ1CtrlPanel_BottomMain bottom;
    juce::Label baseNoteCaption;
    KeyboardMenu2 baseNoteMenu;
    NqPairOfModKnobs baseNoteKnobs { 2 };
    juce::Path separatorPath;
    juce::DrawablePath separator;

private:
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> powerAttachment, relModeAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> baseNoteAttachment;

    void setUpPower();
    void setUpRelativeMode();
    void setUpBoxes();
    void showBaseNoteRow (bool shown);
};

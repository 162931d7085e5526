#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/NameTables.h"
#include "gui/pitch/SEQ1ArrowButton.h"
#include "gui/pitch/SetAllTargets.h"
#include "gui/styles/ComboBoxStyles.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/NumberBoxStyles.h"

#include <array>

// The set-all section of a unit's lower control block: a target menu and one value editor per
// target. A value change reaches the unit 10 ms after the last one, written into the target field
// of every unlocked step of the start/size window through the processor's set-all operation; the
// target and the last applied values are kept in the GUI state tree. The step-shift arrows sit at
// its right end (arrowBlockArea).
class CenterCtrlPanel_SetAll : public juce::Component,
                               public juce::MultiTimer
{
public:
    static constexpr int applyTimer = 0;
    static constexpr int applyDelayMs = 10;
    static constexpr int firstShowTimer = 1;
    static constexpr int firstShowDelayMs = 500;

    CenterCtrlPanel_SetAll (int unitKind, int unitIndex, juce::ValueTree guiState);
    ~CenterCtrlPanel_SetAll() override;

    // Stores the selected target and shows its value editor (none for "All"; for "Note" the
    // relative-note editor while the enclosing pitch panel is in relative mode).
    void showTargetEditor();
    // Timer 0: applies the shown target's value to the unit and stores it.
    void applySetAll();

    // The selected menu index held to 0..7.
    int selectedTarget() const;
    juce::Rectangle<int> getArrowBlockArea() const noexcept { return arrowBlockArea; }

    void timerCallback (int timerId) override;
    void parentHierarchyChanged() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::Label targetLabel, valueLabel;
    juce::ComboBox targetMenu;
    std::array<juce::Slider, setall::numValueEditors> valueEditors;
    SEQ1ArrowButton arrows;

private:
    juce::SharedResourcePointer<NqCLAF_Seq1NumbBox> valueStyle;
    juce::SharedResourcePointer<NqCLAF_FlatMenu> menuStyle;
    juce::SharedResourcePointer<NqCLAF_SEQ1Label> labelStyle;
    juce::SharedResourcePointer<NameTables> nameTables;
    juce::SharedResourcePointer<GuiPalette> palette;
    const int unitKind, unitIndex;
    // Before the background, which is made from it.
    int colourIndex = 0;
    juce::Colour background;
    const juce::Identifier targetKey;
    juce::ValueTree tree;
    juce::Rectangle<int> arrowBlockArea;

    void setUpLabel (juce::Label& label, const juce::String& text);
    void setUpTargetMenu();
    void setUpValueEditor (int editor);
    bool isRelativeModeOn() const;
};

#pragma once

#include "gui/foundation/DraggableButton.h"
#include "gui/foundation/GuiPalette.h"
#include "gui/pitch/CenterOctButton.h"
#include "gui/pitch/CenterPanelNumBoxUnit.h"
#include "gui/styles/FlatKnobStyles.h"
#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/NqModulatableKnob.h"
#include "gui/styles/NqPairOfModKnobs.h"
#include "gui/styles/SliderStyles.h"
#include "gui/styles/StepPageButtonStyles.h"

#include <array>

// One step of a pitch unit: the pitch knob (or, in relative mode, the relative-pitch bar), the
// note label with an invisible drag box behind it, lock, octave buttons, velocity, gate and
// probability boxes, slur and on/off, and the modulation slots of seven of them. Every control is
// bound to the step's property in the unit tree and keeps no step data of its own.
class CenterPitchSeq_StepUnit : public juce::Component,
                                public juce::AsyncUpdater,
                                public juce::Value::Listener
{
public:
    static constexpr int numNoteNames = 13;
    using NoteNames = std::array<juce::String, numNoteNames>;

    // "C" .. "B", then "C" again for pitch 12.
    static NoteNames plainNoteNames();

    CenterPitchSeq_StepUnit();
    ~CenterPitchSeq_StepUnit() override;

    // Binds every control to step stepIndex + 1 of the unit (keys keyPrefix + field + step).
    void attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix, int stepIndex);
    void setStepIndex (int index);
    void setRelativeFlag (bool relative);
    // Shows the relative or the absolute pitch controls, as the enclosing pitch panel's relative
    // mode says (the stored flag outside a panel).
    void updateRelativeMode();
    void setNoteNames (const NoteNames& names);
    void refreshNoteLabel();
    void setColourIndex (int index);
    void setVgpMode (bool on);

    int getStepIndex() const noexcept { return stepIndex; }
    bool getRelativeFlag() const noexcept { return relativeFlag; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void handleAsyncUpdate() override;
    void valueChanged (juce::Value&) override;

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
    juce::SharedResourcePointer<NqCLAF_SEQ1SvgButton> lockStyle;
    juce::SharedResourcePointer<NqCLAF_FlatKnob> knobStyle;
    juce::SharedResourcePointer<NqCLAF_CenterSqButton> buttonStyle;
    juce::SharedResourcePointer<NqCLAF_TranspBox> dragBoxStyle;
    int stepIndex = 0;
    bool relativeFlag = false;
    bool vgpFlag = false;
    int colourIndex = 0;
    juce::Colour background;

public:
    NqModulatableKnob pitchKnob, relativeKnob;
    juce::Label noteLabel;
    CenterOctButton octaveSelector;
    NqPairOfModKnobs octaveModulation { 1 };
    juce::TextButton lockButton;
    DraggableButton onOffButton, slurButton;
    CenterPanelNumBoxUnit velocityBox, gateBox, probabilityBox;
    NqPairOfModKnobs onOffModulation { 1 }, slurModulation { 1 };
    juce::Slider pitchDragBox, relativeDragBox;

private:
    NoteNames noteNames;

    void setUpKnob (NqModulatableKnob& knob, const juce::String& name, const juce::String& tooltip);
    void setUpPitchKnob();
    void setUpRelativeKnob();
    void setUpNoteLabel();
    void setUpLockButton();
    void setUpStepButton (DraggableButton& button, const juce::String& text, const juce::String& tooltip);
    void setUpDragBox (juce::Slider& box);
    void showAllRows();
    void placeButtonRow (DraggableButton& button, NqPairOfModKnobs& modulation, int x, int y, int width, int height);
};

#pragma once

#include "gui/foundation/DraggableButton.h"
#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/NameTables.h"
#include "gui/pitch/CenterOctButton.h"
#include "gui/styles/ComboBoxStyles.h"
#include "gui/styles/FlatKnobStyles.h"
#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/NqModulatableKnob.h"
#include "gui/styles/NqPairOfModKnobs.h"
#include "gui/styles/NumberBoxStyles.h"
#include "gui/styles/StepPageButtonStyles.h"
#include "gui/unbuilt/UnbuiltLayout.h"

#include <array>

// The step units of the parameter, CC and octave/transpose sequencers, which no code path of this
// edition builds: a value label, a value knob with its modulation slots, an on/off button, a lock
// and a probability box, in the kind's colour. attachToState binds them to step n of a unit; the
// value label follows the knob a message-loop turn later.
class OtherKindStepUnit : public juce::Component,
                          protected juce::AsyncUpdater,
                          private juce::Value::Listener
{
public:
    struct Look
    {
        int unitColourRole;
        double labelFontSize;
        const char* labelFace;
        const char* knobName;
        const char* knobTooltip;
        double probabilityFontSize;
        bool centreKnob;
        const char* valueKey;
        float valueDefault;
        double valueMinimum, valueMaximum;
    };

    explicit OtherKindStepUnit (const Look& look);
    ~OtherKindStepUnit() override;

    // Binds the step's keys under the unit prefix; step is 1..32.
    virtual void attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix, int step);

    // Rewrites the value label now, or on a later message-loop turn.
    void updateValueText();
    void requestValueText() { triggerAsyncUpdate(); }

    void paint (juce::Graphics& g) override;

    juce::Label stepLabel;
    NqModulatableKnob valueKnob;
    DraggableButton onOffButton;
    juce::TextButton lockButton { "lock" };
    juce::Slider probabilityBox;
    NqPairOfModKnobs probabilityModulation { 1 };
    NqPairOfModKnobs onOffModulation { 1 };
    const std::array<juce::String, 13> noteNames { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B", "C" };

protected:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<NameTables> nameTables;

    virtual juce::String valueText() const { return {}; }

    // The side margin of a step column, at least one pixel.
    int sideMargin() const;
    // The value label and, at the right end of the row narrowed by `inset` on each side, the lock
    // `lockFactor` times the row's height wide.
    void layoutLabelRow (juce::Rectangle<int> row, int inset, float lockFactor);
    // The value knob and, below it, the label row, as the CC and octave/transpose steps have
    // them; returns the label row's height.
    int layoutKnobOverLabel (unbuiltlayout::RowCursor& column);
    // The on/off button and the probability box side by side, each with its modulation slot, in
    // what the column has left below the label row.
    void layoutSwitchRow (unbuiltlayout::RowCursor column, int labelRowHeight);

private:
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
    juce::SharedResourcePointer<NqCLAF_SEQ1SvgButton> lockStyle;
    juce::SharedResourcePointer<NqCLAF_FlatKnob> knobStyle;
    juce::SharedResourcePointer<NqCLAF_CenterSqButton> buttonStyle;
    juce::SharedResourcePointer<NqCLAF_CenterNumbBox> boxStyle;

    void setUpLabel (const Look& look);
    void setUpKnob (const Look& look);
    void setUpButtons (juce::Colour unitColour);
    void setUpProbabilityBox (const Look& look, juce::Colour unitColour);
    void handleAsyncUpdate() override { updateValueText(); }
    void valueChanged (juce::Value&) override { triggerAsyncUpdate(); }

    const Look& unitLook;
};

class CenterParamSeq_StepUnit : public OtherKindStepUnit
{
public:
    CenterParamSeq_StepUnit();
    ~CenterParamSeq_StepUnit() override;

    // Also binds the target menu to "emenu" + step, stored as the item index 0..23.
    void attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix, int step) override;
    // The knob snaps to the interval of the selected target (held to the menu's items).
    void applyTargetInterval();
    int getTargetIndex() const;

    void resized() override;

    static constexpr int numTargets = 24;
    juce::ComboBox targetMenu;

private:
    juce::SharedResourcePointer<NqCLAF_EventMenu> menuStyle;
    juce::Value storedTarget;
    struct TargetListener : juce::Value::Listener
    {
        explicit TargetListener (CenterParamSeq_StepUnit& s) : step (s) {}
        void valueChanged (juce::Value&) override;
        CenterParamSeq_StepUnit& step;
    } targetListener { *this };

    juce::String valueText() const override;
    void showStoredTarget();
    void onTargetChosen();
};

class CenterCcSeq_StepUnit : public OtherKindStepUnit
{
public:
    CenterCcSeq_StepUnit();

    // The controller values the knob's 0 and 1 map to; the label follows asynchronously.
    void setOutputRange (double minimum, double maximum);

    // int((max - min) * v + min + 0.5) held to 0..127.
    static int controllerValue (double minimum, double maximum, double v);

    void resized() override;

private:
    double outputMinimum = 0.0, outputMaximum = 1.0;
    juce::String valueText() const override;
    // A control and, at the row's right end, its square modulation slot.
    void layoutControlRow (juce::Component& control, NqPairOfModKnobs& modulation, int top, int height);
};

class CenterOctTpSeq_StepUnit : public OtherKindStepUnit
{
public:
    CenterOctTpSeq_StepUnit();

    // Also binds the octave selector to "soct" + step.
    void attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix, int step) override;
    void resized() override;

    CenterOctButton octaveSelector;
    NqPairOfModKnobs octaveModulation { 1 };

    // "+" above 0, then the value rounded down, then " st".
    static juce::String semitoneText (double semitones);

private:
    juce::String valueText() const override;
};

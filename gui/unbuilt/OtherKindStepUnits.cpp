/*
 * Builds three kinds of sequencer step on one base, which holds the value knob, its text label,
 * the lock, the on/off switch and the probability box. A Look gives each kind its colours, texts,
 * state key and value range. attachToState binds the widgets to per-step tree properties and then
 * requests an asynchronous update of the label; the text itself comes from the derived class's
 * valueText. The resized methods work downwards with a RowCursor, passing it through shared
 * helpers, so the order of their steps decides the layout.
 */
#include "gui/unbuilt/OtherKindStepUnits.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/pitch/StepValueBoxSetup.h"
#include "gui/pitch/WidgetBindings.h"
#include "state/LockedTreePropertyValue.h"
#include "state/TreeEditLock.h"

namespace
{
// These are role numbers for the palette, looked up with index 0 throughout these units.
constexpr int backgroundRole = 2;
constexpr int textOnRole = 21;
constexpr int textOffRole = 22;
constexpr int buttonOutlineRole = 23;
constexpr int knobOutlineRole = 31;
constexpr int parameterColourRole = 37;
constexpr int ccColourRole = 38;
constexpr int octTpColourRole = 40;

// The parameter and controller kinds keep a 0..1 value under "sval"; the octave and transpose kind
// keeps semitones from -12 to 12 under "stp" and marks its knob as centred.
const OtherKindStepUnit::Look parameterLook { parameterColourRole, 1.0, "SemiBold", "Pitch", "Sets the step value", 0.79, false,
                                              "sval", 0.0f, 0.0, 1.0 };
const OtherKindStepUnit::Look ccLook { ccColourRole, 1.0, "SemiBold", "Val", "Sets the step value", 0.86, false,
                                       "sval", 0.0f, 0.0, 1.0 };
const OtherKindStepUnit::Look octTpLook { octTpColourRole, 1.2, "Medium", "Val", "Sets the step transpose +/-12st", 0.86, true,
                                          "stp", 0.0f, -12.0, 12.0 };

// The knob's snapping interval for each target menu item.
constexpr std::array<double, CenterParamSeq_StepUnit::numTargets> targetIntervals {
    0.0, 0.2, 0.034, 0.034, 0.166666666, 0.041666666, 0.083333333, 0.25, 0.0078125, 0.01, 0.01, 1.0, 1.0, 1.0,
    0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0
};
constexpr double centreSnapWindow = 0.02;

// The order must match targetIntervals, because one menu index reads both: item 7, "S-Oct", uses
// the interval 0.25. Both have 24 entries, and the dashed items fill the menu up to that number.
const juce::StringArray parameterTargets { "None", "Direction", "Start", "Size", "Octave", "TP", "S-Pitch", "S-Oct",
                                           "S-Velo", "S-Gate", "S-Prob", "S-Slur", "S-OnOff", "ReStrt",
                                           "--------", "--------", "--------", "--------", "--------",
                                           "--------", "--------", "--------", "--------", "--------" };
} // namespace

using unbuiltlayout::atLeast;
using unbuiltlayout::place;
using unbuiltlayout::RowCursor;

OtherKindStepUnit::OtherKindStepUnit (const Look& stepLook) : unitLook (stepLook)
{
    const auto unitColour = palette->role (unitLook.unitColourRole, 0);
    setUpLabel (unitLook);
    setUpKnob (unitLook);
    setUpButtons (unitColour);
    setUpProbabilityBox (unitLook, unitColour);
}

OtherKindStepUnit::~OtherKindStepUnit()
{
    // An update still waiting must not reach a unit that is being destroyed, and the listener has
    // to leave the slider's value for the same reason.
    cancelPendingUpdate();
    valueKnob.valueSlider.getValueObject().removeListener (this);

    // The styles are shared objects that can go with their last user, so the widgets drop their
    // pointers to them first.
    for (juce::Component* c : std::initializer_list<juce::Component*> { &stepLabel, &onOffButton, &lockButton, &probabilityBox })
        c->setLookAndFeel (nullptr);

    valueKnob.valueSlider.setLookAndFeel (nullptr);
}

void OtherKindStepUnit::setUpLabel (const Look& look)
{
    addAndMakeVisible (stepLabel);
    stepLabel.setLookAndFeel (&labelStyle.get());
    stepLabel.setJustificationType (juce::Justification::centred);
    stepLabel.setEditable (false, false);
    stepLabel.getProperties().set ("bgcolor", "ff1a1a1a");
    stepLabel.getProperties().set ("fontsize", look.labelFontSize);
    stepLabel.getProperties().set ("fontface", look.labelFace);
    stepLabel.setColour (juce::Label::backgroundColourId, juce::Colour (0xff1a1a1a));
    stepLabel.setColour (juce::Label::textColourId, juce::Colour (0xffcccccc));
    stepLabel.setText ("0", juce::dontSendNotification);
}

void OtherKindStepUnit::setUpKnob (const Look& look)
{
    addAndMakeVisible (valueKnob);
    valueKnob.setKnobColour (palette->role (backgroundRole, 0));
    auto& slider = valueKnob.valueSlider;
    slider.setName (look.knobName);
    slider.setTooltip (look.knobTooltip);
    slider.setLookAndFeel (&knobStyle.get());
    slider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffa0a0a0));
    // The thumb takes its tint from parameterColourRole in all three kinds, not from the role
    // named in the look.
    slider.setColour (juce::Slider::thumbColourId, nq::lightenChannels (palette->role (parameterColourRole, 0), 0.6666667));
    slider.getProperties().set ("iscenter", look.centreKnob);
    valueKnob.setOutlineColour (palette->role (knobOutlineRole, 0));
    valueKnob.setFontSize (1.15);
    valueKnob.modSlotSizeRatio = 0.25f;
    valueKnob.sideSlots = 1;
    valueKnob.applyModSlotStyle();
    slider.setRange (look.valueMinimum, look.valueMaximum, 0.0);
    // Listening to the slider's Value object covers changes that come from the bound state as well
    // as those made by dragging.
    slider.getValueObject().addListener (this);
}

void OtherKindStepUnit::setUpButtons (juce::Colour unitColour)
{
    addAndMakeVisible (onOffButton);
    onOffButton.setLookAndFeel (&buttonStyle.get());
    onOffButton.setTooltip ("Toggles the step on/off");
    onOffButton.setClickingTogglesState (true);
    onOffButton.getProperties().set ("fontsize", 0.9);
    nq::writeColourProperty (onOffButton, "bgcolor", palette->role (backgroundRole, 0));
    nq::writeColourProperty (onOffButton, "outlinecolor", palette->role (buttonOutlineRole, 0));
    onOffButton.setColour (juce::TextButton::buttonOnColourId, unitColour);
    onOffButton.setColour (juce::TextButton::buttonColourId, palette->role (backgroundRole, 0));
    onOffButton.setColour (juce::TextButton::textColourOffId, palette->role (textOffRole, 0));
    onOffButton.setColour (juce::TextButton::textColourOnId, palette->role (textOnRole, 0));

    addAndMakeVisible (lockButton);
    lockButton.setLookAndFeel (&lockStyle.get());
    lockButton.setClickingTogglesState (true);
    lockButton.setTooltip ("Locks the step values, when locked this step will ignore randomize action");
    lockButton.getProperties().set ("outlinecolor", "3f3f3f");
    lockButton.getProperties().set ("reducefactor", 0.05);
    // An alpha of 0xb2 is about 70 percent of the unit colour; the probability bar further down
    // uses 0x33, which is 20 percent.
    nq::writeColourProperty (lockButton, "focuscolor", unitColour.withAlpha ((juce::uint8) 0xb2));
    lockButton.setColour (juce::TextButton::buttonOnColourId, unitColour);
    lockButton.setColour (juce::TextButton::buttonColourId, palette->role (backgroundRole, 0));
    lockButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff606060));
    lockButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff202020));
}

void OtherKindStepUnit::setUpProbabilityBox (const Look& look, juce::Colour unitColour)
{
    addAndMakeVisible (probabilityBox);
    setUpStepValueBox (probabilityBox, boxStyle.get(), *palette, look.probabilityFontSize);
    probabilityBox.setTooltip ("Sets the step trigger probability");
    probabilityBox.getProperties().set ("barflag", true);
    probabilityBox.getProperties().set ("maxval", 100.0);
    probabilityBox.setColour (juce::Slider::backgroundColourId, palette->role (backgroundRole, 0));
    probabilityBox.setColour (juce::Slider::trackColourId, unitColour.withAlpha ((juce::uint8) 0x33));
    probabilityBox.setRange (0.0, 100.0, 1.0);
    probabilityBox.setOpaque (true);
    for (auto* pair : { &onOffModulation, &probabilityModulation })
    {
        addAndMakeVisible (pair);
        pair->setKnobColour (palette->role (backgroundRole, 0));
        pair->setOutlineColour (juce::Colour (0xff3a3a3a));
    }
}

// Property names are the prefix, a short key and the step number, so prefix "a_" and step 5 give
// "a_prob5", "a_spwr5" and "a_slk5". The step is held to 1..32, which makes step 0 share the
// properties of step 1. The defaults are a probability of 100, switched on and unlocked.
void OtherKindStepUnit::attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix, int step)
{
    const auto n = juce::String (juce::jlimit (1, 32, step));
    valueKnob.attachToState (unitTree, keyPrefix + unitLook.valueKey + n, unitLook.valueDefault,
                             { unitLook.valueMinimum, unitLook.valueMaximum });
    bindSliderToProperty (unitTree, keyPrefix + "prob" + n, 100.0f, { 0.0, 100.0, 1.0 }, probabilityBox);
    // The modulation knobs get the same key as the control they belong to, so the two names must
    // change together.
    probabilityModulation.attachToState (unitTree, keyPrefix + "prob" + n);
    bindButtonToProperty (unitTree, keyPrefix + "spwr" + n, true, onOffButton);
    onOffModulation.attachToState (unitTree, keyPrefix + "spwr" + n);
    bindButtonToProperty (unitTree, keyPrefix + "slk" + n, false, lockButton);
    // Asked for explicitly because binding to a value equal to the present one brings no change
    // message, and the label would keep its old text.
    triggerAsyncUpdate();
}

void OtherKindStepUnit::updateValueText()
{
    // The text is written right now, so an update still in the queue would only repeat the work.
    cancelPendingUpdate();
    stepLabel.setText (valueText(), juce::dontSendNotification);
}

void OtherKindStepUnit::paint (juce::Graphics& g)
{
    g.fillAll (palette->role (backgroundRole, 0));
}

int OtherKindStepUnit::sideMargin() const
{
    return atLeast (nq::scaledSize (getWidth(), 0.025f), 1);
}

// Puts the lock at the right end and gives the label the rest. A row 100 wide and 20 high at x 0,
// without inset and with a factor of 1.25, has a lock 25 wide at 75 and a label from 1 to 72,
// which leaves 3 pixels between them.
void OtherKindStepUnit::layoutLabelRow (juce::Rectangle<int> row, int inset, float lockFactor)
{
    row = row.reduced (inset, 0);
    const int lockWidth = juce::jmin (row.getWidth(), nq::scaledSize (row.getHeight(), lockFactor));
    const int lockX = row.getRight() - lockWidth;
    place (lockButton, lockX, row.getY(), lockWidth, row.getHeight());
    place (stepLabel, row.getX() + 1, row.getY(), lockX - 3 - (row.getX() + 1), row.getHeight());
}

// Places the upper part shared by two of the kinds. The cursor comes by reference, so the caller
// goes on below the label, and the label height is returned because layoutSwitchRow derives its
// gap from it.
int OtherKindStepUnit::layoutKnobOverLabel (RowCursor& column)
{
    const int c = sideMargin();
    const int d = getWidth() - 2 * c;
    // Read before the call below: C++ does not fix the order of arguments, so column.y beside
    // column.take could already have moved on.
    const int knobTop = column.y;
    place (valueKnob, c, knobTop, d, column.take (nq::scaledSize (column.rest, 0.47f)));
    column.take (2);
    const int top = column.y;
    const int labelHeight = column.take (nq::scaledSize (column.rest, 0.23f));
    layoutLabelRow ({ c, top, d, labelHeight }, nq::scaledSize (d, 0.05f), 1.25f);
    return labelHeight;
}

// The last row of a unit: on/off at the left and probability at the right, each with its
// modulation knobs. The cursor is a copy, so the caller's own position stays as it was.
void OtherKindStepUnit::layoutSwitchRow (RowCursor column, int labelRowHeight)
{
    column.take (atLeast (nq::scaledSize (labelRowHeight, 0.3f), 2));
    const int q = column.take (atLeast (nq::scaledSize (column.rest, 0.07f), 2));
    // The gap q has been taken above the row and is subtracted again here, which leaves the same
    // space below it.
    const int top = column.y, height = column.rest - q;

    const int F = juce::jmax (0, getWidth() - 2);
    // Each half gets 0.485 of the width, so the middle stays open: with F at 200 the left half
    // runs from 1 to 98 and the right one from 104 to 201. About 0.41 of each half goes to the
    // modulation knobs.
    const int H = juce::jmin (F, nq::scaledSize (F, 0.485f));
    const int M = juce::jmin (H, nq::scaledSize (H, 0.41f));
    place (onOffButton, 1, top, H - M - 1, height);
    place (onOffModulation, 1 + H - M, top, M, height);

    const int N = juce::jmin (F - H, H);
    const int O = juce::jmin (N, nq::scaledSize (N, 0.41f));
    place (probabilityBox, 1 + F - N, top, N - O - 1, height);
    place (probabilityModulation, 1 + F - O, top, O, height);
}

CenterParamSeq_StepUnit::CenterParamSeq_StepUnit() : OtherKindStepUnit (parameterLook)
{
    addAndMakeVisible (targetMenu);
    targetMenu.setLookAndFeel (&menuStyle.get());
    targetMenu.setTooltip ("Sets the target parameter of this step");
    targetMenu.getProperties().set ("corner", 1.0);
    targetMenu.getProperties().set ("fontsize", 0.62);
    nq::writeColourProperty (targetMenu, "bgcolor", palette->role (backgroundRole, 0));
    targetMenu.setColour (juce::ComboBox::backgroundColourId, palette->role (backgroundRole, 0));
    targetMenu.setColour (juce::ComboBox::textColourId, juce::Colour (0xff505050));
    targetMenu.setColour (juce::ComboBox::outlineColourId, juce::Colour (0xffc3c3c3));
    targetMenu.setColour (juce::ComboBox::arrowColourId, juce::Colour (0xffa0a0a0));
    targetMenu.setTextWhenNothingSelected ("None");
    targetMenu.addItemList (parameterTargets, 1);
    targetMenu.onChange = [this] { onTargetChosen(); };
    // Nothing is selected yet, so the knob gets the interval of "None" and the label stays empty.
    applyTargetInterval();
    updateValueText();
    setOpaque (true);
}

void CenterParamSeq_StepUnit::attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix, int step)
{
    const auto key = keyPrefix + "emenu" + juce::String (juce::jlimit (1, 32, step));
    // Creates the property as 0, "None", when the tree lacks it. onTargetChosen does not write to
    // a void value, so a missing property would keep the user's choice out of the state.
    state::createTreePropertyIfMissing (unitTree, key, 0);
    // From here on storedTarget shares the tree's value, and a change made elsewhere reaches the
    // menu through targetListener.
    storedTarget.referTo (state::lockedTreePropertyValue (unitTree, key));
    storedTarget.addListener (&targetListener);
    showStoredTarget();
    OtherKindStepUnit::attachToState (unitTree, keyPrefix, step);
}

void CenterParamSeq_StepUnit::TargetListener::valueChanged (juce::Value&)
{
    step.showStoredTarget();
}

void CenterParamSeq_StepUnit::showStoredTarget()
{
    // A stored target that is not a number or lies outside the menu shows the nearest item.
    const int index = juce::jlimit (0, numTargets - 1, (int) storedTarget.getValue());
    // Item ids start at 1 because a ComboBox uses 0 for no selection. Suppressing the notification
    // keeps onTargetChosen from running for a change that came from the state.
    targetMenu.setSelectedId (index + 1, juce::dontSendNotification);
    applyTargetInterval();
    updateValueText();
}

// Carries the user's choice to the state and then updates the knob and the label, even when
// nothing is written.
void CenterParamSeq_StepUnit::onTargetChosen()
{
    const int index = getTargetIndex();

    // Skips the write when no item is selected, when the state already holds this index, and when
    // the stored value is void, as it is before attachToState.
    if (index >= 0 && (int) storedTarget.getValue() != index && ! storedTarget.getValue().isVoid())
        storedTarget = index;

    applyTargetInterval();
    updateValueText();
}

int CenterParamSeq_StepUnit::getTargetIndex() const
{
    return targetMenu.getSelectedItemIndex();
}

void CenterParamSeq_StepUnit::applyTargetInterval()
{
    // No selection is reported as -1, which the clamp turns into the entry for "None".
    const auto i = (size_t) juce::jlimit (0, numTargets - 1, getTargetIndex());
    auto& slider = valueKnob.valueSlider;
    // Limits the knob to multiples of the target's interval: with 0.25 a drag to 0.3 lands on
    // 0.25. An interval of 0 leaves it continuous.
    slider.setNormalisableRange ({ 0.0, 1.0, targetIntervals[i], 1.0 });
}

juce::String CenterParamSeq_StepUnit::valueText() const
{
    const int t = getTargetIndex();
    // "None" and an empty selection both give an empty text; other targets are formatted by the
    // shared name tables from the knob's 0..1 value.
    return t > 0 ? nameTables->formatValue (t, false, (float) valueKnob.valueSlider.getValue()) : juce::String();
}

CenterParamSeq_StepUnit::~CenterParamSeq_StepUnit()
{
    // The base destructor clears the widgets it knows, so the menu has to be cleared here.
    targetMenu.setLookAndFeel (nullptr);
}

void CenterParamSeq_StepUnit::resized()
{
    // From the top: target menu, value knob, value label with the lock, on/off and probability.
    const int c = sideMargin();
    const int d = getWidth() - 2 * c;
    // Starts one pixel down and leaves one at the bottom. The factors below apply to the rest, not
    // to the full height: at a height of 202 the menu gets about 38 of 200, and the knob then
    // about 86 of the remaining 160.
    RowCursor column { 1, getHeight() - 2 };

    place (targetMenu, c, 1, d, column.take (nq::scaledSize (column.rest, 0.19f)));
    column.take (2);
    int top = column.y;
    place (valueKnob, c, top, d, column.take (nq::scaledSize (column.rest, 0.54f)));
    column.take (1);
    top = column.y;
    const int v = column.take (nq::scaledSize (column.rest, 0.35f));
    layoutLabelRow ({ c, top, d, v }, nq::scaledSize (d, 0.03f), 1.4f);
    layoutSwitchRow (column, v);
}

CenterCcSeq_StepUnit::CenterCcSeq_StepUnit() : OtherKindStepUnit (ccLook)
{
    probabilityBox.setName ("P");
}

void CenterCcSeq_StepUnit::setOutputRange (double minimum, double maximum)
{
    outputMinimum = minimum;
    outputMaximum = maximum;
    // Defers the label, so that several changes in a row end in one update.
    triggerAsyncUpdate();
}

// Maps 0..1 linearly onto the output range, rounds halves up and clamps to the MIDI range. For
// 0..127 a value of 0.5 gives 63.5 and so 64. A reversed range works as well: 127..0 at 0.25 gives
// 95.25 and so 95.
int CenterCcSeq_StepUnit::controllerValue (double minimum, double maximum, double v)
{
    const auto mapped = (float) ((maximum - minimum) * v + minimum);
    return juce::jlimit (0, 127, (int) std::floor (mapped + 0.5f));
}

juce::String CenterCcSeq_StepUnit::valueText() const
{
    return juce::String (controllerValue (outputMinimum, outputMaximum, valueKnob.valueSlider.getValue()));
}

void CenterCcSeq_StepUnit::resized()
{
    // From the top: value knob, value label with the lock, probability; on/off at the bottom.
    RowCursor column { 1, getHeight() - 2 };

    layoutKnobOverLabel (column);

    // Saved because both gaps below are shares of this height, and the first of them already
    // shortens the rest.
    const int afterLabel = column.rest;
    column.take (juce::jlimit (1, 8, nq::scaledSize (afterLabel, 0.11f)));
    // Shortens the rest without moving the cursor, which keeps this gap free at the bottom edge.
    column.rest -= juce::jmin (column.rest, juce::jlimit (1, 8, nq::scaledSize (afterLabel, 0.08f)));
    const int bottom = column.y + column.rest;
    const int probabilityTop = column.y;
    const int I = column.take (nq::scaledSize (column.rest, 0.46f));
    layoutControlRow (probabilityBox, probabilityModulation, probabilityTop, I);

    const int onOffHeight = juce::jmin (column.rest - juce::jmin (column.rest, 2), I);
    layoutControlRow (onOffButton, onOffModulation, bottom - onOffHeight, onOffHeight);
}

// Places a control with its modulation knobs at the right, in a nearly square area as high as the
// row. With a at 200 and a height of 30, B is 6, C is 188 and the inset 14: the control runs from
// c + 20 to about c + 141, and the knobs start at c + 164.
void CenterCcSeq_StepUnit::layoutControlRow (juce::Component& control, NqPairOfModKnobs& modulation, int top, int height)
{
    const int c = sideMargin();
    const int a = getWidth() - 2 * c;
    const int B = atLeast (nq::scaledSize (a, 0.03f), 1);
    const int C = a - 2 * B;
    const int H = juce::jlimit (1, 10, nq::scaledSize (C, 0.05f));
    const int side = juce::jmin (C, height);
    const int inset = nq::scaledSize (a, 0.07f);
    place (modulation, c + B + C - side, top, side - 1, side);
    place (control, c + B + inset, top, C - 2 * inset - H - side, height);
}

CenterOctTpSeq_StepUnit::CenterOctTpSeq_StepUnit() : OtherKindStepUnit (octTpLook)
{
    auto& slider = valueKnob.valueSlider;
    // The knob spans -12 to 12, so its snapping centre is zero, the position without transpose.
    slider.snapToCentre = true;
    slider.centreValue = 0.0;
    slider.snapLow = -centreSnapWindow;
    slider.snapHigh = centreSnapWindow;

    addAndMakeVisible (octaveSelector);
    addAndMakeVisible (octaveModulation);
    octaveModulation.setKnobColour (palette->role (backgroundRole, 0));
    octaveModulation.setOutlineColour (juce::Colour (0xff3a3a3a));
}

void CenterOctTpSeq_StepUnit::attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix, int step)
{
    const auto key = keyPrefix + "soct" + juce::String (juce::jlimit (1, 32, step));
    // The selector and its modulation knobs share one key, "soct" and the step number. The base
    // class follows last and ends by requesting the label update.
    octaveSelector.attachToState (unitTree, key);
    octaveModulation.attachToState (unitTree, key);
    OtherKindStepUnit::attachToState (unitTree, keyPrefix, step);
}

void CenterOctTpSeq_StepUnit::resized()
{
    // From the top: transpose knob, value label with the lock, octave row, on/off and probability.
    const int c = sideMargin();
    const int d = getWidth() - 2 * c;
    RowCursor column { 1, getHeight() - 2 };

    const int u = layoutKnobOverLabel (column);
    column.take (2);
    const int top = column.y;
    const int C = column.take (nq::scaledSize (column.rest, 0.44f));
    const int A = d - 2;
    // The width of the modulation knobs follows from the row height, and the selector takes what
    // remains. With d at 100 and C at 20, D is 21: the selector is 76 wide at c + 1, and the knobs
    // start at c + 78.
    const int D = juce::jmin (A, nq::scaledSize (C, 1.05f));
    place (octaveSelector, c + 1, top, A - D - 1, C);
    place (octaveModulation, A + c - D + 1, top, D, C);
    layoutSwitchRow (column, u);
}

juce::String CenterOctTpSeq_StepUnit::semitoneText (double semitones)
{
    const auto d = (float) semitones;
    return (d > 0.0f ? "+" : "") + juce::String ((int) std::floor (d)) + " st";
}

juce::String CenterOctTpSeq_StepUnit::valueText() const
{
    return semitoneText (valueKnob.valueSlider.getValue());
}

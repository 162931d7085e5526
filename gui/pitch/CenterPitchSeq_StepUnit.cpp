/*
 * Builds the controls of one step, binds them to the step's properties in the tree and stacks them
 * in a column. Absolute and relative pitch controls occupy the same places, and
 * updateRelativeMode() decides which set is shown. A knob and the drag box of its set share one
 * property, and the note label is rewritten from the knob's value. The constructor only styles the
 * controls; attachToState() has to follow before they edit a step, and setStepIndex() changes the
 * number without binding anew.
 */
#include "gui/pitch/CenterPitchSeq_StepUnit.h"

#include "core/SafeConvert.h"
#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/foundation/StyledSliderSetup.h"
#include "gui/pitch/NqMARLOv3_CenterPitchSeqPanel.h"
#include "gui/pitch/StepValueBoxSetup.h"
#include "gui/pitch/WidgetBindings.h"

#include <cmath>

namespace
{
constexpr int backgroundRole = 2;
constexpr int textOnRole = 21;
constexpr int textOffRole = 22;
constexpr int buttonOutlineRole = 23;
constexpr int knobOutlineRole = 31;
constexpr int unitColourRole = 36;
constexpr juce::uint32 slotOutline = 0xff3a3a3a;
constexpr int velocityOffsetEntry = 0;

const juce::NormalisableRange<double> pitchRange { 0.0, 12.0, 1.0 };
const juce::NormalisableRange<double> relativeRange { -12.0, 12.0, 1.0 };
const juce::NormalisableRange<double> octaveRange { 0.0, 4.0, 1.0 };
const juce::NormalisableRange<double> velocityRange { 0.0, 127.0, 1.0 };
const juce::NormalisableRange<double> percentRange { 0.0, 100.0, 1.0 };

juce::String relativeText (double value)
{
    // Flooring first takes -2.5 to -3, where truncation alone would give -2. A plus is added above
    // zero only: 3 reads +3, 0 reads 0, and -4 brings its own minus.
    const auto whole = nq::truncateToInt (std::floor (value));
    return whole > 0 ? "+" + juce::String (whole) : juce::String (whole);
}
} // namespace

CenterPitchSeq_StepUnit::NoteNames CenterPitchSeq_StepUnit::plainNoteNames()
{
    return { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B", "C" };
}

CenterPitchSeq_StepUnit::CenterPitchSeq_StepUnit()
    : background (palette->role (backgroundRole, 0)), noteNames (plainNoteNames())
{
    addAndMakeVisible (octaveSelector);

    // Labels and boxes are paired by index, so both lists need the same order.
    const char* boxFields[] = { "V", "G", "P" };
    CenterPanelNumBoxUnit* boxes[] = { &velocityBox, &gateBox, &probabilityBox };

    for (int i = 0; i < 3; ++i)
    {
        addAndMakeVisible (boxes[i]);
        boxes[i]->setupForField (boxFields[i]);
    }

    for (auto* modulation : { &octaveModulation, &onOffModulation, &slurModulation })
    {
        addAndMakeVisible (modulation);
        modulation->setKnobColour (palette->role (backgroundRole, 0));
        modulation->setOutlineColour (juce::Colour (slotOutline));
    }

    setUpNoteLabel();
    setUpPitchKnob();
    setUpRelativeKnob();
    setUpLockButton();
    setUpStepButton (onOffButton, {}, "Toggles the step onoff");
    setUpStepButton (slurButton, "slur",
                     "Toggles the step slur, if active step note will be streched out to the next active trigger");

    // Behind the note label, which lets its clicks and drags through to them.
    for (auto* box : { &relativeDragBox, &pitchDragBox })
    {
        setUpDragBox (*box);
        box->toBack();
    }

    // There is no parent yet, so the stored flag decides and the step starts with the absolute
    // controls. This has to come after the set-up calls, because adding a control also makes it
    // visible.
    updateRelativeMode();
}

CenterPitchSeq_StepUnit::~CenterPitchSeq_StepUnit()
{
    // JUCE expects no update to be pending when an AsyncUpdater is destroyed, and a knob change
    // just before deletion may have queued one.
    cancelPendingUpdate();
}

void CenterPitchSeq_StepUnit::setUpNoteLabel()
{
    addAndMakeVisible (noteLabel);
    noteLabel.setLookAndFeel (&labelStyle.get());
    noteLabel.setText ("C", juce::dontSendNotification);
    noteLabel.setJustificationType (juce::Justification::centred);
    noteLabel.setEditable (false, false);
    noteLabel.setInterceptsMouseClicks (false, false);
    noteLabel.setColour (juce::Label::backgroundColourId, juce::Colour (0xff1a1a1a));
    noteLabel.setColour (juce::Label::textColourId, juce::Colour (0xffcccccc));
    // The same value as the background colour above, given as text; change the two together.
    noteLabel.getProperties().set ("bgcolor", "ff1a1a1a");
    noteLabel.getProperties().set ("fontsize", 1.0);
    noteLabel.getProperties().set ("fontface", "SemiBold");
}

// Gives both knobs their common look. The callers run it first and then override parts of it, and
// attachToState() later replaces the name with the step number.
void CenterPitchSeq_StepUnit::setUpKnob (NqModulatableKnob& knob, const juce::String& name, const juce::String& tooltip)
{
    addAndMakeVisible (knob);
    knob.valueSlider.setName (name);
    knob.setKnobColour (palette->role (backgroundRole, 0));
    knob.valueSlider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffa0a0a0));
    knob.valueSlider.setColour (juce::Slider::thumbColourId, palette->role (unitColourRole, 0));
    knob.setOutlineColour (palette->role (knobOutlineRole, 0));
    knob.setFontSize (1.25);
    knob.valueSlider.setTooltip (tooltip);
    knob.modSlotSizeRatio = 0.25f;
    knob.sideSlots = 1;
}

void CenterPitchSeq_StepUnit::setUpPitchKnob()
{
    setUpKnob (pitchKnob, "Pitch", "Sets the step pitch");
    pitchKnob.applyModSlotStyle();

    auto& slider = pitchKnob.valueSlider;
    slider.setLookAndFeel (&knobStyle.get());
    applySliderVelocityOffset (slider, palette->sliderOffset (velocityOffsetEntry));
    // The cast selects the withAlpha() overload that takes 0 to 255, where 0x80 is about half
    // opaque; the float overload expects 0 to 1.
    slider.setColour (juce::Slider::rotarySliderOutlineColourId, palette->role (unitColourRole, 0).withAlpha ((juce::uint8) 0x80));
    slider.getProperties().set ("fontface", "SemiBold");
    slider.getProperties().set ("fontsize", 1.5);
    // Changes that come in before the message loop runs the update are merged into one rewrite of
    // the label.
    slider.onValueChange = [this] { triggerAsyncUpdate(); };
}

void CenterPitchSeq_StepUnit::setUpRelativeKnob()
{
    setUpKnob (relativeKnob, "1", "Sets the relative pitch value");
    // Replaces the 1.25 from setUpKnob(), so it must stay after that call.
    relativeKnob.setFontSize (0.7);
    relativeKnob.setBarStyle (true);

    auto& slider = relativeKnob.valueSlider;
    slider.setSliderStyle (juce::Slider::LinearBarVertical);
    slider.setColour (juce::Slider::thumbColourId, nq::lightenChannels (palette->role (unitColourRole, 0), 0.8333333));
    slider.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xff555555));
    slider.getProperties().set ("iscenter", true);
    slider.onValueChange = [this] { triggerAsyncUpdate(); };
}

void CenterPitchSeq_StepUnit::setUpLockButton()
{
    addAndMakeVisible (lockButton);
    lockButton.setButtonText ("lock");
    lockButton.setLookAndFeel (&lockStyle.get());
    lockButton.setClickingTogglesState (true);
    lockButton.setTooltip ("Locks the step values, when locked this step will ignore randomize action");
    lockButton.getProperties().set ("outlinecolor", "3f3f3f");
    nq::writeColourProperty (lockButton, "focuscolor", palette->role (unitColourRole, 0).withAlpha ((juce::uint8) 0xb2));
    lockButton.setColour (juce::TextButton::buttonOnColourId, palette->role (unitColourRole, 0));
    lockButton.setColour (juce::TextButton::buttonColourId, palette->role (backgroundRole, 0));
    lockButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff606060));
    lockButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff202020));
    lockButton.getProperties().set ("reducefactor", 0.05);
}

void CenterPitchSeq_StepUnit::setUpStepButton (DraggableButton& button, const juce::String& text,
                                               const juce::String& tooltip)
{
    addAndMakeVisible (button);
    button.setLookAndFeel (&buttonStyle.get());
    button.setButtonText (text);
    button.setTooltip (tooltip);
    button.setClickingTogglesState (true);
    button.getProperties().set ("fontsize", 0.9);
    nq::writeColourProperty (button, "bgcolor", palette->role (backgroundRole, 0));
    nq::writeColourProperty (button, "outlinecolor", palette->role (buttonOutlineRole, 0));
    button.setColour (juce::TextButton::buttonOnColourId, palette->role (unitColourRole, 0));
    button.setColour (juce::TextButton::buttonColourId, palette->role (backgroundRole, 0));
    button.setColour (juce::TextButton::textColourOffId, palette->role (textOffRole, 0));
    button.setColour (juce::TextButton::textColourOnId, palette->role (textOnRole, 0));
}

void CenterPitchSeq_StepUnit::setUpDragBox (juce::Slider& box)
{
    // Draws nothing: the note label in front of it shows the value.
    addAndMakeVisible (box);
    setUpStepValueBox (box, dragBoxStyle.get(), *palette, 0.9);
    box.setColour (juce::Slider::backgroundColourId, juce::Colour (0x00000000));
}

void CenterPitchSeq_StepUnit::attachToState (juce::ValueTree tree, const juce::String& keyPrefix, int index)
{
    const auto n = juce::String (index + 1);
    // Keys join the prefix, the field and the step number counted from 1: prefix "a" and index 18
    // give "apch19" for the pitch. Renaming a field would leave values already in the tree under
    // the old key unread.
    auto key = [&] (const char* field) { return keyPrefix + field + n; };

    pitchKnob.attachToState (tree, key ("pch"), 0.0f, pitchRange);
    pitchKnob.valueSlider.setName (n);
    applySliderVelocityOffset (pitchKnob.valueSlider, palette->sliderOffset (velocityOffsetEntry));
    // A slider takes over a change of its Value without calling onValueChange, so edits that
    // arrive that way need this listener to reach the label. JUCE does not register the same
    // listener twice, so binding again does not double the calls.
    pitchKnob.valueSlider.getValueObject().addListener (this);

    relativeKnob.attachToState (tree, key ("relpch"), 0.0f, relativeRange);
    relativeKnob.valueSlider.setName (n);
    applySliderVelocityOffset (relativeKnob.valueSlider, palette->sliderOffset (velocityOffsetEntry));
    relativeKnob.valueSlider.getValueObject().addListener (this);

    // The drag boxes use the same keys and ranges as the knobs. A different range here would let
    // one control set a value the other cannot show.
    bindSliderToProperty (tree, key ("relpch"), 0.0f, relativeRange, relativeDragBox);
    bindSliderToProperty (tree, key ("pch"), 0.0f, pitchRange, pitchDragBox);
    bindButtonToProperty (tree, key ("slk"), false, lockButton);

    octaveSelector.attachToState (tree, key ("oct"));
    octaveModulation.attachToState (tree, key ("oct"));

    bindButtonToProperty (tree, key ("spwr"), true, onOffButton);
    onOffModulation.attachToState (tree, key ("spwr"));
    bindButtonToProperty (tree, key ("slr"), false, slurButton);
    slurModulation.attachToState (tree, key ("slr"));

    velocityBox.attachToState (tree, key ("vel"), 100.0f, velocityRange);
    gateBox.attachToState (tree, key ("gate"), 50.0f, percentRange);
    probabilityBox.attachToState (tree, key ("prob"), 100.0f, percentRange);

    // Shows the bound values at once; the label would otherwise keep its old text until the next
    // change.
    refreshNoteLabel();
}

void CenterPitchSeq_StepUnit::setStepIndex (int index)
{
    stepIndex = index;
    // Names count from 1 and indexes from 0, as in the keys: index 16 gives the name 17.
    pitchKnob.valueSlider.setName (juce::String (index + 1));
}

void CenterPitchSeq_StepUnit::setRelativeFlag (bool relative)
{
    relativeFlag = relative;
    updateRelativeMode();
}

void CenterPitchSeq_StepUnit::updateRelativeMode()
{
    auto relative = relativeFlag;

    // Looked up on each call, because a step joins its panel after construction. The panel's
    // answer decides which controls are shown and leaves the stored flag unchanged.
    if (auto* panel = findParentComponentOfClass<NqMARLOv3_CenterPitchSeqPanel>())
        relative = panel->isRelativeModeOn();

    // The list type is spelled out because the pointers differ in type. The two sets share their
    // bounds, so the unused one is hidden and disabled to leave the mouse to the other.
    for (juce::Component* c : std::initializer_list<juce::Component*> { &relativeKnob, &relativeDragBox })
    {
        c->setVisible (relative);
        c->setEnabled (relative);
    }

    for (juce::Component* c : std::initializer_list<juce::Component*> { &pitchKnob, &pitchDragBox })
    {
        c->setVisible (! relative);
        c->setEnabled (! relative);
    }

    noteLabel.setVisible (! vgpFlag);
    refreshNoteLabel();
}

void CenterPitchSeq_StepUnit::setNoteNames (const NoteNames& names)
{
    noteNames = names;
    refreshNoteLabel();
}

void CenterPitchSeq_StepUnit::refreshNoteLabel()
{
    // The stored flag picks the text. An absolute pitch is cut to a whole number and held between
    // 0 and 12, which keeps the index inside the thirteen names: with the plain names 7 reads G
    // and 12 reads the last C.
    const auto text = relativeFlag
                          ? relativeText (relativeKnob.valueSlider.getValue())
                          : noteNames[(size_t) juce::jlimit (0, numNoteNames - 1,
                                                             nq::truncateToInt (pitchKnob.valueSlider.getValue()))];
    noteLabel.setText (text, juce::dontSendNotification);
}

void CenterPitchSeq_StepUnit::setColourIndex (int index)
{
    colourIndex = index;
    background = palette->role (backgroundRole, colourIndex);
    repaint();
}

void CenterPitchSeq_StepUnit::setVgpMode (bool on)
{
    vgpFlag = on;
    showAllRows();
    resized();
}

void CenterPitchSeq_StepUnit::handleAsyncUpdate()
{
    refreshNoteLabel();
}

void CenterPitchSeq_StepUnit::valueChanged (juce::Value&)
{
    refreshNoteLabel();
}

void CenterPitchSeq_StepUnit::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

// The knobs and drag boxes are left out because updateRelativeMode() decides which of them is
// visible; showing them here would bring up both sets at once.
void CenterPitchSeq_StepUnit::showAllRows()
{
    for (juce::Component* c : std::initializer_list<juce::Component*> { &noteLabel, &lockButton, &octaveSelector,
                                                                       &octaveModulation, &onOffModulation,
                                                                       &slurModulation, &onOffButton, &slurButton,
                                                                       &velocityBox, &gateBox, &probabilityBox })
        c->setVisible (true);
}

// Puts the modulation slot at the right end and gives the button the rest. Width 54 and height 22
// make a row of 50 by 20 with a slot 24 wide at x + 28; the button starts at x + 3 and is about 21
// wide, which leaves 4 pixels between them.
void CenterPitchSeq_StepUnit::placeButtonRow (DraggableButton& button, NqPairOfModKnobs& modulation, int x, int y,
                                              int width, int height)
{
    const int rowHeight = juce::jmax (0, height - 2);
    const int rowWidth = juce::jmax (0, width - 4);
    const int slotWidth = juce::jmin (rowWidth, nq::scaledSize (rowHeight, 1.2f));
    modulation.setBounds (x + 2 + rowWidth - slotWidth, y, slotWidth, rowHeight);
    button.setBounds (x + 3, y,
                      juce::jmax (0, juce::jmax (0, rowWidth - slotWidth - 2) - juce::jmax (1, nq::scaledSize (slotWidth, 0.13f))),
                      rowHeight);
}

// Works down the column with y as the next free pixel and r as the height still free. Rows and
// gaps are limited to what r has left, so a step that is too low gets thin or empty rows, not
// negative ones. Height 402 gives a knob of 98, a gap g of 10, a label row of about 25 at y 111,
// an octave row of about 29 at 146, and about 206 for the five rows below.
void CenterPitchSeq_StepUnit::resized()
{
    showAllRows();

    for (auto* box : { &velocityBox, &gateBox, &probabilityBox })
        box->numberBox.getProperties().set ("fontsize", 0.77);

    const int m = juce::jmax (1, nq::scaledSize (getWidth(), 0.025f));
    const int w = juce::jmax (0, getWidth() - 2 * m);
    const int h = juce::jmax (0, getHeight() - 2);

    const int kH = juce::jmin (h, nq::scaledSize (h, 0.245f));
    pitchKnob.setBounds (m, 1, w, kH);
    relativeKnob.setBounds (m, 1, w, kH);

    int y = 1 + kH, r = h - kH;
    const int gap = juce::jmin (r, 2);
    y += gap;
    r -= gap;

    const int g = juce::jlimit (1, 10, nq::scaledSize (r, 0.04f));
    const int t = juce::jmin (r, g);
    y += t;
    r -= t;
    // This second g comes off the height without moving y, which keeps it free at the bottom of
    // the column.
    r -= juce::jmin (r, g);

    // Note label (with the drag boxes behind it) and lock.
    const int h1 = juce::jmin (r, nq::scaledSize (r, 0.09f));
    const int rw = juce::jmax (0, w - 2);
    // The lock is a square as high as its row, unless the row is narrower than that.
    const int lw = juce::jmin (rw, h1);
    lockButton.setBounds (m + 1 + rw - lw, y, lw, h1);
    const juce::Rectangle<int> labelArea (m + 1, y, (rw - lw) - juce::jmin (2, rw - lw), h1);

    for (juce::Component* c : std::initializer_list<juce::Component*> { &noteLabel, &pitchDragBox, &relativeDragBox })
        c->setBounds (labelArea);

    const int t1 = juce::jmin (r - h1, g);
    y += h1 + t1;
    r = (r - h1) - t1;

    // Octave buttons and their slot.
    const int h2 = juce::jmin (r, nq::scaledSize (r, 0.119f));
    const int mw = juce::jmin (rw, nq::scaledSize (h2, 1.07f));
    octaveModulation.setBounds (m + 1 + rw - mw, y, mw, h2);
    octaveSelector.setBounds (m + 1, y, juce::jmax (0, rw - mw - 1), h2);

    const int t2 = juce::jmin (r - h2, g);
    const int boxArea = (r - h2) - t2;
    const int yb = y + h2 + t2;

    // V, G and P, then the slur and on/off rows.
    const int b = juce::jmin (boxArea, nq::scaledSize (boxArea, 0.993f));
    // Five rows and four gaps use up the whole of b: 5 x 0.168 + 4 x 0.04 = 1. What rounding
    // leaves over is split above and below by the halving that follows.
    const int bh = nq::scaledSize (b, 0.168f);
    const int bg = nq::scaledSize (b, 0.04f);
    y = yb + (b - 5 * bh - 4 * bg) / 2;

    CenterPanelNumBoxUnit* boxes[] = { &velocityBox, &gateBox, &probabilityBox };

    for (int i = 0; i < 3; ++i)
        boxes[i]->setBounds (m, y + i * (bh + bg), w, bh);

    // Sets the slur and on/off rows slightly apart from the boxes, by about a tenth of a row and
    // the one pixel added in slurY. At height 402 the boxes start at 186, the slur row at about
    // 316 and the on/off row at about 358.
    y += 3 * (bh + bg) + juce::jmax (1, nq::scaledSize (bh, 0.1f));

    const int slurY = y + 1;
    placeButtonRow (slurButton, slurModulation, m, slurY, w, bh);
    placeButtonRow (onOffButton, onOffModulation, m, slurY + bh + bg, w, bh);
}

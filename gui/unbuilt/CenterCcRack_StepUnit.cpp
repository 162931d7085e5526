/*
 * Turns a knob position and a minimum/maximum pair into one controller value and shows it as text.
 * Knob moves arrive through the slider's Value object and range edits through the async updater,
 * and both end in updateValueText. attachToState binds the widgets to one slot's properties, then
 * brings the power state and the text into line with them. The unit colour is read from the
 * enclosing panel, so setColourIndex has to run again once the slot has a parent.
 */
#include "gui/unbuilt/CenterCcRack_StepUnit.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/pitch/NqCenterUnitPanelBase.h"
#include "gui/pitch/WidgetBindings.h"
#include "gui/unbuilt/ControllerWidgetSetup.h"
#include "gui/unbuilt/OtherKindStepUnits.h"
#include "gui/unbuilt/UnbuiltLayout.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr int rackColourRole = 39;
using unbuiltlayout::atLeast;
using unbuiltlayout::place;
} // namespace

// Both colours need a palette value from the start, because setColourIndex replaces unitColour
// only when it finds an enclosing panel.
CenterCcRack_StepUnit::CenterCcRack_StepUnit()
    : background (palette->role (backgroundRole, 0)), unitColour (palette->role (rackColourRole, 0))
{
    addAndMakeVisible (knob);
    knob.setKnobColour (background);
    knob.valueSlider.setLookAndFeel (&knobStyle.get());
    knob.valueSlider.setTooltip ("Sets the knob value");
    knob.valueSlider.setRange (0.0, 1.0);
    knob.applyModSlotStyle();
    // A Value notifies its listeners asynchronously, so the text follows a knob move on a later
    // pass of the message loop.
    knob.valueSlider.getValueObject().addListener (this);

    setUpControllerCaption (*this, valueLabel, labelStyle.get(), "0");
    setUpControllerCaption (*this, nameLabel, labelStyle.get(), "Knob Name");
    setUpControllerCaption (*this, captionLabel, labelStyle.get(), "CC");
    setUpControllerBox (*this, minimumBox, boxStyle.get(), *palette, "Adjusts the minimum value of the output");
    setUpControllerBox (*this, maximumBox, boxStyle.get(), *palette, "Adjusts the maximum value of the output");
    setUpControllerBox (*this, targetBox, boxStyle.get(), *palette, "Sets the target CC number");
    maximumBox.setValue (127.0, juce::dontSendNotification);

    // Triggers that arrive before the message loop runs are merged, so changing both ends together
    // recomputes the text once.
    for (auto* box : { &minimumBox, &maximumBox })
        box->onValueChange = [this] { triggerAsyncUpdate(); };

    addAndMakeVisible (channelPanel);
    channelPanel.applyUnitColours();

    addAndMakeVisible (onOffButton);
    onOffButton.setLookAndFeel (&buttonStyle.get());
    onOffButton.setClickingTogglesState (true);
    onOffButton.setToggleState (true, juce::dontSendNotification);
    onOffButton.setTooltip ("Toggles the knob on/off");
    // This also fires when the mouse enters or presses the button, not just when the toggle flips;
    // the extra calls merely set the same enabled flags again.
    onOffButton.onStateChange = [this] { applyPowerState(); };
    setColourIndex (0);
}

// The style pointers are declared after the widgets and so are destroyed before them. Each widget
// lets go of its style here, or it could still point at one that was freed with its last user.
CenterCcRack_StepUnit::~CenterCcRack_StepUnit()
{
    cancelPendingUpdate();
    knob.valueSlider.getValueObject().removeListener (this);
    knob.valueSlider.setLookAndFeel (nullptr);
    onOffButton.setLookAndFeel (nullptr);

    for (auto* label : { &valueLabel, &nameLabel, &captionLabel })
        label->setLookAndFeel (nullptr);

    for (auto* box : { &minimumBox, &maximumBox, &targetBox })
        box->setLookAndFeel (nullptr);
}

// The slot number is clamped to 1..8 and ends every key: slot 3 uses kval3, ktarcc3, kmin3 and so
// on, while slot 9 would share the keys of slot 8.
void CenterCcRack_StepUnit::attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix, int slot)
{
    // Defaults as the rack's data model starts.
    const auto n = juce::String (juce::jlimit (1, 8, slot));
    knob.attachToState (unitTree, keyPrefix + "kval" + n, 0.0f, { 0.0, 1.0 });
    bindSliderToProperty (unitTree, keyPrefix + "ktarcc" + n, 0.0f, { 0.0, 127.0, 1.0 }, targetBox);
    bindSliderToProperty (unitTree, keyPrefix + "kmin" + n, 0.0f, { 0.0, 127.0, 1.0 }, minimumBox);
    bindSliderToProperty (unitTree, keyPrefix + "kmax" + n, 127.0f, { 0.0, 127.0, 1.0 }, maximumBox);
    bindSliderToProperty (unitTree, keyPrefix + "kch" + n, 0.0f, { 0.0, 16.0, 1.0 }, channelPanel.numberBox);
    bindButtonToProperty (unitTree, keyPrefix + "kpwr" + n, true, onOffButton);
    // A binding that leaves the toggle as it was reports no change, so the enabled states are
    // applied explicitly.
    applyPowerState();
    triggerAsyncUpdate();
}

void CenterCcRack_StepUnit::setColourIndex (int index)
{
    colourIndex = index;
    background = palette->role (backgroundRole, colourIndex);

    // The panel's colour is copied, not tracked: after it changes, the slot keeps the old one
    // until this method runs again.
    if (auto* panel = findParentComponentOfClass<NqCenterUnitPanelBase>())
        unitColour = panel->unitColour;

    knob.valueSlider.setColour (juce::Slider::thumbColourId, unitColour);
    knob.valueSlider.setColour (juce::Slider::rotarySliderOutlineColourId, unitColour.withAlpha ((juce::uint8) 0x80));
    onOffButton.setColour (juce::TextButton::buttonOnColourId, unitColour);
    onOffButton.setColour (juce::TextButton::buttonColourId, background);
    captionLabel.setColour (juce::Label::backgroundColourId, background);
    repaint();
}

void CenterCcRack_StepUnit::applyPowerState()
{
    const bool on = onOffButton.getToggleState();

    // The power button is left out of the list, since once disabled it could not be clicked back
    // on.
    for (juce::Component* c : std::initializer_list<juce::Component*> { &knob, &targetBox, &minimumBox, &maximumBox,
                                                                         &nameLabel, &valueLabel, &captionLabel })
        c->setEnabled (on);
}

void CenterCcRack_StepUnit::updateValueText()
{
    // A direct call from the knob also covers any queued range refresh, so that one is dropped.
    cancelPendingUpdate();
    const int value = CenterCcSeq_StepUnit::controllerValue (minimumBox.getValue(), maximumBox.getValue(),
                                                             knob.valueSlider.getValue());
    valueLabel.setText (juce::String (value), juce::dontSendNotification);
}

void CenterCcRack_StepUnit::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void CenterCcRack_StepUnit::resized()
{
    const int w = getWidth(), h = getHeight();
    const int g = atLeast (nq::scaledSize (w, 0.025f), 1);
    const int a = juce::jmax (0, w - 2 * g);
    const int c = juce::jmax (0, h - 2);
    int rest = c;
    // Hands out at most what is left of the height, so the rows together cannot overrun it. With h
    // = 102, c is 100: the knob takes 46 and the gap 2, leaving 52, of which the next two rows get
    // about 14 each.
    auto take = [&rest] (int amount) { const int q = juce::jlimit (0, rest, amount); rest -= q; return q; };

    int y = 1;
    const int k = take (nq::scaledSize (c, 0.46f));
    const int F = juce::jlimit (2, 14, nq::scaledSize (a, 0.11f));
    // Shifted right by a share of the width, but never past the slot's right margin.
    const int knobX = g + F + nq::scaledSize (a, 0.075f);
    // With w = 200, g is 5, a is 190, F is capped at 14 and the shift is about 14, so both limits
    // come to about 162. On wider slots the second limit is the smaller and keeps the knob inside
    // the right margin.
    place (knob, knobX, y, juce::jmin (a - 2 * F, g + a - knobX), k);
    y += k + take (2);

    const int gap = juce::jlimit (2, 8, nq::scaledSize (k, 0.08f));
    const int o = nq::scaledSize (rest, 0.27f);

    const int r = take (o);
    // The button is as wide as the row is high, unless the slot is too narrow for that.
    const int buttonWidth = juce::jmax (0, juce::jmin (a, r + 2) - 2);
    place (onOffButton, g + 1, y, buttonWidth, r);
    const int valueWidth = juce::jmax (0, juce::jmin (a - buttonWidth - 4, nq::scaledSize (r, 1.25f)) - 2);
    place (valueLabel, g + a - valueWidth, y, valueWidth, r);
    // The 5 is the left inset of 1 plus a gap of 2 on either side of the name.
    place (nameLabel, g + 1 + buttonWidth + 2, y, a - buttonWidth - valueWidth - 5, r);
    y += r + take (gap);

    const int G = juce::jmax (0, a - 2);
    const int H = juce::jmin (G, nq::scaledSize (G, 0.43f));
    const int row3 = take (o);
    place (channelPanel, g + 2 + G - H, y, H - 1, row3);
    // J is what the channel panel and a gap leave on the left; the caption takes 28% of it and the
    // target box the remainder.
    const int J = G - H - juce::jmin (G - H, atLeast (nq::scaledSize (H, 0.05f), 2));
    const int O = juce::jmin (J, nq::scaledSize (J, 0.28f));
    place (captionLabel, g + 1, y, O - juce::jmin (O, 2), row3);
    const int targetX = O + juce::jmin (J - O, 2);
    place (targetBox, g + 1 + targetX, y, J - targetX, row3);
    y += row3 + take (gap);

    // The last row gets the leftover height less a bottom margin of 2 to 10; the inner jmin makes
    // it zero when less than the margin is left.
    const int row4 = rest - juce::jmin (rest, juce::jlimit (2, 10, nq::scaledSize (rest, 0.22f)));
    const int X = juce::jmin (G, nq::scaledSize (G, 0.5f));
    place (minimumBox, g + 2, y, G - X - 2, row4);
    place (maximumBox, g + 1 + G - X + 1, y, X - 2, row4);
}

/*
 * Edits the pitch of one sequencer step through two knobs that share a place, one absolute and one
 * relative. The mode flag decides which knob is visible and enabled, and updateMode applies it
 * together with the note label and the step lock, which belong to the absolute view. Both knobs
 * can be attached to the host at the same time, so switching the mode changes no value.
 * setStepIndex has to come before attachHostParameters, because the parameter ids are built from
 * the index.
 */
#include "gui/unbuilt/SEQ1KnobUnit.h"

#include "core/SafeConvert.h"
#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/unbuilt/OptionalAttachment.h"
#include "gui/unbuilt/SEQ1Colours.h"
#include "gui/unbuilt/SEQ1Keys.h"
#include "gui/unbuilt/SEQ1Layout.h"

SEQ1KnobUnit::SEQ1KnobUnit()
{
    setUpNoteLabel();

    setUpKnob (absoluteKnob);
    absoluteKnob.valueSlider.setRange (0.0, 12.0, 1.0);

    setUpKnob (relativeKnob);
    // These settings come after setUpKnob because they replace values it gives to both knobs, such
    // as the font size of 1.35 and the thumb colour.
    relativeKnob.setFontSize (0.79);
    relativeKnob.setBarStyle (false);
    relativeKnob.valueSlider.setRange (-12.0, 12.0, 1.0);
    relativeKnob.valueSlider.setColour (juce::Slider::thumbColourId, palette->role (7, colourIndex));
    relativeKnob.valueSlider.getProperties().set ("iscenter", 1);

    setUpStepLock();
    // Both knobs were just made visible, so this hides the one not in use and writes the first
    // note name.
    updateMode();
}

SEQ1KnobUnit::~SEQ1KnobUnit()
{
    // The attachments go first, while the knobs and the lock they listen to still exist.
    lockAttachment.reset();
    relativeAttachment.reset();
    absoluteAttachment.reset();
    stepLock.setLookAndFeel (nullptr);
    noteLabel.setLookAndFeel (nullptr);
}

void SEQ1KnobUnit::setUpKnob (NqModulatableKnob& knob)
{
    addAndMakeVisible (knob);
    knob.valueSlider.setName (juce::String (stepIndex));
    knob.setKnobColour (palette->role (1, colourIndex));
    knob.setTextColour (juce::Colour (0xff202020));
    knob.valueSlider.setColour (juce::Slider::thumbColourId, palette->role (6, colourIndex));
    knob.setOutlineColour (palette->role (17, colourIndex));
    knob.setFontSize (1.35);
    knob.valueSlider.setTooltip ({});
    knob.modSlotSizeRatio = 0.25f;
    // Assigning the ratio lays nothing out by itself, so the knob is told to arrange its parts
    // again.
    knob.resized();
    // Both knobs call this, but the label follows the absolute knob alone, so moving the relative
    // one leaves its text unchanged.
    knob.valueSlider.onValueChange = [this] { showNoteName(); };
}

void SEQ1KnobUnit::setUpNoteLabel()
{
    addAndMakeVisible (noteLabel);
    noteLabel.setLookAndFeel (&labelStyle.get());
    // A placeholder until the absolute knob's value yields a name.
    noteLabel.setText ("-", juce::dontSendNotification);
    noteLabel.setJustificationType (juce::Justification::centred);
    noteLabel.setEditable (false);
    noteLabel.getProperties().set ("bgcolor", "ff151515");
    noteLabel.setColour (juce::Label::backgroundColourId, juce::Colour (0xff151515));
    noteLabel.setColour (juce::Label::textColourId, juce::Colour (0xffcccccc));
    noteLabel.getProperties().set ("fontsize", 1.0);
    noteLabel.getProperties().set ("fontface", "SemiBold");
}

void SEQ1KnobUnit::setUpStepLock()
{
    addAndMakeVisible (stepLock);
    stepLock.setName ("lock");
    stepLock.setLookAndFeel (&lockStyle.get());
    // The lock has no click handler here; its state reaches the host through its attachment.
    stepLock.setClickingTogglesState (true);
    nq::writeColourProperty (stepLock, "bglayercolor", palette->role (1, colourIndex));
    nq::writeColourProperty (stepLock, "outlinecolor", palette->role (23, colourIndex));
    seq1colours::applyToggleColours (stepLock, palette->role (4, colourIndex), juce::Colour (0xff757575),
                                     juce::Colour (0xff454545), juce::Colour (0xff202020));
    stepLock.getProperties().set ("reducefactor", 0.1);
}

void SEQ1KnobUnit::attachHostParameters (juce::AudioProcessorValueTreeState& state)
{
    // Index 4 gives "sq1_pch5", "sq1_relpch5" and "sq1_slk5".
    attachWhenPresent (absoluteAttachment, state, seq1::stepParameterId ("pch", stepIndex), absoluteKnob.valueSlider);
    attachWhenPresent (relativeAttachment, state, seq1::stepParameterId ("relpch", stepIndex), relativeKnob.valueSlider);
    attachWhenPresent (lockAttachment, state, seq1::stepParameterId ("slk", stepIndex), stepLock);
}

// Renames the sliders only. Attachments already formed stay with the parameters of the earlier
// index.
void SEQ1KnobUnit::setStepIndex (int index)
{
    stepIndex = index;
    absoluteKnob.valueSlider.setName (juce::String (stepIndex));
    relativeKnob.valueSlider.setName (juce::String (stepIndex));
}

void SEQ1KnobUnit::setRelativeMode (bool relative)
{
    relativeMode = relative;
    updateMode();
}

void SEQ1KnobUnit::updateMode()
{
    absoluteKnob.setVisible (! relativeMode);
    // The hidden knob is disabled as well, so visibility and enabled state always change together.
    absoluteKnob.setEnabled (! relativeMode);
    relativeKnob.setVisible (relativeMode);
    relativeKnob.setEnabled (relativeMode);
    stepLock.setVisible (! relativeMode);
    noteLabel.setVisible (! relativeMode);
    showNoteName();
}

void SEQ1KnobUnit::showNoteName()
{
    const int v = nq::truncateToInt (absoluteKnob.valueSlider.getValue());

    // A value outside the name table leaves the previous text standing, which also keeps the array
    // access within bounds.
    if (juce::isPositiveAndBelow (v, numNoteNames))
        noteLabel.setText (noteNames[(size_t) v], juce::dontSendNotification);
}

void SEQ1KnobUnit::refreshColours()
{
    currentColour = palette->role (1, colourIndex);
    // The chord panel reads its own index, so it is set before the refresh.
    chordPanel.colourIndex = colourIndex;
    chordPanel.refreshColours();
    noteLabel.setColour (juce::Label::backgroundColourId, juce::Colour (0xff202020));
    noteLabel.setColour (juce::Label::textColourId, juce::Colour (0xffcccccc));

    for (auto* knob : { &absoluteKnob, &relativeKnob })
    {
        knob->setKnobColour (palette->role (1, colourIndex));
        knob->setTextColour (palette->role (5, colourIndex));
        knob->setOutlineColour (palette->role (17, colourIndex));
    }

    // The loop above gives what the knobs share; from here they differ, with role 6 for the
    // absolute thumb and a lightened role 7 for the relative one.
    absoluteKnob.valueSlider.setColour (juce::Slider::thumbColourId, palette->role (6, colourIndex));
    auto& relative = relativeKnob.valueSlider;
    relative.setColour (juce::Slider::thumbColourId, nq::lightenChannels (palette->role (7, colourIndex), 0.9090909));
    relative.setColour (juce::Slider::trackColourId, palette->role (8, colourIndex));
    relative.setColour (juce::Slider::textBoxOutlineColourId, palette->role (9, colourIndex));
    relativeKnob.setValueButtonColours (colourIndex);

    nq::writeColourProperty (stepLock, "bgcolor", palette->role (1, colourIndex));
    nq::writeColourProperty (stepLock, "outlinecolor", palette->role (23, colourIndex));
    seq1colours::applyToggleColours (stepLock, palette->role (4, colourIndex), juce::Colour (0xff757575),
                                     palette->role (28, colourIndex), juce::Colour (0xff202020));
    repaint();
}

void SEQ1KnobUnit::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void SEQ1KnobUnit::resized()
{
    using namespace seq1layout;
    const int iw = nonNegative (getWidth() - 4);
    const int h2 = nonNegative (getHeight() - 2);
    const int ih = h2 - juce::jmin (h2, 2);
    // The bottom strip takes about 15.5% of the inner height, with the nearly square lock at its
    // right end and the note label in what is left, less a gap. With ih = 200 the strip is about
    // 31 high and starts at 170.
    const int lh = juce::jmin (ih, nq::scaledSize (ih, 0.155f));
    const int lw = juce::jmin (iw, nq::scaledSize (lh, 1.03f));
    stepLock.setBounds (iw - lw + 2, ih - lh + 1, lw, lh);
    noteLabel.setBounds (2, ih - lh + 1, (iw - lw) - juce::jmin (iw - lw, m2 (nq::scaledSize (lw, 0.2f))), lh);

    const int top = juce::jmin (ih - lh, 2) + 1;
    // This can fall below zero in a very low unit: with 1 pixel above the strip it is 1 - 1 - 2 =
    // -2, which is why it is limited where it is used.
    const int knobHeight = (ih - lh - juce::jmin (ih - lh, 2)) - 2;
    absoluteKnob.setBounds (2, top, iw, nonNegative (knobHeight));
    // The relative knob also covers the strip, since the label and the lock are hidden in its
    // mode. In the example above it is 199 high, against 165 for the absolute knob.
    relativeKnob.setBounds (2, top, iw, nonNegative (h2 - top));
}

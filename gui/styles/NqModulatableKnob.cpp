/*
 * Ties one value slider and two modulation slots to neighbouring keys of the same state tree and
 * arranges them with the slots beside the slider or in a row below it. Source and depth changes
 * come in through setModulationSource and setModulationDepthDisplay, which only write properties
 * on the value slider and repaint it. The layout is chosen in resized from sideSlots, linearMode
 * and the visibility of the value button, so setBarStyle settles these before it lays out again.
 */
#include "gui/styles/NqModulatableKnob.h"

#include "gui/foundation/PropertyReaders.h"
#include "gui/foundation/StyledSliderSetup.h"
#include "gui/pitch/WidgetBindings.h"
#include "gui/styles/ModulatableKnobSupport.h"

namespace
{
// The start of a centred run in a free space of `freeSpace` pixels, from the one-pixel border.
int centredStart (int freeSpace)
{
    return 1 + freeSpace / 2;
}
} // namespace

NqModulatableKnob::NqModulatableKnob()
{
    setupStyledSlider (*this, valueSlider, &knobStyle.get(), "----", "FX Knob  :  ");
    // This grey is the base that the rotary style lightens and darkens for the thumb's face. The
    // two colours after it have a zero alpha byte and are fully transparent.
    valueSlider.setColour (juce::Slider::thumbColourId, juce::Colour (0xffb4b4b4));
    valueSlider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x0000a1e9));
    valueSlider.setColour (juce::Slider::trackColourId, juce::Colour (0x00e4007f));
    applySliderVelocityOffset (valueSlider, velocityOffset);

    for (int i = 0; i < (int) slots.size(); ++i)
    {
        slots[(size_t) i].slotIndex = i;

        if (i < modSlotCount)
            addAndMakeVisible (slots[(size_t) i]);
    }
}

NqModulatableKnob::~NqModulatableKnob()
{
    // The shared styles are declared after the slider and the button, so they are released before
    // them. Detaching here keeps either component from pointing at a style that may already be
    // gone.
    valueSlider.setLookAndFeel (nullptr);
    valueButton.setLookAndFeel (nullptr);
}

void NqModulatableKnob::attachToState (juce::ValueTree tree, const juce::String& key, float defaultValue,
                                       juce::NormalisableRange<double> range)
{
    bindSliderToProperty (tree, key, defaultValue, range, valueSlider);
    const auto unitTag = nq::modulation::unitTagOfKey (key);

    // Slot keys are built from the control's key: "cut" binds the first slot to "cut_md1" and
    // "cut_ms1", the second to "cut_md2" and "cut_ms2". Changed suffixes would no longer find
    // values stored under the old keys.
    for (int i = 0; i < modSlotCount; ++i)
        slots[(size_t) i].attachToState (tree, key + "_md" + juce::String (i + 1), key + "_ms" + juce::String (i + 1), unitTag);
}

void NqModulatableKnob::setKnobColour (juce::Colour colour)
{
    backgroundColour = colour;
    valueSlider.setColour (juce::Slider::backgroundColourId, colour);

    for (int i = 0; i < modSlotCount; ++i)
        slots[(size_t) i].setKnobColour (colour);

    // The label takes colours only in label mode 1, so labelMode has to be set before the colour
    // setters run.
    if (labelMode == 1)
        label.setColour (juce::Label::backgroundColourId, colour);

    repaint();
}

void NqModulatableKnob::setTextColour (juce::Colour colour)
{
    valueSlider.setColour (juce::Slider::textBoxTextColourId, colour);

    if (labelMode == 1)
        label.setColour (juce::Label::textColourId, colour);
}

void NqModulatableKnob::setOutlineColour (juce::Colour colour)
{
    for (int i = 0; i < modSlotCount; ++i)
        slots[(size_t) i].setOutlineColour (colour);
}

void NqModulatableKnob::setFontSize (double size)
{
    // Writing a component property does not repaint, so the new size shows from the next paint on.
    valueSlider.getProperties().set ("fontsize", size);
}

// setUpLockButton writes the same button colours, apart from "bgcolor", so this must run after
// setBarStyle (false) for its palette column to last.
void NqModulatableKnob::setValueButtonColours (int colourIndex)
{
    nq::writeColourProperty (valueButton, "bgcolor", palette->role (1, colourIndex));
    // The outline is written without its alpha byte, so it reads back transparent.
    valueButton.getProperties().set ("outlinecolor",
                                     juce::String::toHexString ((int) (palette->role (23, colourIndex).getARGB() & 0x00ffffffu)));
    valueButton.setColour (juce::TextButton::buttonOnColourId, palette->role (4, colourIndex));
    valueButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff757575));
    valueButton.setColour (juce::TextButton::textColourOffId, palette->role (28, colourIndex));
    valueButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff202020));
}

void NqModulatableKnob::applyModSlotStyle()
{
    for (int i = 0; i < modSlotCount; ++i)
    {
        auto& slot = slots[(size_t) i];

        if (&slot.depthKnob.getLookAndFeel() != &slot.getSlotStyle())
            slot.depthKnob.setLookAndFeel (&slot.getSlotStyle());
    }
}

void NqModulatableKnob::setBarStyle (bool centred)
{
    linearMode = true;

    if (centred)
    {
        valueSlider.setLookAndFeel (&centerRelSliderStyle.get());
    }
    else
    {
        valueSlider.setLookAndFeel (&relSliderStyle.get());
        // The button becomes visible here, and resized takes that as the sign to leave room for it
        // between the slots.
        setUpLockButton();
    }

    valueSlider.setSliderStyle (juce::Slider::LinearVertical);
    // juce calls resized by itself only when the size changes, and a new bar style leaves the size
    // as it is.
    resized();
}

void NqModulatableKnob::setUpLockButton()
{
    addAndMakeVisible (valueButton);
    valueButton.setButtonText ("lock");
    valueButton.setLookAndFeel (&seq1SvgButtonStyle.get());
    valueButton.setClickingTogglesState (true);
    nq::writeColourProperty (valueButton, "outlinecolor", palette->role (23, 0));
    valueButton.setColour (juce::TextButton::buttonOnColourId, palette->role (4, 0));
    valueButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff757575));
    valueButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff454545));
    valueButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff202020));
    valueButton.getProperties().set ("reducefactor", 0.1);
}

// The slot is counted from 0 but the property names from 1: slot 0 writes "mod1trkcolor" and
// "polindex1", and its depth goes to "Mod1".
void NqModulatableKnob::setModulationSource (int slot, juce::Colour colour, int polarity)
{
    const auto number = juce::String (slot + 1);
    nq::writeColourProperty (valueSlider, "mod" + number + "trkcolor", colour);
    valueSlider.getProperties().set ("polindex" + number, polarity);
    valueSlider.repaint();
}

void NqModulatableKnob::setModulationDepthDisplay (int slot, double depth)
{
    valueSlider.getProperties().set ("Mod" + juce::String (slot + 1), nq::modulation::displayedDepth (depth, *curves));
    valueSlider.repaint();
}

void NqModulatableKnob::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void NqModulatableKnob::placeSlotRow (int slotSize, int width, int height)
{
    // A third of the space left over goes between the slots and the rest is shared by the two
    // ends: a width of 60 with slots of 20 gives a gap of 6 and slots at 8 and 34.
    const auto gap = (int) ((width - 2 * slotSize) * 0.333333);
    const auto x = centredStart (width - 2 * slotSize - gap);
    const auto y = height - slotSize + 1;
    slots[0].setBounds (x, y, slotSize, slotSize);
    slots[1].setBounds (x + slotSize + gap, y, slotSize, slotSize);
}

void NqModulatableKnob::resized()
{
    // One pixel stays free on each side. The clamp at zero covers a component that has no size
    // yet.
    const auto w = juce::jmax (0, getWidth() - 2), h = juce::jmax (0, getHeight() - 2);

    if (sideSlots != 0)
    {
        // With w 80, h 60 and a ratio of 0.25 the slots are 20 wide, the slider takes 59, and one
        // pixel separates them. The slots stand at x 61, y 8 and 34. The inner jmin gives up that
        // pixel when there is no room, so the slider's width cannot turn negative.
        const auto s = juce::jmin (w, (int) ((float) w * modSlotSizeRatio));
        valueSlider.setBounds (1, 1, (w - s) - juce::jmin (1, w - s), h);
        const auto gap = (int) ((h - 2 * s) * 0.333333);
        const auto y = centredStart (h - 2 * s - gap);
        slots[0].setBounds (w - s + 1, y, s, s);
        slots[1].setBounds (w - s + 1, y + s + gap, s, s);
        return;
    }

    if (! linearMode)
    {
        const auto s = juce::jmin (h, (int) ((float) h * modSlotSizeRatio));
        valueSlider.setBounds (1, 1, w, (h - s) - juce::jmin (1, h - s));
        placeSlotRow (s, w, h);
        return;
    }

    // The bar form ignores modSlotSizeRatio: its row takes a fifth of the height, with up to two
    // pixels between it and the slider.
    const auto s = juce::jmin (h, (int) ((float) h * 0.2f));
    valueSlider.setBounds (1, 1, w, (h - s) - juce::jmin (2, h - s));

    if (! valueButton.isVisible())
    {
        placeSlotRow (s, w, h);
        return;
    }

    // Three cells and two gaps: w 90 with cells of 20 gives a gap of 9 and x 7, so the slots stand
    // at 7 and 65, and the button, inset by a pixel all round, at 37 with a size of 18.
    const auto gap = (int) ((w - 3 * s) * 0.333333);
    const auto x = centredStart (w - 3 * s - 2 * gap);
    const auto y = h - s + 1;
    slots[0].setBounds (x, y, s, s);
    valueButton.setBounds (x + s + gap + 1, y + 1, juce::jmax (0, s - 2), juce::jmax (0, s - 2));
    slots[1].setBounds (x + 2 * s + 2 * gap, y, s, s);
}

void NqModulatableKnob::enablementChanged()
{
    const auto enabled = isEnabled();

    for (int i = 0; i < modSlotCount; ++i)
        slots[(size_t) i].setEnabled (enabled);

    if (labelMode == 1)
        label.setVisible (enabled);

    // The slider counts as disabled through its parent, so only its mouse handling is switched
    // here.
    valueSlider.setInterceptsMouseClicks (enabled, enabled);
}

/*
 * Pairs a number box with the modulation slots of the same state property. The constructor only
 * styles the two children; attachToState then binds both to one tree and key, and derives the
 * box's drawing hints and tooltip from the default value and range. Layout gives the slots their
 * width first and the number box what is left.
 */
#include "gui/pitch/SEQ1CtrlPanel_StrtSizeBox.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/pitch/ControlNumberBox.h"
#include "gui/pitch/WidgetBindings.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr int knobOutlineRole = 31;
constexpr juce::uint8 trackAlpha = 0x33;

juce::String tooltipFor (float defaultValue, const juce::NormalisableRange<double>& range)
{
    juce::String tooltip;

    if (defaultValue == 1.0f)
        tooltip = "Sets the seqeuncer start position";
    else if (defaultValue == 16.0f)
        tooltip = "Sets the running size";

    // Tested last, so the range end wins over the default: a default of 1 with a range ending at 3
    // gets the octave text. When nothing matches, the tooltip stays empty.
    if (range.end == 3.0)
        tooltip = "Sets the octave transposition";
    else if (range.end == 12.0)
        tooltip = "Sets the transpose value +/- 12st";

    return tooltip;
}
} // namespace

SEQ1CtrlPanel_StrtSizeBox::SEQ1CtrlPanel_StrtSizeBox()
{
    addAndMakeVisible (modKnobs);
    modKnobs.setKnobColour (palette->role (backgroundRole, colourIndex));
    modKnobs.setOutlineColour (palette->role (knobOutlineRole, colourIndex));

    addAndMakeVisible (numberBox);
    setUpControlNumberBox (numberBox, boxStyle.get(), *palette, 0.95, controlboxes::startSizeOffsetEntry, trackAlpha, true);
}

SEQ1CtrlPanel_StrtSizeBox::~SEQ1CtrlPanel_StrtSizeBox()
{
    numberBox.setLookAndFeel (nullptr);
}

void SEQ1CtrlPanel_StrtSizeBox::attachToState (juce::ValueTree tree, const juce::String& key, float defaultValue,
                                               juce::NormalisableRange<double> range)
{
    bindSliderToProperty (tree, key, defaultValue, range, numberBox);
    modKnobs.attachToState (tree, key);
    numberBox.getProperties().set ("maxval", range.end);
    // A range of -12 to 12 gives 1, a range starting at 0 gives 0.
    numberBox.getProperties().set ("bipolar", range.start < 0.0 ? 1 : 0);
    numberBox.setTooltip (tooltipFor (defaultValue, range));
}

void SEQ1CtrlPanel_StrtSizeBox::paint (juce::Graphics& g)
{
    g.fillAll (palette->role (backgroundRole, colourIndex));
}

void SEQ1CtrlPanel_StrtSizeBox::resized()
{
    const int w = getWidth() - 2, h = juce::jmax (getHeight(), 0);
    // Slot width follows the height but never exceeds the inner width. At 122 by 24, k is 50, so
    // the slots start at x 71; with a gap of 6 the number box is 64 wide.
    const int k = juce::jmax (0, juce::jmin (w, (int) (knobWidthFactor * (float) h)));
    modKnobs.setBounds (w - k + 1, 0, k, h);

    const int gap = juce::jmin (w - k, juce::jmax (2, nq::scaledSize (k, 0.12f)));
    numberBox.setBounds (1, 1, juce::jmax (0, w - k - gap), juce::jmax (0, h - 2));
}

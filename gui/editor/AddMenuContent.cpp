/*
 * Builds the grid of unit buttons shown in the add-unit call-out. The unit index decides
 * everything about a button: its caption, its kind and colour, and its cell. The constructor sets
 * up the buttons once from the flags it is given, so later changes to those flags do not show in
 * an open menu. resized only places the buttons.
 */
#include "gui/editor/AddMenuContent.h"

#include "gui/editor/DialogSupport.h"
#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"

namespace
{
const juce::Colour textOff { 0xfff0f0f0 };

const char* const captions[AddMenuContent::numUnits] = { "Pitch SEQ1", "Pitch SEQ2", "Pitch SEQ3", "Pitch SEQ4",
                                                         "Param SEQ1", "Param SEQ2", "Param SEQ3", "Param SEQ4",
                                                         "CC SEQ1",    "CC SEQ2",    "CC SEQ3",    "CC SEQ4",
                                                         "Oct/TP SEQ", "CC Rack1",   "CC Rack2" };

// Pitch, parameter, CC, octave/transpose, CC rack.
const juce::uint32 kindColours[] = { 0xff34aa91, 0xfff0c50f, 0xfff7798a, 0xff00a1e9, 0xff9554af };

int kindOf (int unit)
{
    // Units 0..11 fall into three kinds of four, so unit 6 is kind 1. Unit 12 is a kind of its
    // own, and units 13 and 14 share the last one.
    return unit < 12 ? unit / 4 : (unit == 12 ? 3 : 4);
}
} // namespace

juce::String AddMenuContent::unitCaption (int unit)
{
    return captions[juce::jlimit (0, numUnits - 1, unit)];
}

juce::Colour AddMenuContent::kindColour (int unit)
{
    // The index is clamped first, so an out-of-range unit takes the colour of the nearest valid
    // one instead of reading past the table.
    return juce::Colour (kindColours[kindOf (juce::jlimit (0, numUnits - 1, unit))]);
}

juce::Rectangle<int> AddMenuContent::computeCell (int unit, int w, int h)
{
    // Integer division leaves spare pixels at the right and bottom edges. In a 400 x 200 menu a
    // cell is 100 x 50, and unit 6 (column 1, row 2) gets 98 x 48 at 101, 101 after the inset.
    const int cellWidth = juce::jmax (0, w) / numColumns, cellHeight = juce::jmax (0, h) / numRows;
    return juce::Rectangle<int> (unit / numRows * cellWidth, unit % numRows * cellHeight, cellWidth, cellHeight)
        .reduced (1);
}

AddMenuContent::AddMenuContent (const UnitFlags& unitPresent)
{
    for (int unit = 0; unit < numUnits; ++unit)
    {
        auto& button = unitButtons[(size_t) unit];
        const auto colour = kindColour (unit);

        addAndMakeVisible (button);
        button.setButtonText (unitCaption (unit));
        // The button keeps only a reference to the style. buttonStyle is declared before
        // unitButtons, so the buttons are destroyed first; keep that order.
        button.setLookAndFeel (&buttonStyle.get());
        button.getProperties().set ("fontsize", 0.55f);
        button.getProperties().set ("fontface", "SemiBold");
        button.getProperties().set ("corner", 1.0f);
        nq::writeColourProperty (button, "outlinecolor", colour);
        button.setColour (juce::TextButton::buttonColourId, nq::darkenChannels (colour, 0.8333333));
        button.setColour (juce::TextButton::buttonOnColourId, nq::darkenChannels (colour, 0.5263158));
        button.setColour (juce::TextButton::textColourOffId, textOff);
        button.setColour (juce::TextButton::textColourOnId, colour);
        // The flag is inverted: a unit that is present gets a disabled button, which cannot be
        // clicked.
        button.setEnabled (! unitPresent[(size_t) unit]);
        button.onClick = [this] { nq::dismissEnclosingCallOut (*this); };
    }
}

void AddMenuContent::resized()
{
    for (int unit = 0; unit < numUnits; ++unit)
        unitButtons[(size_t) unit].setBounds (computeCell (unit, getWidth(), getHeight()));
}

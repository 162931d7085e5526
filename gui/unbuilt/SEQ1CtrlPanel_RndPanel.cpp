/*
 * Builds a row of dice units over one shared value tree and puts a button for all of them in
 * front. Each unit loads and stores its own values after setTarget, so this class only hands out
 * targets, colours and places. The button has no click handler here.
 */
#include "gui/unbuilt/SEQ1CtrlPanel_RndPanel.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/unbuilt/SEQ1Colours.h"
#include "gui/unbuilt/SEQ1Layout.h"

namespace
{
// The position ties a name to its stored keys, so reordering would join names to other targets'
// values. The unit also compares "S" and "OO" by text when it shows its lock.
const char* const targetNames[seq1::numLockRows] = { "N", "O", "V", "G", "P", "S", "OO" };
} // namespace

SEQ1CtrlPanel_RndPanel::SEQ1CtrlPanel_RndPanel (juce::ValueTree guiState) : tree (std::move (guiState))
{
    for (int k = 1; k <= seq1::numLockRows; ++k)
    {
        auto& unit = diceUnits[(size_t) (k - 1)];
        addAndMakeVisible (unit);
        // Keys count from 1 and the array from 0: k = 3 is "V", with "sq1_prmlck3" and
        // "sq1_rndrng3".
        unit.setTarget (k, targetNames[k - 1], seq1::rangeKey (k), tree);
    }

    addAndMakeVisible (allTargets);
    allTargets.setLookAndFeel (&diceStyle.get());
    allTargets.getProperties().set ("labeltext", "All");
    refreshColours();
}

SEQ1CtrlPanel_RndPanel::~SEQ1CtrlPanel_RndPanel()
{
    allTargets.setLookAndFeel (nullptr);
}

void SEQ1CtrlPanel_RndPanel::refreshColours()
{
    currentColour = palette->role (1, colourIndex);

    for (auto& unit : diceUnits)
    {
        // The index goes in first, because the unit reads its own copy while refreshing.
        unit.colourIndex = colourIndex;
        unit.refreshColours();
    }

    nq::writeColourProperty (allTargets, "textcolor", palette->role (16, colourIndex));
    seq1colours::applyToggleColours (allTargets, juce::Colour (0xffc0c0c0), palette->role (1, colourIndex),
                                     palette->role (28, colourIndex), palette->role (1, colourIndex));
    repaint();
}

void SEQ1CtrlPanel_RndPanel::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void SEQ1CtrlPanel_RndPanel::resized()
{
    using namespace seq1layout;
    const int mx = m2 (nq::scaledSize (getWidth(), 0.015f));
    const int a = nonNegative (getWidth() - 2 * mx);
    const int s = juce::jmin (a, 2);
    const float f = 0.12f * (float) (a - s);
    const int cw = (int) f;
    // Each column is 12% of the usable width, and half of what eight columns and 7 pixels leave
    // goes in front. A usable width of 410 gives f = 49.2, cw = 49 and a shift of 4.7, cut to 4.
    const int firstX = mx + s + (int) (((float) (a - s) - 8.0f * f - 7.0f) / 2.0f);
    const int h = nonNegative (getHeight() - 2);

    allTargets.setBounds (firstX, nq::scaledSize (getHeight(), 0.125f), cw, nonNegative (h - 2 * nq::scaledSize (h, 0.18f)));

    for (int i = 0; i < seq1::numLockRows; ++i)
        diceUnits[(size_t) i].setBounds (firstX + cw + 3 + i * (cw + 1), 1, cw, h);
}

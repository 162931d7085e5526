/*
 * Holds the eight dice of one unit. The constructor ties each dice unit to the shared state tree
 * under its own range key, while the All dice keeps no state and sends its click up to the
 * enclosing editor's processor. Colours and bounds flow the other way, from the panel down to its
 * children.
 */
#include "gui/pitch/CenterCtrlPanel_RndPanel.h"

#include "core/NqMarlov3AudioProcessor.h"
#include "gui/editor/NqMarlov3AudioProcessorEditor.h"
#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/PropertyReaders.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr int allTextRole = 16;
constexpr int everyTarget = 0;
const std::array<const char*, setall::numDiceUnits> diceLabels { "N", "O", "V", "G", "P", "S", "OO" };
} // namespace

CenterCtrlPanel_RndPanel::CenterCtrlPanel_RndPanel (int kind, int unit, juce::ValueTree guiState)
    : tree (std::move (guiState)), background (palette->role (backgroundRole, colourIndex)), unitKind (kind), unitIndex (unit)
{
    // Target numbers start at 1 because 0 is everyTarget, hence the k - 1 for both arrays: "N" is
    // target 1 at index 0.
    for (int k = 1; k <= setall::numDiceUnits; ++k)
    {
        auto& diceUnit = diceUnits[(size_t) (k - 1)];
        addAndMakeVisible (diceUnit);
        diceUnit.attachToState (diceLabels[(size_t) (k - 1)], setall::rangeKey (unitKind, unitIndex, k).toString(),
                                unitKind, unitIndex, k, tree);
    }

    setUpAllDice();
}

CenterCtrlPanel_RndPanel::~CenterCtrlPanel_RndPanel()
{
    // diceStyle is declared after allDice and so is released first; the button has to let go of
    // the style before that.
    allDice.setLookAndFeel (nullptr);
}

void CenterCtrlPanel_RndPanel::setUpAllDice()
{
    addAndMakeVisible (allDice);
    setUpDiceButton (allDice, diceStyle.get(), "Randomizes all step parameters except it locked");
    allDice.getProperties().set ("labeltext", "All");
    nq::writeColourProperty (allDice, "focuscolor", palette->role (setall::unitColourRole (unitKind), colourIndex));
    applyDiceButtonColours (allDice, *palette, colourIndex);
    allDice.onClick = [this] { rollAllDice(); };
}

void CenterCtrlPanel_RndPanel::rollAllDice()
{
    // Outside an editor there is no processor to reach, so the click does nothing.
    if (auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>())
        editor->getProcessor().randomiseUnitSteps (unitKind, unitIndex, everyTarget, allDice.rightClicked);
}

void CenterCtrlPanel_RndPanel::setColourIndex (int index)
{
    colourIndex = index;
    background = palette->role (backgroundRole, colourIndex);

    for (auto& diceUnit : diceUnits)
        diceUnit.setColourIndex (colourIndex);

    nq::writeColourProperty (allDice, "textcolor", palette->role (allTextRole, colourIndex));
    applyDiceButtonColours (allDice, *palette, colourIndex);
    repaint();
}

void CenterCtrlPanel_RndPanel::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void CenterCtrlPanel_RndPanel::resized()
{
    // At a width of 524, m is 10, iw 502, u 60 and x0 18. The All dice starts at 18, the units
    // follow from 81 in steps of 61, and the last one ends at 507.
    const int m = juce::jmax (2, nq::scaledSize (getWidth(), 0.02f));
    const int outer = juce::jmax (0, getWidth() - 2 * m);
    const int iw = outer - juce::jmin (2, outer);
    const int u = nq::scaledSize (iw, 0.12f);
    // The eight columns and their seven 1-pixel gaps, centred.
    const int x0 = m + 2 + (int) (((float) iw - 8.0f * 0.12f * (float) iw - 7.0f) / 2.0f);

    const int ih = juce::jmax (0, getHeight() - 2);
    const int d = ih - nq::scaledSize (ih, 0.15f);
    const int e = juce::jmin (d, nq::scaledSize (d, 0.19f));
    allDice.setBounds (x0, e + 1, juce::jmax (0, u - 1), d - e);

    for (size_t k = 0; k < diceUnits.size(); ++k)
        diceUnits[k].setBounds (x0 + u + 3 + (int) k * (u + 1), 1, u, ih);
}

/*
 * Stacks three number-box rows and forwards steps, parameters and colours to them.
 */
#include "gui/foundation/LayoutMath.h"
#include "gui/unbuilt/SEQ1StepRows.h"

namespace
{
// Paired with rows by index, so this order is also the order from top to bottom on screen.
const char* const rowFields[SEQ1StepVgpPanel::numRows] = { "vel", "gate", "prob" };
} // namespace

SEQ1StepVgpPanel::SEQ1StepVgpPanel()
{
    for (auto& row : rows)
        addAndMakeVisible (row);
}

void SEQ1StepVgpPanel::setFirstStep (int firstStep)
{
    for (auto& row : rows)
        row.setFirstStep (firstStep);
}

void SEQ1StepVgpPanel::attachHostParameters (juce::AudioProcessorValueTreeState& state)
{
    for (int i = 0; i < numRows; ++i)
        rows[(size_t) i].attachHostParameters (state, rowFields[i]);
}

void SEQ1StepVgpPanel::refreshColours()
{
    currentColour = palette->role (1, colourIndex);

    for (auto& row : rows)
    {
        row.colourIndex = colourIndex;
        row.refreshColours();
    }

    repaint();
}

void SEQ1StepVgpPanel::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void SEQ1StepVgpPanel::resized()
{
    const int g = seq1layout::nonNegative (getHeight() - 2);
    const int rowHeight = nq::scaledSize (g, 0.32f);
    // Centres three rows and the two single-pixel gaps between them. At height 112, g is 110 and
    // rowHeight 35, which leaves 3 spare pixels: firstY is 2, the rows start at 2, 38 and 74, and
    // the last ends at 109.
    const int firstY = 1 + (g - 3 * rowHeight - 2) / 2;

    for (int i = 0; i < numRows; ++i)
        rows[(size_t) i].setBounds (0, firstY + i * (rowHeight + 1), getWidth(), rowHeight);
}

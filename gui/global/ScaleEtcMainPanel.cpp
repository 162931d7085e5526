/*
 * Lines up five panels in one row with thin bars between the sections, and hands colour changes
 * down to them. computeLayout cuts the width from left to right, each cell taking a share of what
 * the previous ones left; resized applies the rectangles and merges the bars into one path.
 * refreshColours is where the bars get their fill and the panels the current colour index.
 */
#include "gui/global/ScaleEtcMainPanel.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"

namespace
{
constexpr double separatorLightening = 0.71428573;

// Takes a proportion of what is left, never more than is left.
int takeShare (int& left, float proportion)
{
    const int share = juce::jmin (left, nq::scaledSize (left, proportion));
    left -= share;
    return share;
}

// Keeps a margin inside a cell: a proportion of its width, from 1 to 8 pixels.
int cellMargin (int width)
{
    return juce::jlimit (1, 8, nq::scaledSize (width, 0.07f));
}
} // namespace

ScaleEtcMainPanel::Layout ScaleEtcMainPanel::computeLayout (int w, int h)
{
    using nq::scaledSize;
    const int margin = juce::jlimit (1, 8, scaledSize (h, 0.05f));
    int left = juce::jmax (0, w - 2);
    const int height = juce::jmax (0, h - 2 * margin);
    const int y = margin + 1, childHeight = juce::jmax (0, height - 2);

    const int leftMargin = juce::jmin (left, juce::jlimit (2, 8, scaledSize (left, 0.004f)));
    left -= leftMargin;

    Layout layout;
    // The shares apply to the remaining width, so changing one proportion or the order shifts
    // every later cell. If 200 pixels are left and swing takes 22, the next cell gets 21% of 178,
    // not of 200.
    const int swingWidth = takeShare (left, 0.11f);
    layout.swing = { leftMargin + 2, y, juce::jmax (0, swingWidth - 3), childHeight };
    const int x1 = leftMargin + swingWidth + 1;

    const int octTpWidth = takeShare (left, 0.21f);
    layout.octTp = { x1 + 2, y, juce::jmax (0, octTpWidth - 4), childHeight };

    // This share gets no rectangle; it only moves x2 along, which leaves the gap.
    const int emptyWidth = takeShare (left, 0.18f);
    const int x2 = x1 + octTpWidth + emptyWidth;

    const int scaleWidth = takeShare (left, 0.53f);
    layout.scale = { x2 + 2, y, juce::jmax (0, scaleWidth - 4), childHeight };
    const int x3 = x2 + scaleWidth;

    const int restartWidth = juce::jmin (left, scaledSize (left, 0.5f));
    const int restartMargin = cellMargin (restartWidth);
    layout.restart = { x3 + restartMargin, y, juce::jmax (0, restartWidth - 2 * restartMargin), childHeight };

    // The recorder takes whatever restart leaves, so rounding cannot leave a strip unused.
    const int recorderWidth = left - restartWidth;
    const int recorderMargin = cellMargin (recorderWidth);
    layout.recorder = { x3 + restartWidth + recorderMargin, y, juce::jmax (0, recorderWidth - 2 * recorderMargin),
                        childHeight };

    const std::array<int, numSeparators> barPositions { x1, x1 + octTpWidth, x2, x3 + 1, x3 + restartWidth + 1 };

    for (size_t i = 0; i < barPositions.size(); ++i)
        layout.separators[i] = { (float) barPositions[i] + 0.5f, (float) margin, 1.0f, (float) height };

    return layout;
}

ScaleEtcMainPanel::ScaleEtcMainPanel (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree,
                                      juce::ValueTree paramTree, Marlov3GlobalData& globalModel, ScaleData& scaleModel)
    : swingPanel (state), octTpPanel (state), scalePanel (state, mainTree, paramTree, globalModel, scaleModel),
      resetPanel (state), recorderPanel (paramTree, globalModel)
{
    currentColour = palette->role (1, colourIndex);

    // The bars lie behind the panels.
    for (auto* child : std::initializer_list<juce::Component*> { &separators, &swingPanel, &octTpPanel, &scalePanel,
                                                                  &resetPanel, &recorderPanel })
        addAndMakeVisible (child);

    // An opaque component promises to cover its whole area, so paint must keep filling it with a
    // colour of full alpha.
    setOpaque (true);
}

void ScaleEtcMainPanel::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void ScaleEtcMainPanel::resized()
{
    const auto layout = computeLayout (getWidth(), getHeight());
    swingPanel.setBounds (layout.swing);
    octTpPanel.setBounds (layout.octTp);
    scalePanel.setBounds (layout.scale);
    resetPanel.setBounds (layout.restart);
    recorderPanel.setBounds (layout.recorder);

    juce::Path bars;

    for (const auto& bar : layout.separators)
        bars.addRectangle (bar);

    // A drawable takes its position from its path, in this page's coordinates, so the bars need no
    // setBounds.
    separators.setPath (bars);
}

void ScaleEtcMainPanel::refreshColours()
{
    currentColour = palette->role (1, colourIndex);
    separators.setFill (nq::lightenChannels (currentColour, separatorLightening));

    for (auto* panel : std::initializer_list<NqGuiBase*> { &swingPanel, &octTpPanel, &scalePanel })
    {
        // The index must be stored before refreshColours runs on the panel. The other two panels
        // take theirs through setColourIndex, which does both steps.
        panel->colourIndex = colourIndex;
        panel->refreshColours();
    }

    resetPanel.setColourIndex (colourIndex);
    recorderPanel.setColourIndex (colourIndex);
    repaint();
}

/*
 * Lays out sixteen step columns under a strip of LEDs and passes state, page, mode and colour
 * changes on to them. Binding and paging are separate: attachToState() ties the steps to
 * properties of the tree, while setPageIndex() renumbers them and moves the LED range without
 * changing which properties they edit.
 */
#include "gui/pitch/CenterPitchSeq_PageUnit.h"

#include "gui/foundation/LayoutMath.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr float columnShare = 0.0624f;
} // namespace

CenterPitchSeq_PageUnit::CenterPitchSeq_PageUnit (int unitIndex, const Marlov3GlobalData* stepSource)
    : leds (unitIndex, stepSource)
{
    addAndMakeVisible (leds);

    for (auto& step : steps)
        addAndMakeVisible (step);

    currentColour = palette->role (backgroundRole, colourIndex);
}

void CenterPitchSeq_PageUnit::attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix, int page)
{
    for (int i = 0; i < stepsPerPage; ++i)
    {
        const int stepIndex = stepsPerPage * page + i;
        steps[(size_t) i].attachToState (unitTree, keyPrefix, stepIndex);
        // The step does not keep the index it was bound with, so it is stored here. Page 1 and i =
        // 3 give 19, bound to keys ending in 20.
        steps[(size_t) i].setStepIndex (stepIndex);
    }
}

void CenterPitchSeq_PageUnit::setPageIndex (int page)
{
    for (int i = 0; i < stepsPerPage; ++i)
        steps[(size_t) i].setStepIndex (stepsPerPage * page + i);

    const int first = page != 0 ? stepsPerPage : 0;
    leds.setStepRange (first, first + stepsPerPage);
}

void CenterPitchSeq_PageUnit::setVgpMode (bool on)
{
    for (auto& step : steps)
        step.setVgpMode (on);
}

void CenterPitchSeq_PageUnit::relayoutSteps()
{
    if (getWidth() > 0)
        for (auto& step : steps)
            step.resized();
}

void CenterPitchSeq_PageUnit::refreshColours()
{
    currentColour = palette->role (backgroundRole, colourIndex);

    for (auto& step : steps)
        step.setColourIndex (colourIndex);

    leds.setColourIndex (colourIndex);
    repaint();
}

void CenterPitchSeq_PageUnit::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void CenterPitchSeq_PageUnit::resized()
{
    const int w = juce::jmax (0, getWidth() - 2), h = juce::jmax (0, getHeight() - 2);
    const int inner = juce::jmax (0, w - 4);
    const int ledHeight = juce::jmin (h, juce::jmax (2, nq::scaledSize (h, 0.013f)));
    const int columnWidth = nq::scaledSize (inner, columnShare);
    // Sixteen shares make 0.9984 of the inner width, and half of what is left goes in front: 800
    // pixels leave 1.28, half of which truncates to 0, so x0 is 5.
    const int x0 = 5 + (int) (((float) inner - (float) stepsPerPage * ((float) inner * columnShare)) / 2.0f);

    for (int i = 0; i < stepsPerPage; ++i)
        steps[(size_t) i].setBounds (x0 + i * columnWidth, ledHeight + 2, columnWidth, juce::jmax (0, h - ledHeight - 2));

    // The width is an exact multiple of sixteen, so the strip's own division gives the same
    // columns as the steps.
    leds.setBounds (x0, 1, stepsPerPage * columnWidth, ledHeight);
}

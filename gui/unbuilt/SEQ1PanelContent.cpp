/*
 * Assembles one page of 16 steps from stacked rows and forwards parameters, mode and colours to
 * them. The constructor numbers the rows' steps, which must come before attachHostParameters
 * because the units form their parameter ids from those numbers. Layout hands out the height from
 * a shrinking remainder, so the rows cannot add up to more than the panel has.
 */
#include "gui/unbuilt/SEQ1PanelContent.h"

#include "gui/foundation/LayoutMath.h"

SEQ1PanelContent::SEQ1PanelContent (int firstStep)
{
    for (NqGuiBase* row : std::initializer_list<NqGuiBase*> { &knobRow, &octaveRow, &onOffRow, &slurRow, &vgpRow, &ledRow })
        addAndMakeVisible (row);

    knobRow.setFirstStep (firstStep);
    octaveRow.setFirstStep (firstStep);
    onOffRow.setFirstStep (firstStep);
    slurRow.setFirstStep (firstStep);
    vgpRow.setFirstStep (firstStep);
    // The end is exclusive: firstStep 16 gives the window 16 to 32, whose last step is 31.
    ledRow.setPageWindow (firstStep, firstStep + seq1layout::numColumns);
}

void SEQ1PanelContent::attachHostParameters (juce::AudioProcessorValueTreeState& state)
{
    // The LED row is not bound here: it follows the playing step, not a parameter.
    knobRow.attachHostParameters (state);
    octaveRow.attachHostParameters (state, "oct");
    onOffRow.attachHostParameters (state, "spwr");
    slurRow.attachHostParameters (state, "slr");
    vgpRow.attachHostParameters (state);
}

void SEQ1PanelContent::setRelativeMode (bool relative)
{
    knobRow.setRelativeMode (relative);
}

void SEQ1PanelContent::refreshColours()
{
    currentColour = palette->role (1, colourIndex);
    knobRow.currentColour = currentColour;

    for (NqGuiBase* row : std::initializer_list<NqGuiBase*> { &knobRow, &octaveRow, &onOffRow, &slurRow, &vgpRow, &ledRow })
    {
        // A row picks its colours by its own colourIndex, so the index is handed down before the
        // refresh.
        row->colourIndex = colourIndex;
        row->refreshColours();
    }

    repaint();
}

void SEQ1PanelContent::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void SEQ1PanelContent::resized()
{
    using namespace seq1layout;
    const int w = nonNegative (getWidth() - 4);
    const int h = getHeight();
    int rest = h;

    // Takes the next rows' pixels from what remains; none is more than that.
    auto take = [&rest] (int wanted) { const int got = juce::jmin (rest, wanted); rest -= got; return got; };

    int y = take (m2 (nq::scaledSize (h, 0.02f)));
    // The result is dropped and y stays put, so these pixels are held back as the bottom margin.
    // At height 320, y starts at 6 and 3 pixels are held back; the LEDs then get 9 pixels at y 6
    // and the knobs 117 at y 16.
    take (juce::jlimit (2, 8, nq::scaledSize (rest, 0.01f)));

    const int ledHeight = take (juce::jmax (4, nq::scaledSize (rest, 0.029f)));
    ledRow.setBounds (2, y, w, ledHeight);
    y += ledHeight + take (1);

    const int knobHeight = take (nq::scaledSize (rest, 0.39f));
    knobRow.setBounds (2, y, w, knobHeight);
    y += knobHeight + take (1);

    const int octaveHeight = take (nq::scaledSize (rest, 0.24f));
    octaveRow.setBounds (2, y, w, octaveHeight);
    y += octaveHeight + take (1);

    // Fixed before the toggles take their share: slur and on/off are placed upwards from here, and
    // the number boxes fill what remains between them and the octaves.
    const int bottom = y + rest;
    const int slurHeight = take (nq::scaledSize (rest, 0.179f));
    const int gap = take (1);
    const int onOffHeight = take (slurHeight);
    take (1);
    slurRow.setBounds (2, bottom - slurHeight, w, slurHeight);
    onOffRow.setBounds (2, bottom - slurHeight - gap - onOffHeight, w, onOffHeight);

    vgpRow.setBounds (2, y, w, juce::jmin (rest, nq::scaledSize (rest, 0.99f)));
}

/*
 * Holds one or two modulation slots, binds each to a pair of keys derived from the control's key,
 * and fits them as squares into whatever bounds it is given. The requested count is clamped, so 0
 * still yields one slot.
 */
#include "gui/styles/NqPairOfModKnobs.h"

#include "gui/styles/ModulatableKnobSupport.h"

NqPairOfModKnobs::NqPairOfModKnobs (int count) : modSlotCount (juce::jlimit (1, 2, count))
{
    for (int i = 0; i < modSlotCount; ++i)
    {
        slots[(size_t) i].slotIndex = i;
        addAndMakeVisible (slots[(size_t) i]);
    }
}

void NqPairOfModKnobs::attachToState (juce::ValueTree tree, const juce::String& key)
{
    const auto unitTag = nq::modulation::unitTagOfKey (key);

    for (int i = 0; i < modSlotCount; ++i)
        slots[(size_t) i].attachToState (tree, key + "_md" + juce::String (i + 1), key + "_ms" + juce::String (i + 1), unitTag);
}

void NqPairOfModKnobs::setKnobColour (juce::Colour colour)
{
    backgroundColour = colour;

    for (auto& slot : slots)
        slot.setKnobColour (colour);

    repaint();
}

void NqPairOfModKnobs::setOutlineColour (juce::Colour colour)
{
    for (auto& slot : slots)
        slot.setOutlineColour (colour);

    repaint();
}

void NqPairOfModKnobs::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void NqPairOfModKnobs::resized()
{
    const auto w = getWidth(), h = getHeight(), half = h / 2;
    int size = w, y = 0;

    // Between one and two heights wide, the slots nearly share the width: 100 by 60 gives squares
    // of 49 at x 1 and 50, y 6. From two heights on they take the full height: 200 by 40 gives
    // squares of 40 at x 37 and 123.
    if (h < w && w < 2 * h)
    {
        size = (int) (w * 0.49);
        y = half - size / 2;
    }
    else if (w >= 2 * h)
    {
        size = h;
    }

    if (modSlotCount > 1)
    {
        const auto freeSpace = w - 2 * size;
        const auto gap = juce::jmax (0, (int) (freeSpace * 0.39));
        const auto x = (freeSpace - gap) / 2;
        slots[0].setBounds (x, y, size, size);
        slots[1].setBounds (x + size + gap, y, size, size);
        return;
    }

    const auto t = juce::jmin (juce::jmax (0, w), juce::jmax (0, h));
    slots[0].setBounds (w / 2 - t / 2, half - t / 2, t, t);
}

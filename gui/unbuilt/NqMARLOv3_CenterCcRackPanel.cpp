/*
 * Fills the common unit panel with a row of knob slots, a snapshot selector and a modulator area.
 * The constructor binds the slots to the unit's state, and attachHostParameters later ties power
 * and snapshot to the host and passes on the colour index. resized divides the areas that the base
 * class has laid out.
 */
#include "gui/unbuilt/NqMARLOv3_CenterCcRackPanel.h"

#include "gui/foundation/LayoutMath.h"

NqMARLOv3_CenterCcRackPanel::NqMARLOv3_CenterCcRackPanel (int unit, juce::ValueTree units, juce::ValueTree modulators,
                                                          LfoData* lfo, juce::ValueTree gui)
    : CenterUnbuiltUnitPanel (UnbuiltUnitIdentity::rackKind, unit, std::move (units), std::move (modulators), lfo,
                              std::move (gui))
{
    for (int i = 0; i < numSlots; ++i)
    {
        addAndMakeVisible (slots[(size_t) i]);

        // Slots are numbered from 1 in the state but from 0 in the array. Without a valid tree
        // they stay unbound.
        if (unitTree.isValid())
            slots[(size_t) i].attachToState (unitTree, identity.prefix, i + 1);
    }

    refreshColours();
}

void NqMARLOv3_CenterCcRackPanel::attachHostParameters (juce::AudioProcessorValueTreeState& state)
{
    attachPowerParameter (state, identity.key ("pwr"));
    // Read after the attachment, so the controls follow the power state that it leaves on the
    // button.
    setUnitEnabled (powerButton.getToggleState());
    snapSelector.attachSnapshotParameter (identity.unitNumber, state, identity.key ("snp"));

    for (auto& slot : slots)
        slot.setColourIndex (colourIndex);

    readSnapshotIndex();
}

void NqMARLOv3_CenterCcRackPanel::setUnitEnabled (bool enabled)
{
    for (auto& slot : slots)
        slot.setEnabled (enabled);

    snapSelector.setEnabled (enabled);
    modulatorArea.setEnabled (enabled);
}

void NqMARLOv3_CenterCcRackPanel::refreshColours()
{
    refreshUnitColours();
}

void NqMARLOv3_CenterCcRackPanel::resized()
{
    const bool tooSmall = collapseWhenTooSmall();
    layoutHeader();

    if (! tooSmall)
        layoutCaption();

    // Minimising hides the body, while a panel that is merely too small keeps its parts visible
    // but does not place them again.
    const bool shown = ! minimiseButton.getToggleState();

    for (auto& slot : slots)
        slot.setVisible (shown);

    snapSelector.setVisible (shown);
    modulatorArea.setVisible (shown);

    if (shown && ! tooSmall)
    {
        modulatorArea.setBounds (lowerArea);

        const auto s = bodyArea;
        const int inset = juce::jmin (s.getHeight(), juce::jlimit (2, 8, nq::scaledSize (s.getHeight(), 0.05f)));
        const int slotHeight = juce::jmax (s.getHeight() - inset - 2, 0);
        // With a width of 404 the pitch is 44 and the room 44 / 7 = 6, so the gap is 6. The first
        // slot starts 9 pixels in, each is 40 wide, and the last ends at 399.
        const double pitch = 0.11 * juce::jmax (s.getWidth() - 4, 0);
        // The gap narrows where eight slots and seven full gaps would run past the step area.
        const int room = juce::jmax (0, s.getWidth() - 8 - numSlots * (int) pitch) / (numSlots - 1);
        const int gap = juce::jmin (room, juce::jlimit (1, 12, nq::scaledSize (s.getWidth(), 0.07f)));
        const int first = s.getX() + 2 + (int) ((s.getWidth() - 8 * pitch - 7 * gap) / 2) + 2;

        for (int i = 0; i < numSlots; ++i)
            slots[(size_t) i].setBounds (first + i * ((int) pitch + gap), s.getY() + inset + 1,
                                         juce::jmax ((int) pitch - 4, 0), slotHeight);

        const auto c = sideColumnArea;
        const int R = juce::jmin (c.getWidth(), nq::scaledSize (c.getWidth(), 0.11f));
        // The selector takes the right edge of the side column, and the one-pixel separator stands
        // two pixels to its left.
        snapSelector.setBounds (c.getRight() - R, c.getY() + 2, R - juce::jmin (R, 2), juce::jmax (0, c.getHeight() - 4));
        snapshotSeparator.clear();
        snapshotSeparator.addRectangle ((float) (c.getRight() - R - 2), (float) (c.getY() + 1), 1.0f,
                                        (float) juce::jmax (0, c.getHeight() - 2));
    }

    rebuildBackground();
}

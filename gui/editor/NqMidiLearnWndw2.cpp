/*
 * Puts a label and a button above the column that NqMidiLearnWndw lays out, and places all six
 * children from one computed layout at each resize.
 */
#include "gui/editor/NqMidiLearnWndw2.h"

#include "gui/foundation/LayoutMath.h"

NqMidiLearnWndw2::Layout NqMidiLearnWndw2::computeLayout (int w, int h)
{
    Layout result;

    auto column = juce::Rectangle<int> (0, 0, juce::jmax (0, w), juce::jmax (0, h))
                      .reduced (nq::scaledSize (w, 0.07f), nq::scaledSize (h, 0.04f));
    auto top = column.removeFromTop (nq::scaledSize (column.getHeight(), 0.28f));
    // Integer halving gives an odd pixel to the button: a section 29 high splits into 14 and 15.
    result.topLabel = top.removeFromTop (top.getHeight() / 2);
    result.topButton = top;
    result.rest = NqMidiLearnWndw::computeLearnColumn (column);
    return result;
}

NqMidiLearnWndw2::NqMidiLearnWndw2 (juce::Component& openedForComponent, const juce::String& text, juce::Colour colour)
    : MidiLearnWindowBase (openedForComponent, colour)
{
    addStyledChildren ({ &buttons[0], &buttons[1], &buttons[2], &labels[0], &labels[1], &labels[2] });
    labels[0].setText (text, juce::dontSendNotification);
}

void NqMidiLearnWndw2::resized()
{
    const auto layout = computeLayout (getWidth(), getHeight());
    buttons[0].setBounds (layout.topButton);
    labels[0].setBounds (layout.topLabel);

    // Index 0 of both arrays belongs to the top section, so the shared column's entries sit one
    // place higher.
    for (size_t i = 0; i < 2; ++i)
    {
        buttons[i + 1].setBounds (layout.rest.buttons[i]);
        labels[i + 1].setBounds (layout.rest.labels[i]);
    }
}

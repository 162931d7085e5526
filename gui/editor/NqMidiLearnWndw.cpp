/*
 * Lays two buttons and two labels out in one column, inset from the window's edges, and places
 * them again at each resize. computeLearnColumn also serves NqMidiLearnWndw2, so a change to its
 * proportions moves both panels.
 */
#include "gui/editor/NqMidiLearnWndw.h"

#include "gui/foundation/LayoutMath.h"

NqMidiLearnWndw::LearnColumn NqMidiLearnWndw::computeLearnColumn (juce::Rectangle<int> column)
{
    using nq::scaledSize;
    LearnColumn result;

    // Both sizes are taken before the loop shrinks the column. A height of 200 gives buttons of 40
    // and gaps of 10, which leaves 100.
    const int buttonHeight = scaledSize (column.getHeight(), 0.2f);
    const int gap = scaledSize (column.getHeight(), 0.05f);

    for (auto& button : result.buttons)
    {
        button = column.removeFromTop (buttonHeight);
        column.removeFromTop (gap);
    }

    // Measured from what is left: 100 gives two labels of 43 with 14 free between them.
    const int labelHeight = scaledSize (column.getHeight(), 0.43f);
    result.labels[0] = column.withHeight (labelHeight);
    result.labels[1] = column.withTop (column.getBottom() - labelHeight);
    return result;
}

NqMidiLearnWndw::LearnColumn NqMidiLearnWndw::computeLayout (int w, int h)
{
    return computeLearnColumn (juce::Rectangle<int> (0, 0, juce::jmax (0, w), juce::jmax (0, h))
                                   .reduced (nq::scaledSize (w, 0.07f), nq::scaledSize (h, 0.1f)));
}

NqMidiLearnWndw::NqMidiLearnWndw (juce::Component& openedForComponent, const juce::String& text, juce::Colour colour)
    : MidiLearnWindowBase (openedForComponent, colour)
{
    addStyledChildren ({ &buttons[0], &buttons[1], &labels[0], &labels[1] });
    labels[0].setText (text, juce::dontSendNotification);
}

void NqMidiLearnWndw::resized()
{
    const auto layout = computeLayout (getWidth(), getHeight());

    for (size_t i = 0; i < 2; ++i)
    {
        buttons[i].setBounds (layout.buttons[i]);
        labels[i].setBounds (layout.labels[i]);
    }
}

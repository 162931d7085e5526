/*
 * Shows one line of text above two buttons and turns a click on either into a call of the virtual
 * answer with that button's command id. The constructor wires and colours the buttons; resized
 * stores the layout that paint later reads for the text, so bounds must be set before anything
 * useful is drawn.
 */
#include "gui/editor/OverwriteQuestion.h"

#include "gui/editor/DialogSupport.h"
#include "gui/foundation/LayoutMath.h"

namespace
{
constexpr float textPointsPerHeight = 0.91f;
} // namespace

OverwriteQuestion::Layout OverwriteQuestion::computeLayout (int w, int h)
{
    using nq::scaledSize;
    Layout result;

    const int c = scaledSize (h, 0.15f);
    result.text = { c, scaledSize (h, 0.21f), juce::jmax (0, w - 2 * c), juce::jmax (0, scaledSize (h, 0.155f)) };

    // The button band starts one pixel below the text and ends one above the bottom edge. With h =
    // 200 the text spans about 42 to 73, so the band runs from 74 to 199. In a very small window
    // its height clamps to zero instead of going negative.
    const int bandTop = juce::jmin (result.text.getBottom() + 1, h - 1);
    const int bandHeight = juce::jmax (0, h - 1 - (result.text.getBottom() + 1));
    auto band = juce::Rectangle<int> (0, bandTop, juce::jmax (0, w), bandHeight)
                    .reduced (scaledSize (w, 0.1f), scaledSize (bandHeight, 0.26f));
    band.removeFromTop (scaledSize (band.getHeight(), 0.1f));

    const int cellWidth = scaledSize (band.getWidth(), 0.435f);
    result.overwrite = band.withWidth (cellWidth);
    result.saveAsNew = band.withTrimmedLeft (band.getWidth() - cellWidth);
    return result;
}

OverwriteQuestion::OverwriteQuestion (const juce::String& questionLine, StyleShare buttonStyle,
                                      const std::array<juce::Colour, 6>& c)
    : colours (c), line (questionLine), style (std::move (buttonStyle))
{
    setOpaque (true);

    const std::pair<juce::TextButton*, int> buttons[] = { { &overwriteButton, overwriteCommand },
                                                         { &saveAsNewButton, saveAsNewCommand } };

    for (auto [button, commandId] : buttons)
    {
        addAndMakeVisible (*button);
        button->setLookAndFeel (style.get());
        button->setOpaque (true);
        button->setColour (juce::TextButton::buttonColourId, colours[2]);
        button->setColour (juce::TextButton::buttonOnColourId, colours[3]);
        button->setColour (juce::TextButton::textColourOffId, colours[4]);
        button->setColour (juce::TextButton::textColourOnId, colours[5]);
        // Without a command manager the id is merely stored on the button and triggers no command;
        // the click handler reads it back.
        button->setCommandToTrigger (nullptr, commandId, false);
        // The init-capture copies the pointer because C++17 lambdas cannot capture a structured
        // binding by name.
        button->onClick = [this, button = button] { answer (button->getCommandID()); };
    }
}

void OverwriteQuestion::paint (juce::Graphics& g)
{
    g.fillAll (colours[0]);
    g.setColour (colours[1]);
    nq::drawDialogText (g, line, layout.text, textPointsPerHeight * (float) layout.text.getHeight(), 1);
}

void OverwriteQuestion::resized()
{
    layout = computeLayout (getWidth(), getHeight());
    overwriteButton.setBounds (layout.overwrite);
    saveAsNewButton.setBounds (layout.saveAsNew);
}

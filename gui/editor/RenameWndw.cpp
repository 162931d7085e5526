/*
 * Hosts a single-line text editor in a plain filled window and derives the editor's shades from
 * the given background and text colours.
 */
#include "gui/editor/RenameWndw.h"

#include "gui/editor/DialogSupport.h"
#include "gui/foundation/ColourShading.h"
#include "gui/foundation/LayoutMath.h"

RenameWndw::RenameWndw (const juce::String& name, const std::array<juce::Colour, 7>& c) : colours (c)
{
    setOpaque (true);

    const auto background = colours[1], text = colours[2];
    // Lightening shrinks the distance to white: a background channel of 60 gives an outline of
    // 125, while the darkened editor fill becomes 54. The focused outline reuses this colour, so
    // focus does not change the border.
    const auto outline = nq::lightenChannels (background, 2.0 / 3.0);

    addAndMakeVisible (nameEditor);
    nameEditor.setLookAndFeel (&baseStyle.get());
    nameEditor.setMultiLine (false);
    nameEditor.setInputRestrictions (maxNameLength);
    nameEditor.setJustification (juce::Justification::centredLeft);
    nameEditor.setColour (juce::TextEditor::textColourId, text);
    nameEditor.setColour (juce::TextEditor::backgroundColourId, nq::darkenChannels (background, 10.0 / 11.0));
    nameEditor.setColour (juce::TextEditor::outlineColourId, outline);
    nameEditor.setColour (juce::TextEditor::focusedOutlineColourId, outline);
    nameEditor.setColour (juce::TextEditor::highlightedTextColourId, nq::lightenChannels (text, 10.0 / 13.0));
    // Must follow the colour calls, since the editor colours text as it is added. The input
    // restriction covers typing, so the initial name is cut here as well. False suppresses the
    // change notification.
    nameEditor.setText (name.substring (0, maxNameLength), false);
    nameEditor.onEscapeKey = [this] { nq::dismissEnclosingCallOut (*this); };
}

juce::Rectangle<int> RenameWndw::computeEditorArea (int w, int h)
{
    return juce::Rectangle<int> (0, 0, juce::jmax (0, w), juce::jmax (0, h))
        .reduced (nq::scaledSize (w, 0.1f), nq::scaledSize (h, 0.22f));
}

void RenameWndw::paint (juce::Graphics& g)
{
    g.fillAll (colours[1]);
}

void RenameWndw::resized()
{
    nameEditor.setBounds (computeEditorArea (getWidth(), getHeight()));
}

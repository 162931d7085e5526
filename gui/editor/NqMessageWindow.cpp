#include "gui/editor/NqMessageWindow.h"

#include "gui/editor/NqMarlov3AudioProcessorEditor.h"

NqMessageWindow::NqMessageWindow (const juce::String& t, const juce::String& second, float textHeightFactor,
                                  juce::Colour outline, juce::Colour textColour, juce::Colour c3, juce::Colour c4,
                                  juce::Colour c5, juce::Colour c6)
    : text (t), secondText (second), heightFactor (textHeightFactor), colours { outline, textColour, c3, c4, c5, c6 }
{
}

void NqMessageWindow::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    g.setColour (colours[0]);
    g.drawRect (box.toFloat(), 1.0f);
    g.setColour (colours[1]);
    g.drawFittedText (text, textArea, juce::Justification::centred, 10, 0.1f);
}

void NqMessageWindow::resized()
{
    box = getLocalBounds().reduced ((int) (0.35f * (float) getHeight()));
    textArea = box;
    secondTextArea = {};
}

void NqMessageWindow::mouseDown (const juce::MouseEvent&)
{
    if (auto* editor = findParentComponentOfClass<NqMarlov3AudioProcessorEditor>())
        editor->closeMessageWindow();
}

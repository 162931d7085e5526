#include "gui/editor/NqOverWritePresetWndw.h"

NqOverWritePresetWndw::NqOverWritePresetWndw (NqGuiBase& resultTarget, const juce::String& t, juce::Colour c1,
                                              juce::Colour c2, juce::Colour c3, juce::Colour c4, juce::Colour c5,
                                              juce::Colour c6)
    : target (&resultTarget), text (t), colours { c1, c2, c3, c4, c5, c6 }
{
    setOpaque (true);
    addAndMakeVisible (overwriteButton);
    addAndMakeVisible (saveAsNewButton);
    overwriteButton.onClick = [this] { answer (0); };
    saveAsNewButton.onClick = [this] { answer (1); };
}

void NqOverWritePresetWndw::paint (juce::Graphics& g)
{
    g.fillAll (colours[0]);
}

void NqOverWritePresetWndw::resized()
{
}

void NqOverWritePresetWndw::answer (int choice)
{
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();

    if (target != nullptr)
        target->performSaveCommand (choice);
}

#pragma once

#include "gui/editor/OverwriteQuestion.h"

class NqMarlov3AudioProcessorEditor;

// The question that the file chosen in "Save preset as..." already exists. It carries out the
// answer itself through the editor, then closes its call-out box: "Overwrite" makes the chosen file
// the current preset and saves over it, "Save as new" opens the chooser again. When the editor is
// gone by then (or none was given), only the box closes.
class NqOverWritePresetWndw2 : public OverwriteQuestion
{
public:
    NqOverWritePresetWndw2 (NqMarlov3AudioProcessorEditor* editor, const juce::String& fileName, juce::Colour c1,
                            juce::Colour c2, juce::Colour c3, juce::Colour c4, juce::Colour c5, juce::Colour c6);

    // The quoted name, then " " and " already exists.": two blanks before "already".
    static juce::String makeQuestionText (const juce::String& fileName);

private:
    juce::Component::SafePointer<NqMarlov3AudioProcessorEditor> editor;

    void answer (int commandId) override;
};

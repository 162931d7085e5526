#pragma once

#include "gui/editor/OverwriteQuestion.h"
#include "gui/foundation/NqGuiBase.h"

// The question "Overwrite existing file?" in a call-out box. A button first closes the box, then
// hands its command id (0 overwrite, 1 save as new) to the asker's performSaveCommand; an asker
// that is gone by then hears nothing.
class NqOverWritePresetWndw : public OverwriteQuestion
{
public:
    NqOverWritePresetWndw (NqGuiBase& resultTarget, const juce::String& text, juce::Colour c1, juce::Colour c2,
                           juce::Colour c3, juce::Colour c4, juce::Colour c5, juce::Colour c6);

private:
    juce::Component::SafePointer<NqGuiBase> target;

    void answer (int commandId) override;
};

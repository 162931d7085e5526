#pragma once

#include "gui/foundation/NqGuiBase.h"

#include <array>

// The question "Overwrite existing file?" in a call-out box; the answer (0 overwrite, 1 save as
// new) goes to the asker's performSaveCommand.
class NqOverWritePresetWndw : public juce::Component
{
public:
    NqOverWritePresetWndw (NqGuiBase& resultTarget, const juce::String& text, juce::Colour c1, juce::Colour c2,
                           juce::Colour c3, juce::Colour c4, juce::Colour c5, juce::Colour c6);

    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::TextButton overwriteButton { "Overwrite" }, saveAsNewButton { "Save as new" };

private:
    juce::Component::SafePointer<NqGuiBase> target;
    const juce::String text;
    std::array<juce::Colour, 6> colours;

    void answer (int choice);
};

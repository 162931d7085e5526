#pragma once

#include "gui/foundation/NqCLAF_Base.h"

#include <array>

// A one-line name editor for a call-out box (a unit tab's "Rename"). Escape closes the box; Return
// applies nothing, as renaming is not part of this edition. Colour 2 is the background, colour 3
// the text; the others do not change the drawing.
class RenameWndw : public juce::Component
{
public:
    static constexpr int maxNameLength = 50;

    RenameWndw (const juce::String& name, const std::array<juce::Colour, 7>& colours);

    // Where the name editor sits in a window of width w and height h.
    static juce::Rectangle<int> computeEditorArea (int w, int h);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_Base> baseStyle;
    const std::array<juce::Colour, 7> colours;

public:
    juce::TextEditor nameEditor;
};

#pragma once

#include "gui/foundation/NqComboBox.h"

#include <array>

// A save-as form: four captioned fields (two text editors, two combo boxes) in a column, with two
// buttons at its foot. It paints only its background; the texts come from whoever fills it in.
class NqSaveAsWndw : public juce::Component
{
public:
    static constexpr int numSections = 4;

    struct Layout
    {
        std::array<juce::Rectangle<int>, numSections> captions, fields;
        juce::Rectangle<int> leftButton, rightButton;
    };

    static Layout computeLayout (int w, int h);

    explicit NqSaveAsWndw (juce::Colour background);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_Base> baseStyle;
    const juce::Colour background;

public:
    std::array<juce::Label, numSections> captions;
    std::array<juce::TextEditor, 2> textFields;
    std::array<NqComboBox, 2> choiceFields;
    juce::TextButton leftButton, rightButton;

private:
    std::array<juce::Component*, numSections> fieldsInOrder() noexcept;
};

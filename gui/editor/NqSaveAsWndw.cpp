/*
 * Lays out and styles a save form that computes its geometry in one static function and applies it
 * on every resize. fieldsInOrder presents the two text editors and then the two combo boxes as one
 * sequence, so index i pairs each field with its caption.
 */
#include "gui/editor/NqSaveAsWndw.h"

#include "gui/foundation/LayoutMath.h"

NqSaveAsWndw::Layout NqSaveAsWndw::computeLayout (int w, int h)
{
    using nq::scaledSize;
    Layout result;

    auto column = juce::Rectangle<int> (0, 0, juce::jmax (0, w), juce::jmax (0, h))
                      .reduced (scaledSize (w, 0.1f), scaledSize (h, 0.05f));
    // Sections and buttons are sized from the full column before the loop below eats it away. In a
    // 500-pixel column a section takes about 89 and a button about 44, so four sections leave
    // roughly 100 pixels free above the buttons.
    const int sectionHeight = scaledSize (column.getHeight(), 0.178f);
    const int buttonWidth = scaledSize (column.getWidth(), 0.435f);
    const int buttonHeight = sectionHeight / 2;

    const auto buttonRow = column.withTop (column.getBottom() - buttonHeight);
    result.leftButton = buttonRow.withWidth (buttonWidth);
    result.rightButton = buttonRow.withTrimmedLeft (buttonRow.getWidth() - buttonWidth);

    for (int i = 0; i < numSections; ++i)
    {
        auto section = column.removeFromTop (sectionHeight);
        result.captions[(size_t) i] = section.removeFromTop (section.getHeight() / 2);
        // The field gets what the caption left, including the odd pixel: a section of 89 splits
        // into 44 and 45.
        result.fields[(size_t) i] = section;
    }

    return result;
}

NqSaveAsWndw::NqSaveAsWndw (juce::Colour backgroundColour) : background (backgroundColour)
{
    for (auto& caption : captions)
        addAndMakeVisible (caption);

    for (auto* field : fieldsInOrder())
    {
        addAndMakeVisible (field);
        field->setLookAndFeel (&baseStyle.get());
    }

    for (auto* button : { &leftButton, &rightButton })
    {
        addAndMakeVisible (button);
        button->setLookAndFeel (&baseStyle.get());
    }
}

std::array<juce::Component*, NqSaveAsWndw::numSections> NqSaveAsWndw::fieldsInOrder() noexcept
{
    return { &textFields[0], &textFields[1], &choiceFields[0], &choiceFields[1] };
}

void NqSaveAsWndw::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void NqSaveAsWndw::resized()
{
    const auto layout = computeLayout (getWidth(), getHeight());
    const auto fields = fieldsInOrder();

    for (size_t i = 0; i < numSections; ++i)
    {
        captions[i].setBounds (layout.captions[i]);
        fields[i]->setBounds (layout.fields[i]);
    }

    leftButton.setBounds (layout.leftButton);
    rightButton.setBounds (layout.rightButton);
}

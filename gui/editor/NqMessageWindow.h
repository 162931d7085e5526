#pragma once

#include "gui/foundation/NqGuiBase.h"

#include <array>

// A message that covers the whole editor and closes on the first mouse press: one or two texts in
// a framed box. With a second text both texts are drawn at the factor 0.33 of their area height,
// whatever factor the window was made with.
class NqMessageWindow : public NqGuiBase
{
public:
    struct Layout
    {
        juce::Rectangle<int> box, firstText, secondText;
    };

    static constexpr float twoTextHeightFactor = 0.33f;
    static constexpr int maxLines = 10;

    static Layout computeLayout (int w, int h, bool hasSecondText);

    // The outline and text colours come first; the other four do not change the drawing.
    NqMessageWindow (const juce::String& text, const juce::String& secondText, float textHeightFactor,
                     juce::Colour outline, juce::Colour textColour, juce::Colour c3, juce::Colour c4,
                     juce::Colour c5, juce::Colour c6);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void layoutChildren() override;
    void mouseDown (const juce::MouseEvent& e) override;

    // The point height both texts are drawn at: the first text area's height times the factor.
    float getTextPointHeight() const;
    const Layout& getLayout() const noexcept { return layout; }

    const juce::String text, secondText;
    float heightFactor;

private:
    const std::array<juce::Colour, 6> colours;
    Layout layout;
};

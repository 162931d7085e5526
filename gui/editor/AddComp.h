#pragma once

#include "gui/editor/AddMenuContent.h"

// The add-unit button: a "+" with a rounded outline while the pointer is over it. A click marks the
// first unit as the only one present and opens the add-unit menu in a call-out box on the editor;
// half a second later, and every half second after, the outline goes once the pointer has left.
class AddComp : public juce::Component,
                private juce::Timer
{
public:
    static constexpr int outlineCheckMs = 500;

    // The flags are the centre content's unit-present flags; they must outlive the button.
    explicit AddComp (AddMenuContent::UnitFlags& unitPresent);

    void paint (juce::Graphics& g) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent& e) override;

    bool isOutlineShown() const noexcept { return outlineShown; }

    static juce::Path createPlusIcon();

private:
    AddMenuContent::UnitFlags& unitPresent;
    bool outlineShown = false;

    void showOutline (bool shouldShow);
    void openMenu();
    void timerCallback() override;
};

#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/styles/FlatModeLockButtonStyles.h"

#include <array>

// The bottom panel's page selector: a column of four radio page buttons over a hidden slider that
// holds the page index and is bound to "btm_wndwsel". A click writes the index; a change of the
// stored index from anywhere lights its button and shows its page 100 ms later.
class BottomMenuButton : public NqGuiBase
{
public:
    static constexpr int numPages = 4;

    BottomMenuButton();
    ~BottomMenuButton() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void refreshColours() override;
    void timerCallback (int timerId) override;
    void buttonClicked (juce::Button* button) override;
    void sliderValueChanged (juce::Slider* slider) override;
    void valueChanged (juce::Value& value) override;

    // The buttons' rectangles in a selector of width w and height h.
    static std::array<juce::Rectangle<int>, numPages> computeLayout (int w, int h);

    // Page index held by the hidden slider, limited to the four pages (0 for what is no number).
    int storedPage() const;

    // Writes a stored value outside the pages, between them or not finite back as the page it
    // selects (the slider shows such a value limited but writes nothing back itself).
    void storeLimitedPage();

    juce::Slider pageSlider;
    // The stored property itself, as the slider is bound to it.
    juce::Value storedValue;
    std::array<juce::TextButton, numPages> pageButtons;

private:
    juce::SharedResourcePointer<NqCLAF_FlatButton> buttonStyle;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;

    void setupPageButton (juce::TextButton& button, int index);
    double limitedStoredValue() const;
    void applyButtonColours (juce::TextButton& button, juce::Colour textOff);
};

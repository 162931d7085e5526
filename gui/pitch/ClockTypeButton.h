#pragma once

#include "gui/foundation/MappableButton.h"
#include "gui/foundation/NqGuiBase.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/pitch/RadioSelection.h"
#include "gui/styles/SelectorToggleButtonStyles.h"

#include <array>

// The clock type of a sequencer or modulator: radio buttons "N", "T", "D" (normal, triplet,
// dotted) for the stored values 0, 1, 2. A click writes at once; a change made elsewhere lights
// its button 100 ms after the last change.
class ClockTypeButton : public NqGuiBase
{
public:
    static constexpr int numButtons = 3;
    static constexpr int reselectDelayMs = 100;

    ClockTypeButton();
    ~ClockTypeButton() override;

    void attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix);
    void applyUnitColours();
    void applyAccentColour (juce::Colour accent);
    void refreshColours() override;

    int getCurrentIndex() const noexcept { return selection.getSelected(); }

    void buttonClicked (juce::Button* button) override;
    void valueChanged (juce::Value&) override;
    void timerCallback (int) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_DirButton> buttonStyle;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    bool unitColouring = false;

public:
    // Carries the stored value; never shown.
    juce::Slider valueSlider;
    std::array<MappableButton, numButtons> buttons;

private:
    RadioSelection selection { valueSlider, [this] (int i) -> juce::Button& { return buttons[(size_t) i]; }, numButtons };
    const juce::StringArray captions { "N", "T", "D" };

    void setupTypeButton (int index);
    void colourButtons (juce::Colour outline, juce::Colour on, juce::Colour off, juce::Colour textOff, juce::Colour textOn);
    void colourFromPalette();
};

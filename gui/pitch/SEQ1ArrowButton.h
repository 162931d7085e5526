#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/styles/SelectorToggleButtonStyles.h"

#include <array>

// Four arrows that shift the values of the unit's set-all target within its start/size window:
// "left" and "right" move them one step (wrapping within the window), "up" and "down" raise or
// lower them on the unlocked steps. Held, an arrow repeats after 350 ms, then every 150 ms. Does
// nothing until it is given its unit, or outside an editor.
class SEQ1ArrowButton : public NqGuiBase
{
public:
    static constexpr int numArrows = 4;
    static constexpr int firstRepeatMs = 350;
    static constexpr int repeatMs = 150;

    SEQ1ArrowButton();
    ~SEQ1ArrowButton() override;

    void setPitchUnit (int unitIndex);
    // Direction 0 left, 1 right, 2 up, 3 down.
    void shift (int direction);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_ArrowButton> arrowStyle;
    bool shiftingEnabled = false;
    int unitKind = 0;
    int unitIndex = 0;

public:
    std::array<juce::TextButton, numArrows> arrows;

private:
    const juce::StringArray arrowNames { "left", "right", "up", "down" };

    void setupArrow (int index);
};

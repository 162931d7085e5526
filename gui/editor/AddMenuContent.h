#pragma once

#include "gui/styles/MainPanelButtonStyles.h"

#include <array>

// The add-unit menu: one button per unit in four columns (pitch, parameter, CC, then the
// octave/transpose unit and the two CC racks), each in its kind's colour; units already present
// are disabled. A click closes the call-out box that holds the menu and adds nothing.
class AddMenuContent : public juce::Component
{
public:
    static constexpr int numUnits = 15;
    static constexpr int numColumns = 4;
    static constexpr int numRows = 4;

    using UnitFlags = std::array<bool, numUnits>;

    explicit AddMenuContent (const UnitFlags& unitPresent);

    static juce::String unitCaption (int unit);
    static juce::Colour kindColour (int unit);
    // Unit u sits in column u / 4 and row u % 4, each cell inset by one pixel.
    static juce::Rectangle<int> computeCell (int unit, int w, int h);

    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_CenterUnitAddButton> buttonStyle;

public:
    std::array<juce::TextButton, numUnits> unitButtons;
};

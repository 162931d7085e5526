#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// The editor's one colour table: colour roles by colour-set slot. Only slots 0 and 1 are filled;
// the editor draws with slot 1, slot 0 serves components no container gives a slot. Built once in
// the constructor and read-only afterwards, so readers on any thread need no lock. Shared through
// juce::SharedResourcePointer<GuiPalette>.
class GuiPalette
{
public:
    static constexpr int numSlots = 16;
    static constexpr int numRoles = 41;
    static constexpr int numUnitShades = 5;
    static constexpr int numExtraRoles = 9;
    static constexpr int numSingles = 5;
    static constexpr int numSliderOffsets = 4;

    GuiPalette();

    // Out-of-range rows, slots or entries read as transparent black (or 0 for an offset), so a
    // stray colour index draws nothing instead of reading past the table.
    juce::Colour role (int roleIndex, int slot) const noexcept;
    juce::Colour unitShade (int unitKind) const noexcept;
    juce::Colour extraRole (int row, int slot) const noexcept;
    juce::Colour single (int entry) const noexcept;
    double sliderOffset (int entry) const noexcept;

private:
    using Row = std::array<juce::Colour, numSlots>;

    std::array<Row, numRoles> roles {};
    std::array<juce::Colour, numUnitShades> unitShades {};
    std::array<Row, numExtraRoles> extraRoles {};
    std::array<juce::Colour, numSingles> singles {};
    std::array<double, numSliderOffsets> sliderOffsets {};

    void fillRoles();
    void deriveShades();
    void fillExtras();
};

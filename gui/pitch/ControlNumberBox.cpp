/*
 * Adapts the shared unit number box to the control panels and formats whole numbers for display.
 */
#include "gui/pitch/ControlNumberBox.h"

#include "gui/pitch/StepValueBoxSetup.h"

#include <cmath>

namespace
{
constexpr int backgroundRole = 2;
} // namespace

void setUpControlNumberBox (juce::Slider& box, juce::LookAndFeel& style, const GuiPalette& palette, double fontSize,
                            int offsetEntry, juce::uint8 trackAlpha, bool valueBar)
{
    setUpUnitNumberBox (box, style, palette, fontSize, offsetEntry, trackAlpha);
    // Set after the shared setup, so that this background is the one that stays.
    box.setColour (juce::Slider::backgroundColourId, palette.role (backgroundRole, 0));
    box.getProperties().set ("barflag", valueBar ? 1 : 0);
}

juce::String decimalIntegerText (double value)
{
    // NaN and infinities have no integer value to convert to, so they show as "0". Otherwise floor
    // decides: 2.9 gives "2" and -0.5 gives "-1".
    if (! std::isfinite (value))
        return "0";

    return juce::String ((juce::int64) std::floor (value));
}

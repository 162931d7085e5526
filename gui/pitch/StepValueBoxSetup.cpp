/*
 * Turns a slider into a number box worked by dragging, with colours taken from the palette. The
 * step variant passes a fixed drag-offset entry and track alpha to the general function.
 */
#include "gui/pitch/StepValueBoxSetup.h"

#include "gui/foundation/StyledSliderSetup.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr int outlineRole = 33;
constexpr int textRole = 34;
constexpr int unitColourRole = 36;
// 0x33 is 51 of 255, so the value bar is drawn at 20 percent opacity.
constexpr juce::uint8 stepTrackAlpha = 0x33;
constexpr int stepOffsetEntry = 0;
} // namespace

void setUpUnitNumberBox (juce::Slider& box, juce::LookAndFeel& style, const GuiPalette& palette, double fontSize,
                         int offsetEntry, juce::uint8 trackAlpha)
{
    // The slider does not own the style, so the caller must keep it alive for as long as the box
    // uses it.
    box.setLookAndFeel (&style);
    box.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    applySliderVelocityOffset (box, palette.sliderOffset (offsetEntry));
    box.getProperties().set ("fontsize", fontSize);
    box.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    // With no text box, the read-only flag and the 20 by 20 size show no effect.
    box.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    box.setColour (juce::Slider::textBoxBackgroundColourId, palette.role (backgroundRole, 0));
    box.setColour (juce::Slider::textBoxTextColourId, palette.role (textRole, 0));
    box.setColour (juce::Slider::trackColourId, palette.role (unitColourRole, 0).withAlpha (trackAlpha));
    box.setColour (juce::Slider::textBoxOutlineColourId, palette.role (outlineRole, 0));
}

void setUpStepValueBox (juce::Slider& box, juce::LookAndFeel& style, const GuiPalette& palette, double fontSize)
{
    setUpUnitNumberBox (box, style, palette, fontSize, stepOffsetEntry, stepTrackAlpha);
}

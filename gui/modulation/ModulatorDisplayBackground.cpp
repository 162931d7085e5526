/*
 * Computes the frame drawables and the meter rectangle for modulator displays. Neither function
 * keeps state, so callers run them again whenever size, level or polarity changes.
 */
#include "gui/modulation/ModulatorDisplayBackground.h"

#include "gui/foundation/ColourShading.h"

namespace
{
constexpr double outlineShade = 0.43478262;
} // namespace

void rebuildModulatorDisplayBackground (juce::DrawableComposite& container, const juce::Path& outline,
                                        juce::Rectangle<float> centreLine, bool bipolar, juce::Colour displayColour)
{
    // Deletes the earlier drawables, so the container may hold only heap objects like the two
    // created below. An empty outline then leaves it empty.
    container.deleteAllChildren();

    if (outline.isEmpty())
        return;

    auto shape = outline;
    if (bipolar)
        shape.addRectangle (centreLine);

    auto* fill = new juce::DrawablePath();
    fill->setPath (shape);
    fill->setFill (juce::Colours::transparentBlack);

    juce::Path stroked;
    juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt).createStrokedPath (stroked, shape);
    auto* frame = new juce::DrawablePath();
    frame->setPath (stroked);
    frame->setFill (nq::darkenChannels (displayColour, outlineShade));

    container.addAndMakeVisible (fill);
    container.addAndMakeVisible (frame);
}

juce::Rectangle<int> modulatorMeterBar (juce::Rectangle<int> strip, float level, bool bipolar)
{
    const int x = strip.getX(), y = strip.getY(), w = strip.getWidth(), h = strip.getHeight();

    // The bar keeps the strip's full height and is only moved down, so the caller clips what runs
    // past the bottom. With y 0, h 100 and level 0.25 it starts at 75.
    if (! bipolar)
        return { x, y + (int) ((float) h * juce::jlimit (0.0f, 1.0f, 1.0f - level)), w, h };

    // The level is not clamped here, so it must already be within 0..1. With y 0 and h 100, level
    // 0.75 gives a bar from 25 to 50, level 0.25 one from 50 to 75, and 0.5 one of no height.
    const int levelLine = y + (int) ((float) h * (1.0f - level));
    const int centre = y + h / 2;
    return { x, juce::jmin (levelLine, centre), w, std::abs (centre - levelLine) };
}

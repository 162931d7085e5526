/*
 * Draws a modulator's probability view: the slider row, a small waveform under each bar, a level
 * meter at the right and a mark under the running slot. The constructor builds the waveform
 * outlines once at a fixed size, and resized scales copies of them into place. One timer redraws
 * the level and the mark from the engine's record; the other checks whether that redrawing should
 * run at all.
 */
#include "gui/modulation/ProbSliderPanel.h"

#include "gui/foundation/ColourShading.h"
#include "gui/modulation/LiveModulatorRecord.h"
#include "gui/modulation/ModulatorDisplayBackground.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr float box = 256.0f;
// Slightly less than 1/255, so the last point, t 255, lands at about 0.999998 and stays inside the
// table's range.
constexpr float outlineStep = 0.00392156f;
constexpr int outlinePoints = 256;
constexpr double levelShade = 0.8333333, shapeShade = 0.8333333;

juce::Path waveformOutline (const LfoWaveTables& tables, int waveform)
{
    juce::Path line;
    line.startNewSubPath (0.0f, juce::jlimit (0.0f, 1.0f, tables.waveform (waveform, 0.0f)) * box);

    for (int t = 1; t < outlinePoints; ++t)
    {
        const float v = (float) t * outlineStep;
        line.lineTo (v * box, juce::jlimit (0.0f, 1.0f, tables.waveform (waveform, v)) * box);
    }

    juce::Path outline;
    // The stroke becomes a filled outline, so its thickness scales with the shape: 24 units of 256
    // come to about 1.5 pixels in a 16 pixel cell.
    juce::PathStrokeType (24.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt).createStrokedPath (outline, line);
    return outline;
}
} // namespace

ProbSliderPanel::ProbSliderPanel (int unit, int modulator, LfoData* data)
    : unitIndex (unit), modulatorIndex (modulator), backgroundColour (palette->role (backgroundRole, 0)), lfoData (data)
{
    addAndMakeVisible (shapeContainer);
    shapeContainer.toBack();
    addAndMakeVisible (levelDrawable);
    levelDrawable.setFill (juce::Colour (0xffa0a0a0));
    addAndMakeVisible (sliders);

    for (int i = 0; i < numSlots; ++i)
    {
        shapes[(size_t) i].setFill (juce::Colour (0xff606060));
        outlines[(size_t) i] = waveformOutline (*tables, i);
    }
}

ProbSliderPanel::~ProbSliderPanel()
{
    stopTimer (liveTimer);
    stopTimer (checkTimer);
    // The shapes are members of this panel, but a DrawableComposite deletes the children it still
    // has when destroyed, so they must be taken out first.
    shapeContainer.removeAllChildren();
}

void ProbSliderPanel::setAccentColour (juce::Colour colour)
{
    accentColour = colour;
    sliders.setSliderColours (colour);
    levelDrawable.setFill (nq::lightenChannels (colour, levelShade));

    for (auto& shape : shapes)
        shape.setFill (nq::darkenChannels (colour, shapeShade));

    resized();
}

void ProbSliderPanel::resized()
{
    const int w = juce::jmax (getWidth() - 2, 0), h = juce::jmax (getHeight() - 2, 0);
    const int s = juce::jmin (juce::jmax (2, (int) ((float) w * 0.013f)), w);
    meterStrip = { (float) (w - s + 1), 1.0f, (float) s, (float) h };

    const int m = juce::jlimit (1, 12, (int) ((float) h * 0.07f));
    const int left = juce::jmax (w - s, 0);
    // The height inside the margins is split into the bars above and a strip of 16 percent for the
    // waveforms. With h 120, m is 8, ih 104, sh 16 and th 88, so the strip starts at 97.
    const int ih = juce::jmax (h - 2 * m, 0);
    const int sh = juce::jmin ((int) ((float) ih * 0.16f), ih);
    const int th = ih - sh;
    const int st = m + 1 + th;

    // Repeats the column sums of Mslider::resized so that waveforms and marks sit under their
    // bars; the two must change together. With left 198, inner is 196, c is 24 and x0 is 4, which
    // is where the first bar's column begins.
    const int inner = juce::jmax (left - 2, 0);
    const int c = (int) ((float) inner * 0.125f);
    const int x0 = (int) ((float) (inner - numSlots * c) * 0.5f) + 2;
    const int k = (int) ((float) c * 0.15f);
    const int b = juce::jmin (sh, 2);

    for (int i = 0; i < numSlots; ++i)
    {
        const int x = x0 + i * c;
        slotMarks[(size_t) i] = { x + k, st + sh - b, juce::jmax (c - 2 * k, 0), b };

        const juce::Rectangle<float> fit ((float) x, (float) st, (float) c, (float) (sh - b - juce::jmin (sh - b, 2)));
        auto& shape = shapes[(size_t) i];
        // Scaling starts from a copy of the full-size outline, so repeated resizing does not add
        // up rounding errors.
        auto fitted = outlines[(size_t) i];
        fitted.applyTransform (fitted.getTransformToScaleToFit (fit, true));
        shape.setPath (fitted);
    }

    const int g = juce::jlimit (2, 12, (int) ((float) th * 0.055f));
    sliders.setBounds (1, m + 1, left, th - juce::jmin (th, g));

    shapeContainer.removeAllChildren();
    for (auto& shape : shapes)
        shapeContainer.addAndMakeVisible (shape);
}

void ProbSliderPanel::updateLiveView()
{
    const auto record = readLiveModulatorRecord (lfoData, unitIndex, modulatorIndex);

    // Without a record the last drawn level and mark stay on screen.
    if (! record)
        return;

    // The slot indexes slotMarks, and the bipolar meter bar does not clamp its level, so both are
    // limited here.
    const int slot = juce::jlimit (0, numSlots - 1, record->slot);
    const float level = juce::jlimit (0.0f, 1.0f, record->output);

    juce::Path path;
    // The intersection cuts off the part of a unipolar bar that runs past the bottom of the panel.
    path.addRectangle (modulatorMeterBar (meterStrip.toNearestInt(), level, record->bipolar).toFloat()
                           .getIntersection (getLocalBounds().toFloat()));
    path.addRectangle (slotMarks[(size_t) slot]);
    levelDrawable.setPath (path);
}

void ProbSliderPanel::timerCallback (int timerId)
{
    if (timerId == liveTimer)
        updateLiveView();
    else
        updateTimers();
}

void ProbSliderPanel::updateTimers()
{
    if (! isLive())
    {
        // The check timer is left running, so the live timer starts again once isLive returns
        // true.
        stopTimer (liveTimer);
        return;
    }

    // Starting a running timer would reset its countdown, and repeated checks could then delay the
    // live update.
    if (! isTimerRunning (liveTimer))
        startTimer (liveTimer, liveIntervalMs);

    if (! isTimerRunning (checkTimer))
        startTimer (checkTimer, checkIntervalMs);
}

void ProbSliderPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

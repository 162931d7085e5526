/*
 * Draws one waveform cycle from the owner's current settings and, beside it, a meter fed by the
 * live modulator record. Layout sets the wave area and meter strip, then rebuilds the background
 * and the wave; a fast timer moves the meter. The visibility, parent and enablement hooks start
 * and stop that timer through updateTimers. JUCE does not call visibilityChanged when only an
 * ancestor is hidden or shown, so the slow check timer catches those cases.
 */
#include "gui/modulation/LfoWaveDispPanel.h"

#include "gui/foundation/ColourShading.h"
#include "gui/modulation/LfoPanel.h"
#include "gui/modulation/LiveModulatorRecord.h"
#include "gui/modulation/ModulatorDisplayBackground.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr double waveShade = 0.9090909;
constexpr float pointStep = 0.007874f;
} // namespace

LfoWaveDispPanel::LfoWaveDispPanel (LfoPanel& ownerPanel, LfoData* data, int unit, int modulator)
    : backgroundColour (palette->role (backgroundRole, 0)), owner (ownerPanel), unitIndex (unit),
      modulatorIndex (modulator), lfoData (data)
{
    addAndMakeVisible (background);
    addAndMakeVisible (waveDrawable);
    addAndMakeVisible (levelDrawable);
    waveDrawable.setFill (juce::Colours::transparentBlack);
    levelDrawable.setFill (juce::Colour (0xffa5a5a5));
    setInterceptsMouseClicks (false, false);
    startTimer (checkTimer, checkIntervalMs);
    // Opaque means nothing is painted behind this component, so paint must keep filling its whole
    // area.
    setOpaque (true);
}

LfoWaveDispPanel::~LfoWaveDispPanel()
{
    stopTimer (meterTimer);
    stopTimer (checkTimer);
    background.deleteAllChildren();
}

// The order matters: 0.25 inverted and then squared gives 0.5625, but squared and then inverted
// 0.9375. In bipolar mode m keeps a reduced level centred: with level 0.5 and offset 0.5, the
// range 0..1 becomes 0.25..0.75.
float LfoWaveDispPanel::levelAt (const LfoWaveSettings& s, const LfoWaveTables& tables, float t)
{
    const float m = s.bipolar ? (1.0f - s.level) * 0.5f : 0.0f;
    const float u = (s.offset - 0.5f) * 2.0f;
    // Wraps the position into one cycle: phase 0.75 at t 0.5 reads the table at 0.25.
    float v = tables.waveform (s.waveform, std::fmod (s.phase + t, 1.0f));

    if (s.phaseInvert) v = 1.0f - v;
    if (s.exponent)    v = v * v;
    if (s.saturate)    v = tables.saturation (v);

    return (v + u) * s.level + m;
}

void LfoWaveDispPanel::redrawWave()
{
    const auto area = waveArea;

    // Before the first layout the area is empty and there is nothing to draw into.
    if (area.getWidth() <= 0.0f)
        return;

    const auto settings = owner.currentWaveSettings();
    wavePath.clear();

    for (int i = 0; i < wavePoints; ++i)
    {
        // The step is about 1/127, so the 128 points run from 0 to practically 1 and the line
        // spans the full width.
        const float t = juce::jmin ((float) i * pointStep, 1.0f);
        const float z = juce::jlimit (0.0f, 1.0f, levelAt (settings, *tables, t));
        const juce::Point<float> p (area.getX() + area.getWidth() * t, area.getY() + (1.0f - z) * area.getHeight());

        if (i == 0) wavePath.startNewSubPath (p);
        else        wavePath.lineTo (p);
    }

    waveDrawable.setStrokeFill (nq::lightenChannels (displayColour, waveShade));
    waveDrawable.setPath (wavePath);
    repaint();
}

void LfoWaveDispPanel::setAccentColour (juce::Colour colour)
{
    displayColour = colour;
    levelDrawable.setFill (colour);
    // A full layout pass, because the background and the wave stroke both use the new colour.
    resized();
}

void LfoWaveDispPanel::resized()
{
    const float w = (float) getWidth(), h = (float) getHeight();
    // The strip is 2 percent of the width but at least 4 pixels. A width of 100 gives a strip of 4
    // at x 96, and d becomes 96 - 2 = 94.
    const float s = juce::jmin (juce::jmax (w * 0.02f, 4.0f), w);
    meterStrip = { juce::roundToInt (w - s), 0, juce::roundToInt (s), getHeight() };

    const float d = (w - s) - juce::jmin (w - s, 2.0f);
    backgroundPath.clear();
    backgroundPath.addRoundedRectangle (1.0f, 1.0f, juce::jmax (d - 2.0f, 0.0f), juce::jmax (h - 2.0f, 0.0f), 2.0f);

    const float mx = juce::jmax (d * 0.02f, 1.0f), my = juce::jmax (h * 0.12f, 1.0f);
    waveArea = { mx, my, juce::jmax (d - 2.0f * mx, 0.0f), juce::jmax (h - 2.0f * my, 0.0f) };
    waveDrawable.setStrokeType (juce::PathStrokeType (1.5f));
    centreLine = { 1.0f, juce::jmax (h - 2.0f, 0.0f) * 0.5f + 0.5f, juce::jmax (d - 2.0f, 0.0f), 1.0f };

    rebuildBackground();
    redrawWave();
}

void LfoWaveDispPanel::rebuildBackground()
{
    const auto record = readLiveModulatorRecord (lfoData, unitIndex, modulatorIndex);
    // Without a live record the background is built as not bipolar.
    rebuildModulatorDisplayBackground (background, backgroundPath, centreLine, record && record->bipolar, displayColour);
}

void LfoWaveDispPanel::updateMeter()
{
    const auto record = readLiveModulatorRecord (lfoData, unitIndex, modulatorIndex);

    // An unchanged output leaves the bar alone, which spares a path rebuild on every 55 ms tick.
    if (! record || record->output == lastOutput)
        return;

    lastOutput = record->output;

    if (record->bipolar != cachedBipolar)
    {
        cachedBipolar = record->bipolar;
        rebuildBackground();
    }

    juce::Path bar;
    bar.addRectangle (modulatorMeterBar (meterStrip, lastOutput, cachedBipolar).getIntersection (getLocalBounds()));
    levelDrawable.setPath (bar);
}

void LfoWaveDispPanel::timerCallback (int timerId)
{
    if (timerId == meterTimer)
    {
        updateMeter();
        return;
    }

    waveDrawable.setVisible (isLive());

    // The meter timer is started only when it is not running, since a restart would reset its
    // countdown.
    if (isLive() && ! isTimerRunning (meterTimer))
        startTimer (meterTimer, meterIntervalMs);
    else if (! isLive())
        stopTimer (meterTimer);
}

void LfoWaveDispPanel::updateTimers()
{
    showing = isLive();
    waveDrawable.setVisible (showing);
    levelDrawable.setVisible (showing);

    if (! showing)
    {
        stopTimer (meterTimer);
        return;
    }

    if (! isTimerRunning (meterTimer))
        startTimer (meterTimer, meterIntervalMs);

    // Settings may have changed while the display was not live, so the wave is drawn afresh.
    redrawWave();
}

void LfoWaveDispPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

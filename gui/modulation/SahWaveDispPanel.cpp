/*
 * Draws a modulator's held value as a line that sweeps from left to right. On each trace tick
 * updateTrace reads the live record, notes changes of polarity and output, then adds one point to
 * the path or begins a new sweep. The slower check timer keeps running while the panel is hidden,
 * so it can start the trace timer again when the panel is live. resized supplies the geometry that
 * the trace and the background are built from.
 */
#include "gui/modulation/SahWaveDispPanel.h"

#include "gui/foundation/ColourShading.h"
#include "gui/modulation/LiveModulatorRecord.h"
#include "gui/modulation/ModulatorDisplayBackground.h"

namespace
{
constexpr int backgroundRole = 2;
constexpr double traceShade = 0.9090909;
// With steps of 1/128 the last point drawn lies at 126/128 = 0.984, as 127/128 = 0.992 is past
// this limit. A sweep thus has 127 points and takes about 7 seconds at 55 ms a tick.
constexpr float lastPosition = 0.99f;
// This and wrapPosition both lie beyond lastPosition, so the next step after either one begins a
// new sweep.
constexpr float newSweepPosition = 1.1f;
constexpr float wrapPosition = 2.0f;
constexpr float smallestOutput = 1e-8f;
} // namespace

SahWaveDispPanel::SahWaveDispPanel (LfoData* data, int unit, int modulator)
    : backgroundColour (palette->role (backgroundRole, 0)), unitIndex (unit),
      modulatorIndex (modulator), lfoData (data)
{
    addAndMakeVisible (background);
    background.toBack();
    addAndMakeVisible (traceDrawable);
    traceDrawable.setFill (juce::Colours::transparentBlack);
    setInterceptsMouseClicks (false, false);
    startTimer (checkTimer, checkIntervalMs);
}

SahWaveDispPanel::~SahWaveDispPanel()
{
    stopTimer (traceTimer);
    stopTimer (checkTimer);
    background.deleteAllChildren();
}

void SahWaveDispPanel::resized()
{
    const float w = (float) getWidth(), h = (float) getHeight();
    backgroundPath.clear();
    backgroundPath.addRoundedRectangle (1.0f, 1.0f, juce::jmax (w - 2.0f, 0.0f), juce::jmax (h - 2.0f, 0.0f), 2.0f);

    const float mx = juce::jmax (w * 0.02f, 1.0f), my = juce::jmax (h * 0.12f, 1.0f);
    area = { mx, my, juce::jmax (w - 2.0f * mx, 0.0f), juce::jmax (h - 2.0f * my, 0.0f) };
    // The line is one pixel thick and centred on half the height: for h = 50 it starts at 24.5 and
    // its middle lies at 25.
    centreLine = { 1.0f, juce::jmax (h - 2.0f, 0.0f) * 0.5f + 0.5f, juce::jmax (w - 2.0f, 0.0f), 1.0f };
    origin = area.getPosition();

    updateTrace();
    // Points already in the trace were placed for the old area, so the next tick must begin a new
    // path.
    restart = true;
    rebuildBackground (cachedBipolar);
}

void SahWaveDispPanel::rebuildBackground (bool bipolar)
{
    // displayColour is read here, so a new colour reaches the background only when it is next
    // rebuilt.
    rebuildModulatorDisplayBackground (background, backgroundPath, centreLine, bipolar, displayColour);
}

void SahWaveDispPanel::updateTrace()
{
    if (const auto record = readLiveModulatorRecord (lfoData, unitIndex, modulatorIndex))
    {
        if (record->bipolar != cachedBipolar)
        {
            cachedBipolar = record->bipolar;
            rebuildBackground (cachedBipolar);
        }

        // lastOutput starts at 0, so an output of exactly 0 leaves the trace waiting. The held
        // value is taken over only together with a differing output.
        if (record->output != lastOutput)
        {
            held = juce::jlimit (0.0f, 1.0f, record->held);
            lastOutput = juce::jlimit (smallestOutput, 1.0f, record->output);
            moving = true;
        }
    }

    if (restart)
    {
        position = wrapPosition;
        restart = false;
    }

    if (! moving)
        return;

    position += step;
    // Height is measured downwards: a held value of 0.25 in an area 80 high gives a point 60 below
    // its top.
    const float y = origin.y + (1.0f - held) * area.getHeight();

    if (position <= lastPosition)
    {
        trace.lineTo (origin.x + position * area.getWidth(), y);
    }
    else
    {
        position = 0.0f;
        trace.clear();
        trace.startNewSubPath (origin.x, y);
    }

    juce::Path stroked;
    juce::PathStrokeType (1.5f).createStrokedPath (stroked, trace);
    traceDrawable.setPath (stroked);
    traceDrawable.setFill (nq::lightenChannels (displayColour, traceShade));
}

void SahWaveDispPanel::timerCallback (int timerId)
{
    if (timerId == traceTimer)
    {
        updateTrace();
        return;
    }

    traceDrawable.setVisible (isLive());

    if (isLive() && ! isTimerRunning (traceTimer))
        startTimer (traceTimer, traceIntervalMs);
    else if (! isLive())
        stopTimer (traceTimer);
}

void SahWaveDispPanel::updateTimers()
{
    showing = isLive();
    traceDrawable.setVisible (showing);

    if (! showing)
    {
        stopTimer (traceTimer);
        return;
    }

    if (! isTimerRunning (traceTimer))
    {
        // Coming back into view begins a fresh sweep, whereas a restart from the check timer
        // leaves the position as it was.
        position = newSweepPosition;
        startTimer (traceTimer, traceIntervalMs);
    }

    if (! isTimerRunning (checkTimer))
        startTimer (checkTimer, checkIntervalMs);
}

void SahWaveDispPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

#pragma once

#include "gui/foundation/NqGuiBase.h"

class LfoData;

// The sample-and-hold engine's display: a trace of the held value that, once the modulator's
// output first changes, moves 1/128 of the width per tick and starts anew at the left edge. Runs
// only while showing and enabled; a one-second check restarts it. Takes no mouse clicks.
class SahWaveDispPanel : public NqGuiBase
{
public:
    static constexpr int traceTimer = 0, checkTimer = 1;
    static constexpr int traceIntervalMs = 55, checkIntervalMs = 1000;
    static constexpr float step = 0.0078125f;

    SahWaveDispPanel (LfoData* data, int unitIndex, int modulatorIndex);
    ~SahWaveDispPanel() override;

    void setDisplayColour (juce::Colour colour) { displayColour = colour; }
    void updateTimers();
    // One tick of the trace.
    void updateTrace();

    juce::Rectangle<float> getDrawingArea() const noexcept { return area; }
    juce::Rectangle<float> getCentreLine() const noexcept { return centreLine; }
    float getTracePosition() const noexcept { return position; }
    float getHeldValue() const noexcept { return held; }
    bool isMoving() const noexcept { return moving; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback (int timerId) override;
    void visibilityChanged() override { updateTimers(); }
    void parentHierarchyChanged() override { updateTimers(); }
    void enablementChanged() override { updateTimers(); }

private:
    juce::Rectangle<float> area;
    juce::Path trace, backgroundPath;
    juce::Rectangle<float> centreLine;
    juce::Colour displayColour { 0xffffffff }, backgroundColour;
    float lastOutput = 0.0f;
    const int unitIndex, modulatorIndex;
    bool moving = false, restart = false, cachedBipolar = false, showing = false;
    float held = 1.0f;
    juce::Point<float> origin;
    float position = 0.0f;
    juce::DrawablePath traceDrawable;
    juce::DrawableComposite background;
    const LfoData* const lfoData;

    void rebuildBackground (bool bipolar);
    bool isLive() const { return isShowing() && isEnabled(); }
};

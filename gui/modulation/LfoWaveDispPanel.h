#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/modulation/LfoWaveTables.h"

class LfoData;
class LfoPanel;

// What shapes the drawn LFO cycle: the LFO panel's current settings.
struct LfoWaveSettings
{
    int waveform = 0;
    float phase = 0.0f, offset = 0.5f, level = 1.0f;
    bool bipolar = false, phaseInvert = false, exponent = false, saturate = false;
};

// The LFO engine's display: one cycle of the waveform as the panel's settings shape it, and a meter
// strip at the right edge following the running modulator's output. Runs only while showing and
// enabled; a one-second check restarts it. Takes no mouse clicks.
class LfoWaveDispPanel : public NqGuiBase
{
public:
    static constexpr int meterTimer = 0, checkTimer = 2;
    static constexpr int meterIntervalMs = 55, checkIntervalMs = 1000;
    static constexpr int wavePoints = 128;

    LfoWaveDispPanel (LfoPanel& owner, LfoData* data, int unitIndex, int modulatorIndex);
    ~LfoWaveDispPanel() override;

    // The level of the cycle at t (0..1) before it is limited to the area: 1 at the top.
    static float levelAt (const LfoWaveSettings& settings, const LfoWaveTables& tables, float t);

    void redrawWave();
    void setAccentColour (juce::Colour colour);
    void updateTimers();

    juce::Rectangle<float> getWaveArea() const noexcept { return waveArea; }
    juce::Rectangle<int> getMeterStrip() const noexcept { return meterStrip; }
    juce::Rectangle<float> getCentreLine() const noexcept { return centreLine; }
    const juce::Path& getWavePath() const noexcept { return wavePath; }
    const juce::DrawablePath& getLevelDrawable() const noexcept { return levelDrawable; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback (int timerId) override;
    void visibilityChanged() override { updateTimers(); }
    void parentHierarchyChanged() override { updateTimers(); }
    void enablementChanged() override { updateTimers(); }

private:
    juce::SharedResourcePointer<LfoWaveTables> tables;
    juce::Rectangle<float> waveArea;
    juce::Path wavePath, backgroundPath;
    juce::Rectangle<float> centreLine;
    juce::Colour displayColour { 0xffffffff }, backgroundColour;
    juce::DrawablePath waveDrawable, levelDrawable;
    juce::Rectangle<int> meterStrip;
    LfoPanel& owner;
    float lastOutput = 0.0f;
    const int unitIndex, modulatorIndex;
    bool showing = false, cachedBipolar = false;
    juce::DrawableComposite background;
    const LfoData* const lfoData;

    void rebuildBackground();
    void updateMeter();
    bool isLive() const { return isShowing() && isEnabled(); }
};

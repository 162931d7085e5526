#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/styles/LabelStyles.h"

#include <array>
#include <atomic>

// The 16 step LEDs of one SEQ1 page. The step that plays lights up, from either of two sources:
// the watched value (set on the message thread) or a step counter that its owner may advance on
// the audio thread and that the panel polls. Steps outside the page window [first, end) light
// nothing.
class SEQ1StepLedPanel : public NqGuiBase
{
public:
    static constexpr int numLeds = 16;
    static constexpr int pollIntervalMs = 50;
    static constexpr int pollTimer = 0;

    SEQ1StepLedPanel();
    ~SEQ1StepLedPanel() override;

    void setPageWindow (int firstStep, int endStep);
    // Polled while set; null stops the polling. The counter must outlive the panel or be unset first.
    void setStepCounter (const std::atomic<int>* counter);

    const juce::RectangleList<float>& getLedRectangles() const noexcept { return ledRectangles; }
    const juce::Path& getHighlight() const { return highlight.getPath(); }
    const juce::Path& getStepPath (int led) const { return stepPaths[(size_t) led]; }

    void valueChanged (juce::Value&) override;
    void timerCallback (int timerId) override;
    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::Value watchedStep;

private:
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
    juce::RectangleList<float> ledRectangles;
    int firstStep = 0, endStep = numLeds;
    juce::Path allLeds;

public:
    juce::DrawablePath highlight, leds;

private:
    std::array<juce::Path, numLeds> stepPaths;
    const juce::Path noStep;
    int lastShownStep = 0;
    bool hasShownStep = false;
    const std::atomic<int>* stepCounter = nullptr;

    bool isInWindow (int step) const noexcept;
};

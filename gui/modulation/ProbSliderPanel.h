#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/modulation/LfoWaveTables.h"
#include "gui/modulation/Mslider.h"

#include <array>

class LfoData;

// The probability LFO's section: the eight probability bars, the waveform each one weighs drawn
// under it, a meter strip following the running modulator's output and a mark under the slot it
// plays. The live view runs only while showing and enabled; a one-second check restarts it.
class ProbSliderPanel : public juce::Component,
                        public juce::MultiTimer
{
public:
    static constexpr int liveTimer = 0, checkTimer = 1;
    static constexpr int liveIntervalMs = 55, checkIntervalMs = 1000;
    static constexpr int numSlots = 8;

    ProbSliderPanel (int unitIndex, int modulatorIndex, LfoData* data);
    ~ProbSliderPanel() override;

    void setAccentColour (juce::Colour colour);
    void updateTimers();
    // One refresh of the live view.
    void updateLiveView();

    juce::Rectangle<float> getMeterStrip() const noexcept { return meterStrip; }
    juce::Rectangle<int> getSlotMark (int slot) const { return slotMarks[(size_t) slot]; }
    juce::Rectangle<float> getShapeBounds (int slot) const { return shapes[(size_t) slot].getDrawableBounds(); }
    const juce::DrawablePath& getLevelDrawable() const noexcept { return levelDrawable; }

    Mslider sliders;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback (int timerId) override;
    void visibilityChanged() override { updateTimers(); }
    void parentHierarchyChanged() override { updateTimers(); }
    void enablementChanged() override { updateTimers(); }

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<LfoWaveTables> tables;
    juce::Rectangle<float> meterStrip;
    const int unitIndex, modulatorIndex;
    juce::Colour accentColour { 0xffffffff }, backgroundColour;
    std::array<juce::DrawablePath, numSlots> shapes;
    std::array<juce::Path, numSlots> outlines;
    std::array<juce::Rectangle<int>, numSlots> slotMarks;
    juce::DrawableComposite shapeContainer;
    juce::DrawablePath levelDrawable;
    const LfoData* const lfoData;

    bool isLive() const { return isShowing() && isEnabled(); }
};

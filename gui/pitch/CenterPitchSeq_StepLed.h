#pragma once

#include "gui/foundation/GuiPalette.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <vector>

class Marlov3GlobalData;

// Sixteen LEDs above a page of steps; the one of the step the engine plays lights up. The engine
// publishes its step in the global model's current-step table; the strip polls it every 50 ms and
// redraws only when the lit step changes.
class CenterPitchSeq_StepLed : public juce::Component,
                               public juce::MultiTimer
{
public:
    static constexpr int numLeds = 16;
    static constexpr int pollIntervalMs = 50;

    static constexpr int pitchColourRole = 36;

    // `stepSlot` is the unit's entry in the current-step table (the flat unit index) and
    // `litColourRole` the palette role of its kind's colour. `stepSource` may be null: nothing is
    // ever lit then.
    CenterPitchSeq_StepLed (int stepSlot, const Marlov3GlobalData* stepSource, int litColourRole = pitchColourRole);
    ~CenterPitchSeq_StepLed() override;

    void setColourIndex (int index);
    // The engine steps [start, end) this strip shows.
    void setStepRange (int start, int end);

    int getShownStep() const noexcept { return shownStep; }
    const std::vector<juce::Rectangle<float>>& getLedRectangles() const noexcept { return ledRectangles; }
    const juce::Path& getLedShape (int led) const { return ledShapes[(size_t) led]; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback (int timerId) override;

    // The unlit LEDs (default opaque black) and, in front, the lit one.
    juce::DrawablePath ledLayer, litLayer;

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::Colour background;
    std::vector<juce::Rectangle<float>> ledRectangles;
    int colourIndex = 0;
    const int stepSlot;
    const int litColourRole;
    int shownStep = -1;
    int rangeStart = 0, rangeEnd = numLeds;
    juce::Path allLeds;
    std::array<juce::Path, numLeds> ledShapes;
    const Marlov3GlobalData* const steps;

    int readEngineStep() const;
    bool isShownInItsWindow() const;
    void showEngineStep();
    void layOutLeds (int w, int h);
    void lightLed (int step);
};

/*
 * Declares a row of sliders that share one mouse handler, along with the drag limits and the
 * current bar that this handler keeps between events.
 */
#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/styles/SliderStyles.h"

#include <array>

// Eight vertical bars ("prb1" .. "prb8") that one drag can draw across: the bars take no mouse
// events themselves; this row hands each event to the bar under the pointer.
class Mslider : public juce::Component
{
public:
    // resized gives each bar 0.125 of the width, which is one eighth, so that factor must change
    // along with this count.
    static constexpr int numSliders = 8;

    Mslider();
    ~Mslider() override;

    void attachToState (juce::ValueTree state, const juce::String& prefix);
    void setSliderColours (juce::Colour colour);

    // Null when no bar is current. The pointer refers to an element of sliders and is not owned by
    // the caller.
    juce::Slider* getCurrent() const noexcept { return current; }
    // This and the two limits below are in the row's own coordinates, and are zero until resized
    // has run.
    int getDragRowY() const noexcept { return dragRowY; }
    int getSmallestDragX() const noexcept { return smallestDragX; }
    int getLargestDragX() const noexcept { return largestDragX; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void mouseMove (const juce::MouseEvent&) override {}
    void mouseEnter (const juce::MouseEvent&) override {}

    // Element n - 1 is bound to the property ending in "prb" and n.
    std::array<juce::Slider, numSliders> sliders;

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<NqCLAF_MSlider> sliderStyle;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    juce::Slider* current = nullptr;
    int dragRowY = 0, smallestDragX = 0, largestDragX = 0;
    // Initialised from palette, which has to stay declared above it.
    juce::Colour backgroundColour;

    juce::Slider* sliderAt (juce::Point<int> position);
    void release (juce::Slider* slider, const juce::MouseEvent& e);
};

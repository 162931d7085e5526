#pragma once

#include "gui/foundation/NameTables.h"
#include "gui/foundation/NqCLAF_Base.h"
#include "gui/foundation/NqSlider.h"

// A value knob that can snap to its centre and that right-button drags leave alone (the right
// button belongs to MIDI learn and context menus).
class FxKnob : public NqSlider
{
public:
    using NqSlider::NqSlider;

    // With snapToCentre set, an attempted value in snapLow .. below snapHigh becomes centreValue.
    double snapValue (double attemptedValue, juce::Slider::DragMode dragMode) override;

    // Mouse-down is the slider's own; only dragging is filtered.
    void mouseDrag (const juce::MouseEvent& e) override;

    bool snapToCentre = false;
    double centreValue = 0.5;
    double snapLow = 0.49;
    double snapHigh = 0.51;

private:
    juce::SharedResourcePointer<NqCLAF_Base> baseStyle;
    juce::SharedResourcePointer<KnobModeNames> knobModeNames;
};

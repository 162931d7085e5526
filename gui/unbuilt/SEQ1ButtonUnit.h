/*
 * Declares a step cell whose toggle and modulation slot are open to its owner, while the style and
 * the host attachment stay private.
 */
#pragma once

#include "gui/foundation/DraggableButton.h"
#include "gui/foundation/NqGuiBase.h"
#include "gui/styles/NqPairOfModKnobs.h"
#include "gui/styles/StepPageButtonStyles.h"

#include <juce_audio_processors/juce_audio_processors.h>

// One SEQ1 step's toggle (on/off or slur; Alt-drag paints it across the row) with one modulation
// slot.
class SEQ1ButtonUnit : public NqGuiBase
{
public:
    SEQ1ButtonUnit();
    ~SEQ1ButtonUnit() override;

    void attachHostParameter (juce::AudioProcessorValueTreeState& state, const char* field);
    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    // Must be set before attachHostParameter, which reads it once; a later change does not rebind
    // the toggle.
    int stepIndex = 0;

private:
    // Declared before the toggle, so it is destroyed after it.
    juce::SharedResourcePointer<NqCLAF_Seq1Button> buttonStyle;

public:
    DraggableButton toggle;
    NqPairOfModKnobs modKnob { 1 };

private:
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> attachment;

    void colourToggle (juce::Colour textOn);
};

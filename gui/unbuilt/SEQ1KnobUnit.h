#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/NqModulatableKnob.h"
#include "gui/unbuilt/SEQ1ChordModePanel.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

// One SEQ1 step's pitch: an absolute knob 0..12 named by the note label below it, with the step
// lock beside the label, or, in relative mode, a relative bar over the whole height. It also
// holds a chord panel that it never shows.
class SEQ1KnobUnit : public NqGuiBase
{
public:
    static constexpr int numNoteNames = 13;

    SEQ1KnobUnit();
    ~SEQ1KnobUnit() override;

    // "sq1_pch", "sq1_relpch" and "sq1_slk" with the step number; none forms without a parameter.
    void attachHostParameters (juce::AudioProcessorValueTreeState& state);
    void setStepIndex (int index);
    void setRelativeMode (bool relative);
    bool isRelativeMode() const noexcept { return relativeMode; }
    void updateMode();
    void showNoteName();

    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
    juce::SharedResourcePointer<NqCLAF_SEQ1SvgButton> lockStyle;
    int stepIndex = 0;
    bool relativeMode = false;

public:
    NqModulatableKnob absoluteKnob;
    NqModulatableKnob relativeKnob;
    // Built with the unit, never shown: nothing in this edition makes it a child.
    SEQ1ChordModePanel chordPanel;
    juce::Label noteLabel;
    juce::TextButton stepLock { "lock" };

private:
    const std::array<const char*, numNoteNames> noteNames { "C", "C#", "D", "D#", "E", "F", "F#",
                                                            "G", "G#", "A", "A#", "B", "C" };
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> absoluteAttachment, relativeAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> lockAttachment;

    void setUpKnob (NqModulatableKnob& knob);
    void setUpNoteLabel();
    void setUpStepLock();
};

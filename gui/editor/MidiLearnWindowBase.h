#pragma once

#include "gui/foundation/NqCLAF_Base.h"
#include "gui/foundation/NqGuiBase.h"

// What the MIDI-learn panels share: a plain background, children in the base style, and the
// control they were opened for, repainted when the panel closes (if it still exists).
class MidiLearnWindowBase : public NqGuiBase
{
public:
    ~MidiLearnWindowBase() override;

    void paint (juce::Graphics& g) override;

protected:
    MidiLearnWindowBase (juce::Component& openedFor, juce::Colour background);

    // Adds each child visibly in the base style.
    void addStyledChildren (std::initializer_list<juce::Component*> children);

private:
    juce::SharedResourcePointer<NqCLAF_Base> baseStyle;
    juce::Component::SafePointer<juce::Component> openedFor;
    const juce::Colour background;
};

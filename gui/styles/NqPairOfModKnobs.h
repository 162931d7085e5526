#pragma once

#include "gui/foundation/NqCLAF_Base.h"
#include "gui/styles/FxModKnob.h"

#include <array>

// One or two modulation slots side by side for a plain control (a button, a number box, a
// selector), bound to that control's key. A depth change finds no modulatable knob above it.
class NqPairOfModKnobs : public juce::Component
{
public:
    explicit NqPairOfModKnobs (int count);

    void attachToState (juce::ValueTree tree, const juce::String& key);
    void setKnobColour (juce::Colour colour);
    void setOutlineColour (juce::Colour colour);

    void paint (juce::Graphics& g) override;
    void resized() override;

    const bool sideBySide = true;
    const int modSlotCount;
    std::array<FxModKnob, 2> slots;

private:
    juce::SharedResourcePointer<NqCLAF_Base> baseStyle;
    juce::Colour backgroundColour { 0xff202020 };

    JUCE_DECLARE_NON_COPYABLE (NqPairOfModKnobs)
};

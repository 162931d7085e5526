#pragma once

#include "gui/foundation/FxKnob.h"
#include "gui/styles/FxModKnob.h"
#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/SliderStyles.h"

#include <array>

// A value control of a unit panel with two modulation slots: a rotary knob (or, in linear mode, a
// relative-value slider above a row of slots), a caption label and an optional value button. The
// slots report source colour, polarity and curved depth as properties of the value slider, which
// its style draws as arcs. Message thread only.
class NqModulatableKnob : public juce::Component
{
public:
    NqModulatableKnob();
    ~NqModulatableKnob() override;

    void attachToState (juce::ValueTree tree, const juce::String& key, float defaultValue,
                        juce::NormalisableRange<double> range);

    void setKnobColour (juce::Colour colour);
    void setTextColour (juce::Colour colour);
    void setOutlineColour (juce::Colour colour);
    void setFontSize (double size);
    void setValueButtonColours (int colourIndex);
    void applyModSlotStyle();

    // The bar form of the knob: a vertical linear value slider, drawn from the centre (centred) or
    // from the bottom with the value button as a "lock" toggle between the two slots.
    void setBarStyle (bool centred);

    // Called by the slots.
    void setModulationSource (int slot, juce::Colour colour, int polarity);
    void setModulationDepthDisplay (int slot, double depth);

    FxKnob valueSlider;
    float modSlotSizeRatio = 0.25f;
    int sideSlots = 0;
    const int modSlotCount = 2;
    bool linearMode = false;
    int labelMode = -1;
    juce::Label label;
    juce::TextButton valueButton;
    std::array<FxModKnob, 3> slots;  // the third is never shown or attached

    void paint (juce::Graphics& g) override;
    void resized() override;
    void enablementChanged() override;

private:
    juce::SharedResourcePointer<NqCLAF_Knob> knobStyle;
    juce::SharedResourcePointer<NqCLAF_Seq1Knob> seq1KnobStyle;
    juce::SharedResourcePointer<NqCLAF_RelSlider> relSliderStyle;
    juce::SharedResourcePointer<NqCLAF_CenterRelSlider> centerRelSliderStyle;
    juce::SharedResourcePointer<NqCLAF_SEQ1SvgButton> seq1SvgButtonStyle;
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    juce::SharedResourcePointer<CurveTables> curves;

    juce::Colour backgroundColour { 0xff202020 };
    const double velocityOffset = 0.033;

    void placeSlotRow (int slotSize, int width, int height);
    void setUpLockButton();

    JUCE_DECLARE_NON_COPYABLE (NqModulatableKnob)
};

/*
 * Pairs a read-only caption with a count box, of which the box alone carries stored state.
 */
#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/pitch/ResetKnob.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/NumberBoxStyles.h"

// The unit's reset count (0..1024): the caption "Reset Count" over the box that opens the entry
// window.
class CenterPanel_Reset : public juce::Component
{
public:
    CenterPanel_Reset();
    ~CenterPanel_Reset() override;

    void attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_SEQ1Label> captionStyle;
    juce::SharedResourcePointer<NqCLAF_Seq1NumbBox> boxStyle;
    // Must stay above background, whose initialiser reads a colour from it.
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    // Initialised before colourIndex, so the constructor passes a literal 0 there instead of that
    // field.
    juce::Colour background;
    int colourIndex = 0;

public:
    juce::Label caption;
    ResetKnob resetBox;
};

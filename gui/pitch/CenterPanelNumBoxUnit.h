#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/styles/NqPairOfModKnobs.h"
#include "gui/styles/NumberBoxStyles.h"

// A step's number box with its value bar and one modulation slot at the right: velocity ("V"),
// gate ("G") or probability ("P").
class CenterPanelNumBoxUnit : public juce::Component
{
public:
    CenterPanelNumBoxUnit();
    ~CenterPanelNumBoxUnit() override;

    // Names the box and, for "V", "G" and "P", gives it its bar scale, tooltip and value text.
    void setupForField (const juce::String& name);
    void attachToState (juce::ValueTree tree, const juce::String& key, float defaultValue,
                        juce::NormalisableRange<double> range);

    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::Slider numberBox;
    NqPairOfModKnobs modulation { 1 };

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<NqCLAF_CenterNumbBox> boxStyle;
    int colourIndex = 0;
    juce::Colour background;
};

#pragma once

#include "gui/global/OctTpPanel.h"
#include "gui/global/RecPanel.h"
#include "gui/global/ResetPanel.h"
#include "gui/global/ScalePanel.h"
#include "gui/global/SwingPanel.h"

#include <array>

class Marlov3GlobalData;
class ScaleData;

// The bottom panel's "Main" page: swing, global octave and transpose, an empty gap, the scale
// section, restart and resync, and the MIDI recorder side by side, with thin separator bars.
class ScaleEtcMainPanel : public NqGuiBase
{
public:
    static constexpr int numSeparators = 5;

    struct Layout
    {
        juce::Rectangle<int> swing, octTp, scale, restart, recorder;
        std::array<juce::Rectangle<float>, numSeparators> separators;
    };

    // The children's rectangles and the separator bars in a page of width w and height h.
    static Layout computeLayout (int w, int h);

    ScaleEtcMainPanel (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree, juce::ValueTree paramTree,
                       Marlov3GlobalData& globalModel, ScaleData& scaleModel);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void refreshColours() override;

    juce::Colour getSeparatorFill() const { return separators.getFill().colour; }

private:
    // The styles of the page's panels, kept for as long as the page lives.
    juce::SharedResourcePointer<NqCLAF_Base> baseStyle;
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
    juce::SharedResourcePointer<NqCLAF_ModOpenButton> buttonStyle;
    juce::DrawablePath separators;

public:
    SwingPanel swingPanel;
    OctTpPanel octTpPanel;
    ScalePanel scalePanel;
    ResetPanel resetPanel;
    RecPanel recorderPanel;
};

#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/pitch/CenterCtrlPanel_RndPanel.h"
#include "gui/pitch/CenterCtrlPanel_SetAll.h"
#include "gui/styles/LabelStyles.h"

// The lower control block of a unit: the "SetAll" caption, the set-all section above a thin
// separator and the randomise section below it.
class CenterPitchSeq_CtrlPanel2 : public juce::Component
{
public:
    CenterPitchSeq_CtrlPanel2 (int unitKind, int unitIndex, juce::ValueTree guiState);
    ~CenterPitchSeq_CtrlPanel2() override;

    void setColourIndex (int colourIndex);
    // The separator line from the current size; an empty path leaves the drawable as it is.
    void updateSeparator();

    void paint (juce::Graphics& g) override;
    void resized() override;

    const juce::Path& getSeparatorPath() const noexcept { return separatorPath; }

private:
    juce::SharedResourcePointer<NqCLAF_Label2> captionStyle;
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::Colour background { 0xff000000 };
    int colourIndex = 0;

public:
    juce::Label caption;
    CenterCtrlPanel_SetAll setAll;
    CenterCtrlPanel_RndPanel rndPanel;

private:
    juce::DrawablePath separator;
    juce::Path separatorPath;
};

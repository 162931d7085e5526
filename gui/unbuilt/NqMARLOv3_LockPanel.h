#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/styles/DiceLockButtonStyle.h"
#include "gui/unbuilt/SEQ1Keys.h"

#include <array>

// A column of the seven randomise locks of the SEQ1 step rows, toggle k stored under
// "sq1_prmlck" + k of the GUI-state tree (without a valid tree each toggle keeps its own state).
class NqMARLOv3_LockPanel : public NqGuiBase
{
public:
    explicit NqMARLOv3_LockPanel (juce::ValueTree guiState = {});
    ~NqMARLOv3_LockPanel() override;

    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_DiceLockButton> lockStyle;

public:
    std::array<juce::TextButton, seq1::numLockRows> toggles;

private:
    juce::ValueTree tree;
};

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The set-all section of a pitch unit's lower control block. For now it shows nothing; its value
// editor, which follows the unit's relative mode, joins it later.
class CenterCtrlPanel_SetAll : public juce::Component
{
public:
    // Shows the value editor that fits the current target and relative mode.
    void showTargetEditor() {}
};

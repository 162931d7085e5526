#pragma once

#include "gui/pitch/EffectUnitPanelBae.h"

// Shows a side panel's preset menu asynchronously at `button`, with menus sized from the editor's
// width; a chosen item reaches the panel's menu handler only while panel and button still exist,
// and the button returns to its normal look either way.
void showSidePanelMenu (EffectUnitPanelBae& panel, juce::Button& button, juce::PopupMenu menu,
                        int minimumWidth, int itemHeight);

// Save, Save as..., Initialize, Open Preset Folder and Set Preset Folder, all enabled.
juce::PopupMenu makePresetCommandMenu();

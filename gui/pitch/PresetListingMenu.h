#pragma once

#include "state/PresetListing.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Adds a preset folder listing to a popup menu: its sub-menus (nested as the listing nests them,
// also when empty), then its items with their ids and ticks.
void addPresetListingToMenu (juce::PopupMenu& menu, const presetfiles::PresetListing& listing);

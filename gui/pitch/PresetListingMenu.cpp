/*
 * Turns a preset listing into a popup menu by recursion, placing folders ahead of presets at each
 * level.
 */
#include "gui/pitch/PresetListingMenu.h"

namespace
{
void addPresets (juce::PopupMenu& menu, const std::vector<presetfiles::PresetItem>& presets)
{
    for (const auto& preset : presets)
        menu.addItem (preset.id, preset.name, true, preset.ticked);
}

void addFolders (juce::PopupMenu& menu, const std::vector<presetfiles::PresetMenuFolder>& folders)
{
    for (const auto& folder : folders)
    {
        juce::PopupMenu subMenu;
        addFolders (subMenu, folder.subFolders);
        addPresets (subMenu, folder.presets);
        // addSubMenu takes the menu by value, so the sub-menu has to be filled before this call.
        menu.addSubMenu (folder.name, subMenu);
    }
}
} // namespace

void addPresetListingToMenu (juce::PopupMenu& menu, const presetfiles::PresetListing& listing)
{
    addFolders (menu, listing.subFolders);
    addPresets (menu, listing.presets);
}

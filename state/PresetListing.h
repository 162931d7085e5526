#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// Preset folders listed as menus: a tree of sub-menus and items that the editor turns into a
// PopupMenu, with the flat list of the items' files by menu id. Two shapes share it: the main
// preset browser and the listing of unit and side-panel presets. Each walk enters a folder at
// most once and within the bounds of PresetFileLimits.h (see FolderWalkGuard), so links that
// form a cycle cannot hang it; a folder reached a second time is left out.
namespace presetfiles
{
struct PresetItem
{
    juce::String name;   // the file name without extension: the item text
    juce::String path;   // the file's full path, as walked (not resolved)
    int id = 0;          // the menu id
    bool ticked = false; // the current preset
};

struct PresetMenuFolder
{
    juce::String name;  // the folder's own name: the sub-menu text
    juce::String path;
    std::vector<PresetMenuFolder> subFolders;  // sub-menus, before the items
    std::vector<PresetItem> presets;           // items, after the sub-menus
};

struct PresetListing
{
    int firstId = 1;
    std::vector<PresetMenuFolder> subFolders;  // the menu's sub-menus, in order
    std::vector<PresetItem> presets;           // the menu's own items, after its sub-menus
    juce::StringArray paths;                   // paths[id - firstId]: the file of item `id`
};

// The main preset browser of `presetFolder`: one sub-menu per non-hidden sub-folder, nested as
// the folders are, each with its sub-folders' sub-menus before its own non-hidden "*.zip" files;
// folders and files sorted by full path ignoring case; files lying directly in the preset folder
// are not listed. Ids count from 1 in menu order (depth first). The first item whose path equals
// `currentPresetPath` exactly is ticked. Empty when the folder is missing.
PresetListing listPresetBrowser (const juce::File& presetFolder, const juce::String& currentPresetPath);

// The browser's listing followed by the preset folder's own non-hidden "*.zip" files, as items
// after its sub-menus. Refills the id list of a browser that found no preset, so the presets
// that lie directly in the preset folder can still be had by id.
PresetListing collectPresetPaths (const juce::File& presetFolder, const juce::String& currentPresetPath);

// The unit and side-panel preset listing of `folder` for files ending in `extension`: every
// non-hidden sub-folder at any depth as a sub-menu of its own, side by side, sorted by full path
// ignoring case, each listing its own files (hidden ones included), then the folder's own
// non-hidden files as items. Ids count from `firstId`. Every item whose path equals
// `currentPresetPath` ignoring case is ticked. Empty when the folder is missing.
PresetListing listUnitPresets (const juce::File& folder, const juce::String& extension,
                               const juce::String& currentPresetPath, int firstId);

// The file behind menu id `id`: File() when the id is outside the listing, or its file is gone
// or has become a folder.
juce::File presetFileForId (const PresetListing& listing, int id);
} // namespace presetfiles

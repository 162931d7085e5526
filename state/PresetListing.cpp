/*
 * Walks preset folders into menu trees and gives each listed file an id. One FolderWalkGuard and
 * one ItemNumbering are passed by reference through a whole walk, so the entered folders, the ids
 * and the item limit count across all its sub-menus. Ids follow the order of the addAll calls, and
 * `paths` grows in step with them; presetFileForId relies on this to turn an id back into a file.
 * Reordering the calls therefore renumbers the menu.
 */
#include "state/PresetListing.h"

#include "state/PresetFileLimits.h"
#include "state/PresetFolderWalk.h"

namespace presetfiles
{
namespace
{
const juce::String archiveExtension (".zip");

enum class TickRule
{
    firstExactMatch,
    everyMatchIgnoringCase
};

// Adds items to a listing: ids, paths and ticks.
class ItemNumbering
{
public:
    // Keeps a reference to the listing, which must outlive this object, but its own copy of the
    // current path.
    ItemNumbering (PresetListing& target, const juce::String& current, TickRule rule)
        : listing (target), currentPath (current), tickRule (rule)
    {
    }

    void addAll (const juce::Array<juce::File>& files, std::vector<PresetItem>& items)
    {
        for (const auto& file : files)
        {
            // The limit covers the whole listing, not one folder: once it is reached, later
            // folders still appear as sub-menus but stay without items.
            if (listing.paths.size() >= maxListedPresets)
                return;

            items.push_back (makeItem (file));
        }
    }

private:
    PresetItem makeItem (const juce::File& file)
    {
        PresetItem item;
        item.name = file.getFileNameWithoutExtension();
        item.path = file.getFullPathName();
        // Must be read before the path is added. With firstId 1 and three paths listed, the item
        // gets id 4 and its path lands at index 3, which is 4 - firstId.
        item.id = listing.firstId + listing.paths.size();
        item.ticked = isCurrent (item.path);
        listing.paths.add (item.path);
        return item;
    }

    bool isCurrent (const juce::String& path)
    {
        if (tickRule == TickRule::everyMatchIgnoringCase)
            return path.equalsIgnoreCase (currentPath);

        // The flag lasts for the whole walk, so at most one item in all the sub-menus is ticked.
        if (currentFound || path != currentPath)
            return false;

        currentFound = true;
        return true;
    }

    PresetListing& listing;
    const juce::String currentPath;
    const TickRule tickRule;
    bool currentFound = false;
};

PresetMenuFolder folderNamed (const juce::File& folder)
{
    PresetMenuFolder menu;
    menu.name = folder.getFileName();
    menu.path = folder.getFullPathName();
    return menu;
}

// Calls `visit` (sub-folder) for each sub-folder of `folder` (which lies `depth` levels below the
// root) that the guard lets in. Each is entered just before it is visited, so a folder reached
// twice counts where it comes first in menu order.
template <typename Visit>
void forEachSubFolder (const juce::File& folder, int depth, FolderWalkGuard& guard, Visit&& visit)
{
    for (const auto& sub : listSubFolders (folder))
        if (guard.enter (sub, depth + 1))
            visit (sub);
}

// Recurses before numbering the folder's own files, so ids run in the order the menu shows. If the
// first folder has one sub-folder with two presets and one preset of its own, the sub-folder's get
// 1 and 2 and its own gets 3.
PresetMenuFolder browserFolder (const juce::File& folder, int depth, FolderWalkGuard& guard, ItemNumbering& numbering)
{
    auto menu = folderNamed (folder);

    forEachSubFolder (folder, depth, guard, [&] (const juce::File& sub)
                      { menu.subFolders.push_back (browserFolder (sub, depth + 1, guard, numbering)); });

    numbering.addAll (listPresetFiles (folder, archiveExtension, HiddenFiles::leftOut), menu.presets);
    return menu;
}

// Adds each folder ahead of its sub-folders; the caller sorts the flat result.
void collectSubFoldersAtAnyDepth (const juce::File& folder, int depth, FolderWalkGuard& guard,
                                  juce::Array<juce::File>& found)
{
    forEachSubFolder (folder, depth, guard, [&] (const juce::File& sub)
                      {
                          found.add (sub);
                          collectSubFoldersAtAnyDepth (sub, depth + 1, guard, found);
                      });
}

bool canList (const juce::File& folder, FolderWalkGuard& guard)
{
    // Entering the root at depth 0 also records it, so a link further down that leads back to it
    // is refused.
    return folder != juce::File() && folder.isDirectory() && guard.enter (folder, 0);
}


// Whether the preset folder's own files are listed after its sub-menus.
enum class TopFiles
{
    leftOut,
    listed
};

PresetListing listMainPresets (const juce::File& presetFolder, const juce::String& currentPresetPath, TopFiles topFiles)
{
    PresetListing listing;
    FolderWalkGuard guard;

    if (! canList (presetFolder, guard))
        return listing;

    ItemNumbering numbering (listing, currentPresetPath, TickRule::firstExactMatch);

    // These sub-folders were entered at depth 1, and browserFolder must be given that same depth
    // for the depth limit to count correctly.
    forEachSubFolder (presetFolder, 0, guard, [&] (const juce::File& sub)
                      { listing.subFolders.push_back (browserFolder (sub, 1, guard, numbering)); });

    if (topFiles == TopFiles::listed)
        numbering.addAll (listPresetFiles (presetFolder, archiveExtension, HiddenFiles::leftOut), listing.presets);

    return listing;
}
} // namespace

PresetListing listPresetBrowser (const juce::File& presetFolder, const juce::String& currentPresetPath)
{
    return listMainPresets (presetFolder, currentPresetPath, TopFiles::leftOut);
}

PresetListing collectPresetPaths (const juce::File& presetFolder, const juce::String& currentPresetPath)
{
    return listMainPresets (presetFolder, currentPresetPath, TopFiles::listed);
}

PresetListing listUnitPresets (const juce::File& folder, const juce::String& extension,
                               const juce::String& currentPresetPath, int firstId)
{
    PresetListing listing;
    // Set before any item is made, because the ids are computed from it; a listing that comes back
    // empty carries it too.
    listing.firstId = firstId;
    FolderWalkGuard guard;

    if (! canList (folder, guard))
        return listing;

    ItemNumbering numbering (listing, currentPresetPath, TickRule::everyMatchIgnoringCase);
    juce::Array<juce::File> subFolders;
    // The walk is complete before sorting, so which of two ways into the same folder counts
    // depends on the walk's order, not on the sorted one.
    collectSubFoldersAtAnyDepth (folder, 0, guard, subFolders);

    // Sorting whole paths can differ from the walk's order. With "/" as separator the walk gives
    // "A", "A/c", "A b", but the sort puts "A b" before "A/c", since a space sorts before a slash.
    // Folders without matching files still get a sub-menu.
    for (const auto& sub : sortedForMenu (subFolders))
    {
        auto menu = folderNamed (sub);
        numbering.addAll (listPresetFiles (sub, extension, HiddenFiles::included), menu.presets);
        listing.subFolders.push_back (std::move (menu));
    }

    numbering.addAll (listPresetFiles (folder, extension, HiddenFiles::leftOut), listing.presets);
    return listing;
}

juce::File presetFileForId (const PresetListing& listing, int id)
{
    // Id 0, which a PopupMenu returns when nothing is chosen, becomes -1 with firstId 1 and is
    // turned away below.
    const int index = id - listing.firstId;

    if (index < 0 || index >= listing.paths.size() || listing.paths[index].isEmpty())
        return {};

    // The disk is checked at the moment of choice, as the file may have gone since the listing was
    // made.
    const juce::File file (listing.paths[index]);
    return file.existsAsFile() ? file : juce::File();
}
} // namespace presetfiles

#pragma once

#include <juce_core/juce_core.h>

#include <set>

// The pieces of every preset folder listing: one folder's sub-folders and preset files in menu
// order, and the guard that keeps a walk through linked folders finite.
namespace presetfiles
{
// One walk's record of the folders it entered. A folder is entered at most once, identified by
// its canonical path (links resolved), so a link back to a folder already walked (a cycle, or a
// second way into the same folder) is not followed; folders deeper than `maxFolderDepth` below
// the walk's root and folders beyond the first `maxListedFolders` are not entered either.
class FolderWalkGuard
{
public:
    // Records and allows `folder`, `depth` levels below the root (the root itself is depth 0);
    // false when it must not be entered.
    bool enter (const juce::File& folder, int depth);

private:
    std::set<juce::String> visited;
};

// The folder's path with every link resolved; empty when it cannot be resolved.
juce::String canonicalPath (const juce::File& folder);

enum class HiddenFiles
{
    leftOut,
    included
};

// `files` sorted by full path ignoring case, as the listings order folders and files.
juce::Array<juce::File> sortedForMenu (juce::Array<juce::File> files);

// The folder's direct sub-folders, hidden ones left out, sorted by full path ignoring case.
juce::Array<juce::File> listSubFolders (const juce::File& folder);

// The files directly in the folder whose names end in `extension`, compared ignoring case (as
// the extension patterns of the Windows file system match), sorted by full path ignoring case.
juce::Array<juce::File> listPresetFiles (const juce::File& folder, const juce::String& extension, HiddenFiles hidden);
} // namespace presetfiles

/*
 * Lists single folders in menu order and decides which folders a walk may enter. The listings are
 * not recursive: a caller descends by itself and asks its FolderWalkGuard before each folder,
 * using one guard for the whole walk so that the visited set covers every branch.
 */
#include "state/PresetFolderWalk.h"

#include "state/NativePath.h"
#include "state/PresetFileLimits.h"

#include <algorithm>

namespace presetfiles
{
namespace
{
// Full paths ignoring case; paths that differ only in case keep a fixed order.
bool comesBefore (const juce::File& a, const juce::File& b)
{
    const auto& pathA = a.getFullPathName();
    const auto& pathB = b.getFullPathName();
    // std::sort does not keep the order of equal elements, so "a.zip" and "A.zip" need the second,
    // exact comparison to come out the same way each time.
    const int order = pathA.compareIgnoreCase (pathB);
    return order != 0 ? order < 0 : pathA.compare (pathB) < 0;
}

int hiddenFlag (HiddenFiles hidden)
{
    return hidden == HiddenFiles::leftOut ? juce::File::ignoreHiddenFiles : 0;
}
} // namespace

juce::Array<juce::File> sortedForMenu (juce::Array<juce::File> files)
{
    std::sort (files.begin(), files.end(), comesBefore);
    return files;
}

juce::String canonicalPath (const juce::File& folder)
{
    std::error_code error;
    // The error_code overload reports a missing folder or a broken link without throwing.
    const auto resolved = std::filesystem::canonical (nativePath (folder), error);
    return error ? juce::String() : juce::String::fromUTF8 (resolved.u8string().c_str());
}

bool FolderWalkGuard::enter (const juce::File& folder, int depth)
{
    // Tested first, which spares refused folders the path lookup. The root is in the set too, so
    // it uses up one of the maxListedFolders places.
    if (depth > maxFolderDepth || (int) visited.size() >= maxListedFolders)
        return false;

    const auto key = canonicalPath (folder);
    // insert reports false in `second` for a path already present; a folder that cannot be
    // resolved is refused as well.
    return key.isNotEmpty() && visited.insert (key).second;
}

juce::Array<juce::File> listSubFolders (const juce::File& folder)
{
    return sortedForMenu (folder.findChildFiles (juce::File::findDirectories | juce::File::ignoreHiddenFiles, false, "*"));
}

juce::Array<juce::File> listPresetFiles (const juce::File& folder, const juce::String& extension, HiddenFiles hidden)
{
    auto files = folder.findChildFiles (juce::File::findFiles | hiddenFlag (hidden), false, "*");
    files.removeIf ([&extension] (const juce::File& file) { return ! file.getFileName().endsWithIgnoreCase (extension); });
    return sortedForMenu (std::move (files));
}
} // namespace presetfiles

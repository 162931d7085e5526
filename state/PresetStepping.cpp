/*
 * Works out which entry of a path list to load next, without touching any state or loading
 * anything. Both functions find the current entry and then step with wrappedNeighbour; they differ
 * in how they find it and in whether they return an id or a position.
 */
#include "state/PresetStepping.h"

namespace presetfiles
{
namespace
{
// The position beside `index` (0 <= index < size), wrapping at the ends.
int wrappedNeighbour (int index, int size, bool next)
{
    // Adding size before the subtraction keeps the left side of % from going negative: with size
    // 5, stepping back from 0 gives (0 + 5 - 1) % 5 = 4.
    return next ? (index + 1) % size : (index + size - 1) % size;
}

juce::String pathWithStoredName (const juce::StringArray& paths, const juce::String& storedName)
{
    for (const auto& path : paths)
        if (juce::File (path).getFileNameWithoutExtension() == storedName)
            return path;

    return {};
}
} // namespace

int adjacentPresetId (const juce::StringArray& paths, const juce::String& currentPath, bool next)
{
    const int size = paths.size();

    if (size == 0)
        return 0;

    const int index = currentPath.isEmpty() ? -1 : paths.indexOf (currentPath);

    if (index < 0)
        return next ? 1 : size;

    // Turns the position, counted from 0, into an id counted from 1.
    return wrappedNeighbour (index, size, next) + 1;
}

int adjacentSidePanelPreset (const juce::StringArray& paths, const juce::String& currentPath,
                             const juce::String& storedName, bool next)
{
    const int size = paths.size();

    if (size == 0)
        return -1;

    // The stored name is consulted only when there is no path; a path that is set but not listed
    // does not fall back to it.
    const auto current = currentPath.isEmpty() && storedName.isNotEmpty() ? pathWithStoredName (paths, storedName)
                                                                           : currentPath;

    if (current.isEmpty())
        return next ? 0 : size - 1;

    const int index = paths.indexOf (current);
    return index < 0 ? 0 : wrappedNeighbour (index, size, next);
}
} // namespace presetfiles

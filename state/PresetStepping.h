#pragma once

#include <juce_core/juce_core.h>

// Which preset "<" and ">" load, over the paths of a listing in menu order. Both wrap around:
// after the last preset comes the first, before the first the last.
namespace presetfiles
{
// The main presets: the menu id (counted from 1) that `next` (">") or previous ("<") loads
// from `paths`, or 0 when the list is empty. The current path is found by exact comparison; with
// none, or one not listed, ">" gives the first and "<" the last.
int adjacentPresetId (const juce::StringArray& paths, const juce::String& currentPath, bool next);

// Side-panel presets: the position (from 0) to load, or -1 when the list is empty. With no current
// path, the first path whose file name without extension equals `storedName` exactly stands for
// it; with none, ">" gives the first and "<" the last. A current path that is not listed gives
// the first either way.
int adjacentSidePanelPreset (const juce::StringArray& paths, const juce::String& currentPath,
                             const juce::String& storedName, bool next);
} // namespace presetfiles

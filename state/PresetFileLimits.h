#pragma once

#include <juce_core/juce_core.h>

// Bounds on what preset files may make the plug-in read or walk. Preset files and folders come
// from outside (downloads, shared folders, a settings file naming any path): anything beyond
// these is refused or left unlisted, so a hostile file or folder costs bounded time and memory.
namespace presetfiles
{
// A main preset archive file, refused unread when larger. A saved preset is far smaller (its
// state text is well below 1 MiB).
constexpr juce::int64 maxArchiveBytes = 64 * 1024 * 1024;

// The state text inside an archive: an entry whose declared size is larger is refused before
// inflating, and inflating stops (refused) once the text passes this size whatever the header
// claims.
constexpr juce::int64 maxStateTextBytes = 16 * 1024 * 1024;

// A plain XML preset file (unit, scale and chord presets), refused unread when larger.
constexpr juce::int64 maxXmlPresetBytes = 4 * 1024 * 1024;

// Folder listings: folders more than this many levels below the preset folder are not entered.
constexpr int maxFolderDepth = 16;

// Folder listings stop entering folders after this many, and stop listing presets after this
// many, so a huge tree yields a long but bounded menu.
constexpr int maxListedFolders = 4096;
constexpr int maxListedPresets = 10000;
} // namespace presetfiles

#pragma once

#include <juce_core/juce_core.h>

// The folders a new user saves main presets into: the preset folder and, inside it, the one
// sub-folder the browser lists the user's own presets from (it lists only sub-folders).
namespace presetfiles
{
// The name of the user's own sub-folder of the preset folder.
extern const char* const userPresetFolderName;

// Makes `presetFolder` (with its missing parents) and its user sub-folder exist, when they are
// missing and the nearest existing folder on their path is writable; nothing else is ever
// created. Returns the user sub-folder when it exists afterwards, File() otherwise (no preset
// folder given, a file in its place, or no write access).
juce::File ensureUserPresetFolder (const juce::File& presetFolder);

// The file `chosen` (typed or selected in a dialog that showed `shownFolder`) with "." and ".."
// resolved, when it lies inside `shownFolder` or one of its sub-folders; File() when it lands
// anywhere else (a name such as "../x", "a/../../x" or an absolute path elsewhere).
juce::File fileInsideFolder (const juce::File& chosen, const juce::File& shownFolder);
} // namespace presetfiles

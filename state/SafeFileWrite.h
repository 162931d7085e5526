#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// Writing a preset file so that a failed save never costs the previous file: the content goes to
// a hidden temporary file in the target's folder, which then replaces the target in one step
// (a rename over it). Every kind of preset file is saved this way.
namespace presetfiles
{
enum class SaveOutcome
{
    saved,
    folderMissing,      // the target's folder does not exist (and was not to be created)
    folderNotWritable,  // no permission to create files in the folder (or to create the folder)
    writeFailed         // writing or replacing failed (disk full, target is a folder, ...)
};

enum class MissingFolders
{
    refuse,
    create  // the target's folder is created with all missing parents
};

// Writes `content` to `target`. On any outcome but `saved` the previous target is as it was and
// no temporary file is left behind.
SaveOutcome writeFileSafely (const juce::File& target, const juce::MemoryBlock& content,
                             MissingFolders missingFolders);

// The same, with the content written by `writeContent` into the temporary file's stream; it
// returns false when it could not produce the whole content, which abandons the save.
SaveOutcome writeFileSafely (const juce::File& target,
                             const std::function<bool (juce::OutputStream&)>& writeContent,
                             MissingFolders missingFolders);

// A fresh temporary file name for `target`: in the same folder, hidden (a leading dot) and ending
// in ".tmp", so that a leftover of a crash matches no preset extension and is never listed.
juce::File temporaryFileFor (const juce::File& target);

// Deletes what saves killed half-way left in `folder`: regular files (not links) named exactly as
// `temporaryFileFor` names them and unchanged for over a minute (a save still running elsewhere is
// younger). Every save runs it in its target's folder first.
void removeStaleTemporaryFiles (const juce::File& folder);
} // namespace presetfiles

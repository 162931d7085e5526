#pragma once

#include <juce_core/juce_core.h>

// Where a main preset is saved: the archive file, the name of its one entry and the preset name,
// for "Save" over the current preset and for the "Save preset as..." chooser's result.
namespace presetfiles
{
struct MainPresetTarget
{
    juce::File archive;        // "<name>.zip"
    juce::String entryName;    // "<name>.nqkelvo" (the state text's entry inside the archive)
    juce::String presetName;   // stored as the state's preset name; empty keeps the current one
};

// Saving over the current preset file: the archive is the file with the extension ".zip", the
// entry its name with ".nqkelvo"; the preset name stays.
MainPresetTarget saveOverTarget (const juce::File& currentPresetFile);

enum class SaveAsStep
{
    cancelled,          // nothing chosen (or nothing left of the name): do nothing
    folderNotWritable,  // "Folder permission denied." / "Please check the folder permissions."
    askOverwrite,       // ask "<existingFileName> already exists." before anything is written
    save                // write `target` (creating missing folders)
};

struct SaveAsDecision
{
    SaveAsStep step = SaveAsStep::cancelled;
    MainPresetTarget target;        // for `save` and `askOverwrite` (the archive an "Overwrite" writes)
    juce::String existingFileName;  // for `askOverwrite`: the existing file the question names
};

// What the chooser's result `chosen` (the file typed or selected; File() when cancelled) leads to.
// Only the file name is edited, never the folders: a trailing ".zip" is dropped; the name is made
// legal (JUCE's legal file name: the double quote and #@,;:<>*^|?\/ removed, at most 128
// characters); a name whose extension is still ".zip" loses every ".zip"; ".nqkelvo" is appended
// unless the name already ends in it (ignoring case); the archive is that file with the extension
// ".zip". The question is asked when a file exists at the edited name, or when the archive exists
// and is not the file chosen (JUCE's chooser has already asked about the file chosen).
SaveAsDecision decideSaveAs (const juce::File& chosen);
} // namespace presetfiles

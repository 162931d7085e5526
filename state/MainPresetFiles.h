#pragma once

#include "state/MainPresetNaming.h"
#include "state/PresetArchiveReader.h"
#include "state/SafeFileWrite.h"

class NqMarlov3AudioProcessor;

// Main presets: the processor's whole state saved as a ZIP archive with one stored entry, and
// loaded back from the first entry of any ZIP archive. Message thread.
namespace presetfiles
{
// The archive bytes for `stateDocument`: one stored entry `entryName`, modified at `time`,
// holding the document in the preset text form (see XmlPresetFile.h).
juce::MemoryBlock buildPresetArchive (const juce::XmlElement& stateDocument, const juce::String& entryName,
                                      juce::Time time);

// Both saves write through the safe write: on any outcome but `saved` nothing changes, on disk
// (the previous archive stays as it was) or in the processor.

// "Save" over the current preset file: the archive named after it; no folder is created; the
// preset name and the current preset stay. folderMissing and folderNotWritable show "Preset
// folder not found"; writeFailed that the preset could not be saved.
SaveOutcome saveOverCurrentPreset (NqMarlov3AudioProcessor& processor, const juce::File& currentPresetFile);

// Saving the chooser's decision `save`: missing folders are created; once saved, the target's
// preset name becomes the state's preset name ("presetname"), the archive the current preset
// file and its folder the current preset folder.
SaveOutcome saveMainPresetAs (NqMarlov3AudioProcessor& processor, const MainPresetTarget& target);

// The "Save preset as..." chooser's completion with its result `chosen` (File() when cancelled):
// the decision, and for `save` the outcome of saving. What the user sees:
// - cancelled: nothing;
// - folderNotWritable, or save -> folderNotWritable: "Folder permission denied." with
//   "Please check the folder permissions.";
// - askOverwrite: "<existingFileName> already exists.", nothing written yet; "Overwrite" is the
//   save the question interrupted: saveMainPresetAs (processor, decision.target);
// - save -> saved: the top bar shows the new preset name; save -> writeFailed: the preset could
//   not be saved.
struct SaveAsResult
{
    SaveAsDecision decision;
    SaveOutcome outcome = SaveOutcome::saved;  // of the write, when the decision is `save`
};

SaveAsResult completeSaveAs (NqMarlov3AudioProcessor& processor, const juce::File& chosen);

// Loads the archive `file`. Only an accepted state is applied (named after the file) and makes
// the file the current preset file and its folder the current preset folder; any other outcome
// changes nothing.
ArchiveReadOutcome loadMainPreset (NqMarlov3AudioProcessor& processor, const juce::File& file);
} // namespace presetfiles

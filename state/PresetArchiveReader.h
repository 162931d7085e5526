#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// Reading a main preset archive: the state document in the first entry of any ZIP archive,
// stored or deflated, whatever the entry is called. Entry names are never used as paths and
// nothing is extracted to disk: the entry is read into memory within the limits of
// PresetFileLimits.h and its text goes through the guarded state reader.
namespace presetfiles
{
enum class ArchiveReadOutcome
{
    accepted,      // the first entry holds a state document
    notAnArchive,  // missing, unreadable, not a ZIP archive, or a ZIP archive without entries
    tooLarge,      // the archive or its first entry is above the limits
    notAState      // the first entry is not text that the state reader takes (not XML, refused
                   // by the guarded reader, encrypted, cut, or a document with another root)
};

struct ArchiveState
{
    ArchiveReadOutcome outcome = ArchiveReadOutcome::notAnArchive;
    std::unique_ptr<juce::XmlElement> document;  // set only when accepted
};

// The archive in `archiveBytes`. The document is accepted when its root tag equals
// `acceptedRootTag` ignoring case; a root attribute "presetName" then becomes `presetName`.
ArchiveState readStateFromArchive (const juce::MemoryBlock& archiveBytes, const juce::String& acceptedRootTag,
                                   const juce::String& presetName);

// The archive file `file`, named after it: the file name without folder and extension.
ArchiveState readPresetArchive (const juce::File& file, const juce::String& acceptedRootTag);
} // namespace presetfiles

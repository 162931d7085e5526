/*
 * Turns a preset archive into a parsed state document, entirely in memory. readPresetArchive loads
 * the file within its size limit and hands the bytes to readStateFromArchive, which inflates the
 * first entry, parses it and checks the root tag. Each stage runs only if the one before it
 * succeeded, and a failure returns its outcome with no document.
 */
#include "state/PresetArchiveReader.h"

#include "state/BoundedRead.h"
#include "state/PresetFileLimits.h"
#include "state/XmlPresetFile.h"

namespace presetfiles
{
namespace
{
ArchiveReadOutcome outcomeOfRead (ReadOutcome read)
{
    // Called only for failed reads: anything other than an oversized input counts as no archive.
    return read == ReadOutcome::tooLarge ? ArchiveReadOutcome::tooLarge : ArchiveReadOutcome::notAnArchive;
}

// The first entry's bytes, inflated when deflated; `read` unless refused.
ArchiveReadOutcome readFirstEntry (const juce::MemoryBlock& archiveBytes, juce::MemoryBlock& text)
{
    // The stream refers to archiveBytes without copying them, so the block must outlive both the
    // stream and the ZipFile built on it.
    juce::MemoryInputStream archiveStream (archiveBytes, false);
    juce::ZipFile zip (archiveStream);
    const auto* entry = zip.getEntry (0);

    if (entry == nullptr)
        return ArchiveReadOutcome::notAnArchive;

    // Checks the size the archive declares; the bounded read below limits what really comes out.
    if (entry->uncompressedSize > maxStateTextBytes)
        return ArchiveReadOutcome::tooLarge;

    const std::unique_ptr<juce::InputStream> entryStream (zip.createStreamForEntry (0));

    if (entryStream == nullptr)
        return ArchiveReadOutcome::notAState;

    const auto read = readStreamBounded (*entryStream, maxStateTextBytes, text);
    return read == ReadOutcome::read ? ArchiveReadOutcome::accepted : outcomeOfRead (read);
}
} // namespace

ArchiveState readStateFromArchive (const juce::MemoryBlock& archiveBytes, const juce::String& acceptedRootTag,
                                   const juce::String& presetName)
{
    ArchiveState result;
    juce::MemoryBlock text;
    result.outcome = readFirstEntry (archiveBytes, text);

    if (result.outcome != ArchiveReadOutcome::accepted)
        return result;

    auto document = parsePresetText (text);

    if (document == nullptr || ! document->getTagName().equalsIgnoreCase (acceptedRootTag))
    {
        result.outcome = ArchiveReadOutcome::notAState;
        return result;
    }

    // Only an existing attribute is overwritten, so a document without one does not gain it.
    if (document->hasAttribute ("presetName"))
        document->setAttribute ("presetName", presetName);

    result.document = std::move (document);
    return result;
}

ArchiveState readPresetArchive (const juce::File& file, const juce::String& acceptedRootTag)
{
    juce::MemoryBlock archiveBytes;
    const auto read = readFileBounded (file, maxArchiveBytes, archiveBytes);

    if (read != ReadOutcome::read)
        return { outcomeOfRead (read), nullptr };

    return readStateFromArchive (archiveBytes, acceptedRootTag, file.getFileNameWithoutExtension());
}
} // namespace presetfiles

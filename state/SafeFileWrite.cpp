/*
 * Saves a file through a temporary sibling: the folder is checked or created, leftovers of earlier
 * saves are cleared, the content is written and the stream closed, and then the temporary file
 * replaces the target. The target is not touched before that last step, so an earlier failure
 * costs only the temporary file. The byte-block overload hands its content to the callback
 * overload, which holds the whole sequence.
 */
#include "state/SafeFileWrite.h"

#include "state/NativePath.h"

namespace presetfiles
{
namespace
{
const juce::String temporaryPrefix { ".nq-save-" };
const juce::String temporarySuffix { ".tmp" };

// Exactly the names `temporaryFileFor` gives: the prefix, 1 to 16 lowercase hex digits, the suffix.
bool isOwnTemporaryName (const juce::String& name)
{
    if (! name.startsWith (temporaryPrefix) || ! name.endsWith (temporarySuffix))
        return false;

    const auto digits = name.substring (temporaryPrefix.length(), name.length() - temporarySuffix.length());
    // A 64-bit number prints as at most 16 hex digits. A name of prefix and suffix alone leaves no
    // digits and is refused.
    return digits.length() >= 1 && digits.length() <= 16 && digits.containsOnly ("0123456789abcdef");
}

bool isPlainFile (const juce::File& file)
{
    std::error_code error;
    // `symlink_status` looks at a link itself and not at its destination, and with an error code a
    // failed query counts as no regular file instead of throwing.
    return std::filesystem::is_regular_file (std::filesystem::symlink_status (nativePath (file), error));
}

// `saved` here only means that the folder is ready; the caller goes on with it and returns the
// other outcomes as they are.
SaveOutcome prepareFolder (const juce::File& folder, MissingFolders missingFolders)
{
    if (! folder.isDirectory())
    {
        if (missingFolders == MissingFolders::refuse)
            return SaveOutcome::folderMissing;

        if (folder.createDirectory().failed())
            return SaveOutcome::folderNotWritable;
    }

    return folder.hasWriteAccess() ? SaveOutcome::saved : SaveOutcome::folderNotWritable;
}

// Writes the whole temporary file; false when anything failed on the way.
bool writeTemporary (juce::FileOutputStream& out, const std::function<bool (juce::OutputStream&)>& writeContent)
{
    if (! writeContent (out))
        return false;

    // Buffered bytes may reach the disk only now, so the status is read after the flush; a full
    // disk could otherwise go unnoticed.
    out.flush();
    return out.getStatus().wasOk();
}
} // namespace

juce::File temporaryFileFor (const juce::File& target)
{
    // Not derived from the target's name, so a name near the file system's length limit still
    // gets a temporary file (the replace step then reports the long name as a failed write).
    const auto digits = juce::String::toHexString (juce::Random::getSystemRandom().nextInt64());
    return target.getSiblingFile (temporaryPrefix + digits + temporarySuffix);
}

void removeStaleTemporaryFiles (const juce::File& folder)
{
    const auto staleBefore = juce::Time::getCurrentTime() - juce::RelativeTime::minutes (1);

    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, temporaryPrefix + "*" + temporarySuffix,
                                                            juce::File::findFiles))
    {
        const auto& file = entry.getFile();

        // The wildcard also matches names with other text in the middle, hence the exact test
        // before anything is deleted.
        if (isOwnTemporaryName (file.getFileName()) && isPlainFile (file)
            && file.getLastModificationTime() < staleBefore)
            file.deleteFile();
    }
}

SaveOutcome writeFileSafely (const juce::File& target,
                             const std::function<bool (juce::OutputStream&)>& writeContent,
                             MissingFolders missingFolders)
{
    if (target == juce::File() || target.isDirectory())
        return SaveOutcome::writeFailed;

    const auto folderState = prepareFolder (target.getParentDirectory(), missingFolders);

    if (folderState != SaveOutcome::saved)
        return folderState;

    removeStaleTemporaryFiles (target.getParentDirectory());
    const auto temporary = temporaryFileFor (target);

    // JUCE's file stream appends to an existing file, so a name already taken ends the save.
    if (temporary.exists())
        return SaveOutcome::writeFailed;

    bool written = false;

    {
        // The inner block closes the stream before the replace step, since Windows does not move a
        // file that is still open.
        juce::FileOutputStream out (temporary);

        if (! out.openedOk())
        {
            temporary.deleteFile();
            return SaveOutcome::folderNotWritable;
        }

        written = writeTemporary (out, writeContent);
    }

    if (written && temporary.replaceFileIn (target))
        return SaveOutcome::saved;

    temporary.deleteFile();
    return SaveOutcome::writeFailed;
}

SaveOutcome writeFileSafely (const juce::File& target, const juce::MemoryBlock& content,
                             MissingFolders missingFolders)
{
    // An empty block writes nothing and counts as success, which gives an empty target file.
    return writeFileSafely (
        target, [&content] (juce::OutputStream& out)
        { return content.isEmpty() || out.write (content.getData(), content.getSize()); },
        missingFolders);
}
} // namespace presetfiles

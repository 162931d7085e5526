#include "state/SafeFileWrite.h"

namespace presetfiles
{
namespace
{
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

    out.flush();
    return out.getStatus().wasOk();
}
} // namespace

juce::File temporaryFileFor (const juce::File& target)
{
    // Not derived from the target's name, so a name near the file system's length limit still
    // gets a temporary file (the replace step then reports the long name as a failed write).
    const auto suffix = juce::String::toHexString (juce::Random::getSystemRandom().nextInt64());
    return target.getSiblingFile (".nq-save-" + suffix + ".tmp");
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

    const auto temporary = temporaryFileFor (target);

    if (temporary.exists())
        return SaveOutcome::writeFailed;

    bool written = false;

    {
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
    return writeFileSafely (
        target, [&content] (juce::OutputStream& out)
        { return content.isEmpty() || out.write (content.getData(), content.getSize()); },
        missingFolders);
}
} // namespace presetfiles

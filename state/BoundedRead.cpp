#include "state/BoundedRead.h"

#include "state/NativePath.h"

namespace presetfiles
{
ReadOutcome readStreamBounded (juce::InputStream& in, juce::int64 maxBytes, juce::MemoryBlock& content)
{
    juce::MemoryOutputStream out (content, false);
    char buffer[16384];

    for (;;)
    {
        // A stream that stops delivering before its declared end (a cut archive) reads 0 here.
        const auto numRead = in.read (buffer, (int) sizeof (buffer));

        if (numRead <= 0)
            return ReadOutcome::read;

        if ((juce::int64) out.getDataSize() + numRead > maxBytes)
            return ReadOutcome::tooLarge;

        out.write (buffer, (size_t) numRead);
    }
}

ReadOutcome readFileBounded (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& content)
{
    if (! file.existsAsFile())
        return ReadOutcome::missing;

    // A pipe would block the open until something writes to it; a device has no size to check.
    std::error_code error;

    if (! std::filesystem::is_regular_file (nativePath (file), error))
        return ReadOutcome::unreadable;

    if (file.getSize() > maxBytes)
        return ReadOutcome::tooLarge;

    juce::FileInputStream in (file);

    if (! in.openedOk())
        return ReadOutcome::unreadable;

    const auto outcome = readStreamBounded (in, maxBytes, content);
    return outcome == ReadOutcome::read && in.getStatus().failed() ? ReadOutcome::unreadable : outcome;
}
} // namespace presetfiles

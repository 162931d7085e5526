#include "state/BoundedRead.h"

#if ! JUCE_WINDOWS
 #include <cerrno>
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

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

#if ! JUCE_WINDOWS
namespace
{
// Closes the descriptor it was given when it goes.
struct OpenedFile
{
    explicit OpenedFile (const juce::File& file)
        : descriptor (::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY))
    {
    }

    ~OpenedFile()
    {
        if (descriptor >= 0)
            ::close (descriptor);
    }

    const int descriptor;

    JUCE_DECLARE_NON_COPYABLE (OpenedFile)
};

// What the descriptor names, checked on the descriptor itself: the path may name something else
// by now.
ReadOutcome checkOpened (int descriptor, juce::int64 maxBytes)
{
    struct stat info {};

    if (::fstat (descriptor, &info) != 0)
        return ReadOutcome::unreadable;

    if (S_ISDIR (info.st_mode))
        return ReadOutcome::missing;

    if (! S_ISREG (info.st_mode))
        return ReadOutcome::unreadable;

    return (juce::int64) info.st_size > maxBytes ? ReadOutcome::tooLarge : ReadOutcome::read;
}

// Reads to the end; `tooLarge` once more than `maxBytes` arrive (the file may grow meanwhile).
ReadOutcome readDescriptor (int descriptor, juce::int64 maxBytes, juce::MemoryBlock& content)
{
    juce::MemoryOutputStream out (content, false);
    char buffer[16384];

    for (;;)
    {
        const auto numRead = ::read (descriptor, buffer, sizeof (buffer));

        if (numRead < 0 && errno == EINTR)
            continue;

        if (numRead < 0)
            return ReadOutcome::unreadable;

        if (numRead == 0)
            return ReadOutcome::read;

        if ((juce::int64) out.getDataSize() + numRead > maxBytes)
            return ReadOutcome::tooLarge;

        out.write (buffer, (size_t) numRead);
    }
}
} // namespace

// One open of the path, non-blocking so that a pipe put there cannot stop it; everything else is
// asked of that one descriptor, so the bytes read are those of the file that was checked.
ReadOutcome readFileBounded (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& content)
{
    const OpenedFile opened (file);

    if (opened.descriptor < 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadOutcome::missing : ReadOutcome::unreadable;

    const auto checked = checkOpened (opened.descriptor, maxBytes);
    return checked == ReadOutcome::read ? readDescriptor (opened.descriptor, maxBytes, content) : checked;
}
#else
// Opening a named pipe's path does not wait for a writer on Windows; the stream reads the one
// handle it opened.
ReadOutcome readFileBounded (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& content)
{
    if (! file.existsAsFile())
        return ReadOutcome::missing;

    juce::FileInputStream in (file);

    if (! in.openedOk())
        return ReadOutcome::unreadable;

    if (in.getTotalLength() > maxBytes)
        return ReadOutcome::tooLarge;

    const auto outcome = readStreamBounded (in, maxBytes, content);
    return outcome == ReadOutcome::read && in.getStatus().failed() ? ReadOutcome::unreadable : outcome;
}
#endif
} // namespace presetfiles

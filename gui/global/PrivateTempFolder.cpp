#include "gui/global/PrivateTempFolder.h"

#if ! JUCE_WINDOWS
 #include <cerrno>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

namespace nq
{
#if JUCE_WINDOWS
juce::File privateTempFolder()
{
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory);
    return folder.isDirectory() ? folder : juce::File();
}
#else
namespace
{
constexpr mode_t othersMask = S_IRWXG | S_IRWXO;

bool isOwnedRealDirectory (const struct stat& info, uid_t owner)
{
    return S_ISDIR (info.st_mode) && info.st_uid == owner;
}

// Our folder under the shared temporary folder: made 0700, or taken over when it is already ours.
// A folder of that name that is someone else's, or a link, is refused: it cannot be made safe.
juce::File ownFolderUnder (const juce::File& temporaryFolder, uid_t owner)
{
    if (! temporaryFolder.isDirectory())
        return {};

    const auto folder = temporaryFolder.getChildFile ("nq-kelvo-free-" + juce::String ((juce::int64) owner));
    const auto path = folder.getFullPathName().toRawUTF8();

    if (mkdir (path, S_IRWXU) != 0 && errno != EEXIST)
        return {};

    struct stat info {};

    if (lstat (path, &info) != 0 || ! isOwnedRealDirectory (info, owner))
        return {};

    // Left open to others by an earlier run or by hand: closed again, which locks out anyone who
    // might otherwise plant files in it from now on.
    if ((info.st_mode & othersMask) != 0 && chmod (path, S_IRWXU) != 0)
        return {};

    return isPrivateFolder (folder, owner) ? folder : juce::File();
}
} // namespace

bool isPrivateFolder (const juce::File& folder, uid_t owner)
{
    struct stat info {};

    return folder != juce::File() && lstat (folder.getFullPathName().toRawUTF8(), &info) == 0
           && isOwnedRealDirectory (info, owner) && (info.st_mode & othersMask) == 0;
}

juce::File choosePrivateFolder (const juce::String& runtimeFolder, const juce::File& temporaryFolder, uid_t owner)
{
    if (juce::File::isAbsolutePath (runtimeFolder))
        if (const juce::File folder (runtimeFolder); isPrivateFolder (folder, owner))
            return folder;

    return ownFolderUnder (temporaryFolder, owner);
}

juce::File privateTempFolder()
{
    const auto* runtime = std::getenv ("XDG_RUNTIME_DIR");
    return choosePrivateFolder (runtime != nullptr ? juce::String::fromUTF8 (runtime) : juce::String(),
                                juce::File::getSpecialLocation (juce::File::tempDirectory), getuid());
}
#endif
} // namespace nq

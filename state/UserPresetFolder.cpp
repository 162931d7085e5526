#include "state/UserPresetFolder.h"

#include "state/NativePath.h"

namespace presetfiles
{
const char* const userPresetFolderName = "User";

namespace
{
// Creates `folder` with its missing parents unless it exists; false when it is not a folder
// afterwards. hasWriteAccess asks the nearest existing folder of a path that does not exist.
bool makeFolder (const juce::File& folder)
{
    if (folder.isDirectory())
        return true;

    return ! folder.exists() && folder.hasWriteAccess() && folder.createDirectory().wasOk() && folder.isDirectory();
}

juce::File fromNativePath (const std::filesystem::path& path)
{
    return juce::File (juce::String::fromUTF8 (path.u8string().c_str()));
}
} // namespace

juce::File ensureUserPresetFolder (const juce::File& presetFolder)
{
    if (presetFolder == juce::File() || ! makeFolder (presetFolder))
        return {};

    const auto userFolder = presetFolder.getChildFile (userPresetFolderName);
    return makeFolder (userFolder) ? userFolder : juce::File();
}

juce::File fileInsideFolder (const juce::File& chosen, const juce::File& shownFolder)
{
    if (chosen == juce::File() || shownFolder == juce::File())
        return {};

    const auto file = nativePath (chosen).lexically_normal();
    const auto folder = nativePath (shownFolder).lexically_normal();
    const auto relative = file.lexically_relative (folder);

    if (relative.empty() || relative == "." || *relative.begin() == "..")
        return {};

    return fromNativePath (file);
}
} // namespace presetfiles

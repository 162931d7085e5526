#pragma once

#include <juce_core/juce_core.h>

#if ! JUCE_WINDOWS
 #include <sys/types.h>
#endif

// A folder for files handed to other programs (the recorder's drag-out file) that no other user
// can enter, so nobody can plant a link at a file's name there or swap the file before the
// receiver reads it.
namespace nq
{
// Linux: $XDG_RUNTIME_DIR when it is such a folder, else a folder of the user's own under the
// temporary folder, created with mode 0700. Windows: the user's temporary folder, which is the
// user's own already. An invalid File when none can be had.
juce::File privateTempFolder();

#if ! JUCE_WINDOWS
// The same choice with its inputs given: `runtimeFolder` stands for $XDG_RUNTIME_DIR (may be
// empty), `temporaryFolder` for the shared temporary folder.
juce::File choosePrivateFolder (const juce::String& runtimeFolder, const juce::File& temporaryFolder, uid_t owner);

// Whether the path is a real directory (not a link to one) owned by `owner` that nobody else
// may read, write or enter.
bool isPrivateFolder (const juce::File& folder, uid_t owner);
#endif
} // namespace nq

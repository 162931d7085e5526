#pragma once

#include <juce_core/juce_core.h>

// Reading preset data with a size limit: a file above the limit is refused before anything is
// read, and a stream (a growing file, an inflating archive entry) is read at most one byte past
// the limit before it is refused.
namespace presetfiles
{
enum class ReadOutcome
{
    read,
    missing,     // no such file, or a folder
    tooLarge,    // above the limit
    unreadable   // not a regular file (a pipe, a device), or could not be opened or read
};

ReadOutcome readFileBounded (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& content);

// Reads `in` to its end into `content`; `tooLarge` once more than `maxBytes` arrive.
ReadOutcome readStreamBounded (juce::InputStream& in, juce::int64 maxBytes, juce::MemoryBlock& content);
} // namespace presetfiles

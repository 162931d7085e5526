#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// A ZIP archive holding one stored (uncompressed) entry, built in memory: local file header
// (version needed 10, flags 0x0800 for a UTF-8 name, method 0), the data, one central directory
// header (made by version 20, no comment, attributes 0, local header at offset 0) and the end of
// central directory record. JUCE's ZipFile::Builder writes the seconds of the modification time
// unhalved, which corrupts the time field, hence this writer.
namespace presetfiles
{
struct DosDateTime
{
    std::uint16_t time = 0;  // hours << 11 | minutes << 5 | seconds / 2
    std::uint16_t date = 0;  // (year - 1980) << 9 | month << 5 | day
};

// The local time `t` in the ZIP format's fields; years outside 1980..2107 are held at the ends.
DosDateTime toDosDateTime (juce::Time t) noexcept;

// The archive bytes; `data` must be below 4 GiB (the format has no room for more without the
// 64-bit extension, which no preset needs).
juce::MemoryBlock buildStoredZip (const juce::String& entryName, const juce::MemoryBlock& data,
                                  juce::Time modificationTime);
} // namespace presetfiles

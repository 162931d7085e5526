/*
 * Builds a one-entry ZIP archive in memory by writing its records in sequence to a stream. One
 * EntryFields value feeds both the local and the central header, so the two agree on time,
 * checksum, sizes and name length. The checksum and size are computed before the first byte is
 * written, so no header has to be patched later.
 */
#include "state/StoredZipWriter.h"

#include "state/Crc32.h"

namespace presetfiles
{
namespace
{
constexpr std::uint32_t localHeaderSignature = 0x04034b50;
constexpr std::uint32_t centralHeaderSignature = 0x02014b50;
constexpr std::uint32_t endOfDirectorySignature = 0x06054b50;
constexpr std::uint16_t versionNeeded = 10;
constexpr std::uint16_t versionMadeBy = 20;
constexpr std::uint16_t utf8NameFlag = 0x0800;
constexpr std::uint16_t storedMethod = 0;

// The fields that the local and the central header share, from "version needed" to the extra
// field length.
struct EntryFields
{
    DosDateTime modified;
    std::uint32_t crc = 0;
    std::uint32_t size = 0;
    std::uint16_t nameLength = 0;
};

// JUCE writes these little-endian, as ZIP requires, and the signed casts keep the bit pattern.
void writeShort (juce::OutputStream& out, std::uint16_t value) { out.writeShort ((short) value); }
void writeInt (juce::OutputStream& out, std::uint32_t value) { out.writeInt ((int) value); }

// These fields take 26 bytes in the order the format fixes; with its signature the local header is
// 30 bytes before the name.
void writeSharedFields (juce::OutputStream& out, const EntryFields& fields)
{
    writeShort (out, versionNeeded);
    writeShort (out, utf8NameFlag);
    writeShort (out, storedMethod);
    writeShort (out, fields.modified.time);
    writeShort (out, fields.modified.date);
    writeInt (out, fields.crc);
    writeInt (out, fields.size);  // compressed size
    writeInt (out, fields.size);  // uncompressed size
    writeShort (out, fields.nameLength);
    writeShort (out, 0);          // extra field length
}

void writeCentralHeader (juce::OutputStream& out, const EntryFields& fields, const juce::MemoryBlock& name)
{
    writeInt (out, centralHeaderSignature);
    writeShort (out, versionMadeBy);
    writeSharedFields (out, fields);
    writeShort (out, 0);  // comment length
    writeShort (out, 0);  // disk number
    writeShort (out, 0);  // internal attributes
    writeInt (out, 0);    // external attributes
    // Zero holds only while the local header is the first thing in the archive.
    writeInt (out, 0);    // offset of the local header
    out.write (name.getData(), name.getSize());
}

void writeEndOfDirectory (juce::OutputStream& out, std::uint32_t directoryOffset, std::uint32_t directorySize)
{
    writeInt (out, endOfDirectorySignature);
    writeShort (out, 0);  // this disk
    writeShort (out, 0);  // disk of the central directory
    writeShort (out, 1);  // entries on this disk
    writeShort (out, 1);  // entries in total
    writeInt (out, directorySize);
    writeInt (out, directoryOffset);
    writeShort (out, 0);  // comment length
}
} // namespace

DosDateTime toDosDateTime (juce::Time t) noexcept
{
    // The year has 7 bits, so it reaches 127 years past 1980. Only the year is held: a day in 1975
    // keeps its month and day but lands in 1980.
    const int year = juce::jlimit (1980, 2107, t.getYear());
    DosDateTime result;
    // Seconds have 5 bits, too few for 59, so they are halved: 13:45:31 gives 26624 + 1440 + 15 =
    // 28079.
    result.time = (std::uint16_t) ((t.getHours() << 11) | (t.getMinutes() << 5) | (t.getSeconds() / 2));
    // JUCE counts months from 0, the format from 1: 15 March 2024 gives 22528 + 96 + 15 = 22639.
    result.date = (std::uint16_t) (((year - 1980) << 9) | ((t.getMonth() + 1) << 5) | t.getDayOfMonth());
    return result;
}

juce::MemoryBlock buildStoredZip (const juce::String& entryName, const juce::MemoryBlock& data,
                                  juce::Time modificationTime)
{
    const auto name = entryName.toUTF8();
    // sizeInBytes includes the terminating zero, which must not enter the name or its length.
    const juce::MemoryBlock nameBytes (name.getAddress(), name.sizeInBytes() - 1);

    EntryFields fields;
    fields.modified = toDosDateTime (modificationTime);
    fields.crc = crc32 (data.getData(), data.getSize());
    fields.size = (std::uint32_t) data.getSize();
    fields.nameLength = (std::uint16_t) nameBytes.getSize();

    juce::MemoryOutputStream out;
    writeInt (out, localHeaderSignature);
    writeSharedFields (out, fields);
    out.write (nameBytes.getData(), nameBytes.getSize());
    out.write (data.getData(), data.getSize());

    // An 8-byte name and 100 bytes of data put the directory at 30 + 8 + 100 = 138; its size is
    // then 46 + 8 = 54.
    const auto directoryOffset = (std::uint32_t) out.getPosition();
    writeCentralHeader (out, fields, nameBytes);
    const auto directorySize = (std::uint32_t) out.getPosition() - directoryOffset;

    writeEndOfDirectory (out, directoryOffset, directorySize);
    return out.getMemoryBlock();
}
} // namespace presetfiles

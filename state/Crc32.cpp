/*
 * Computes the ZIP checksum one byte at a time through a 256-entry lookup table, which is built on
 * the first call and then kept.
 */
#include "state/Crc32.h"

#include <array>

namespace presetfiles
{
namespace
{
std::array<std::uint32_t, 256> makeTable() noexcept
{
    std::array<std::uint32_t, 256> table {};

    for (std::uint32_t n = 0; n < 256; ++n)
    {
        auto c = n;

        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;

        table[n] = c;
    }

    return table;
}
} // namespace

std::uint32_t crc32 (const void* data, std::size_t numBytes) noexcept
{
    // The first call builds the table, and C++ guarantees that this happens once even with several
    // threads.
    static const auto table = makeTable();
    const auto* bytes = static_cast<const unsigned char*> (data);
    std::uint32_t crc = 0xffffffffu;

    for (std::size_t i = 0; i < numBytes; ++i)
        crc = table[(crc ^ bytes[i]) & 0xffu] ^ (crc >> 8);

    return crc ^ 0xffffffffu;
}
} // namespace presetfiles

#pragma once

#include <cstddef>
#include <cstdint>

// The CRC-32 of ZIP archives (reflected polynomial 0xedb88320, initial and final XOR 0xffffffff).
namespace presetfiles
{
std::uint32_t crc32 (const void* data, std::size_t numBytes) noexcept;
} // namespace presetfiles

#pragma once

// The layout arithmetic every panel shares: a size times a proportion in single precision,
// truncated toward zero.
namespace nq
{
inline int scaledSize (int size, float proportion) noexcept
{
    return (int) ((float) size * proportion);
}
} // namespace nq

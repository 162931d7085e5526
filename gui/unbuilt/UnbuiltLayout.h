#pragma once

// The layouts' floor for a proportion: q becomes k when q < k + 1.
namespace unbuiltlayout
{
inline int atLeast (int q, int k) noexcept
{
    return q < k + 1 ? k : q;
}
} // namespace unbuiltlayout

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

// A list with its room reserved up front, so the audio thread can fill and empty it without
// allocating. Appending to a full list is refused.
template <typename T, size_t Capacity>
class FixedList
{
public:
    bool push_back (const T& item) noexcept
    {
        if (count == Capacity)
            return false;

        items[count++] = item;
        return true;
    }

    static constexpr size_t capacity() noexcept { return Capacity; }

    void clear() noexcept                    { count = 0; }
    size_t size() const noexcept             { return count; }
    bool empty() const noexcept              { return count == 0; }
    bool full() const noexcept               { return count == Capacity; }

    T& operator[] (size_t i) noexcept               { return items[i]; }
    const T& operator[] (size_t i) const noexcept   { return items[i]; }

    T* begin() noexcept              { return items.data(); }
    T* end() noexcept                { return items.data() + count; }
    const T* begin() const noexcept  { return items.data(); }
    const T* end() const noexcept    { return items.data() + count; }

    // Drops every item from `newEnd` on.
    void truncate (const T* newEnd) noexcept { count = (size_t) (newEnd - items.data()); }

    template <typename Predicate>
    void removeIf (Predicate shouldRemove)
    {
        count = (size_t) (std::remove_if (begin(), end(), shouldRemove) - begin());
    }

private:
    std::array<T, Capacity> items {};
    size_t count = 0;
};

#pragma once

#include <array>
#include <cstddef>
#include <vector>

// A queue of preallocated slots for hand-offs from the audio thread: appending never allocates.
// Not synchronised: both sides hold the owner's lock around their calls. The taking side leaves
// default values behind, so the appending side never releases the last reference to anything.
template <typename T, size_t capacity>
class FixedCapacityQueue
{
public:
    // False (and nothing stored) when the queue is full.
    bool append (const T& item) noexcept
    {
        if (count == capacity)
            return false;

        slots[count++] = item;
        return true;
    }

    // Moves every entry, in queue order, to the end of `destination` and empties the queue.
    void takeAll (std::vector<T>& destination)
    {
        for (size_t i = 0; i < count; ++i)
        {
            destination.push_back (std::move (slots[i]));
            slots[i] = T {};
        }

        count = 0;
    }

    size_t size() const noexcept { return count; }
    bool isEmpty() const noexcept { return count == 0; }

private:
    std::array<T, capacity> slots {};
    size_t count = 0;
};

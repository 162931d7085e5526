#pragma once

#include <array>
#include <cstddef>
#include <vector>

// A queue with room for a fixed number of entries, so the audio thread can append without
// allocating. It has no lock of its own: both sides hold the lock that guards it. The consumer
// takes every entry at once, moving them out so that no slot keeps a reference the producer
// would have to release when it reuses the slot.
template <typename Entry, size_t capacity>
class FixedCapacityQueue
{
public:
    // Copies the entry into the next slot; false when the queue is full (nothing is stored).
    bool push (const Entry& entry)
    {
        if (count == capacity)
            return false;

        slots[count++] = entry;
        return true;
    }

    bool isEmpty() const noexcept { return count == 0; }
    size_t size() const noexcept  { return count; }

    // The newest entry; only while the queue is not empty.
    Entry& back() noexcept { return slots[count - 1]; }

    // Appends every entry, oldest first, to `destination` (reserve `capacity` there to keep this
    // free of allocation) and empties the queue.
    void takeAll (std::vector<Entry>& destination)
    {
        for (size_t i = 0; i < count; ++i)
        {
            destination.push_back (std::move (slots[i]));
            slots[i] = Entry {};
        }

        count = 0;
    }

private:
    std::array<Entry, capacity> slots {};
    size_t count = 0;
};

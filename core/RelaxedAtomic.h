#pragma once

#include <atomic>

// A scalar shared between the message thread and the audio thread. Reads and writes are relaxed:
// nothing relies on a record being consistent as a whole, only on each field being torn-free.
// Copyable so that whole records can be copied field by field.
template <typename T>
class RelaxedAtomic
{
public:
    RelaxedAtomic (T initial = T {}) noexcept : value (initial) {}
    RelaxedAtomic (const RelaxedAtomic& other) noexcept : value (other.load()) {}

    RelaxedAtomic& operator= (const RelaxedAtomic& other) noexcept { store (other.load()); return *this; }
    RelaxedAtomic& operator= (T newValue) noexcept                  { store (newValue); return *this; }

    operator T() const noexcept { return load(); }

    T load() const noexcept            { return value.load (std::memory_order_relaxed); }
    void store (T newValue) noexcept   { value.store (newValue, std::memory_order_relaxed); }
    T exchange (T newValue) noexcept   { return value.exchange (newValue, std::memory_order_relaxed); }

private:
    std::atomic<T> value;
};

// A flag handed between threads where the reader must also see what the writer did before it:
// stores release, loads acquire. Same interface as RelaxedAtomic.
template <typename T>
class HandOffAtomic
{
public:
    HandOffAtomic (T initial = T {}) noexcept : value (initial) {}
    HandOffAtomic (const HandOffAtomic& other) noexcept : value (other.load()) {}

    HandOffAtomic& operator= (const HandOffAtomic& other) noexcept { store (other.load()); return *this; }
    HandOffAtomic& operator= (T newValue) noexcept                   { store (newValue); return *this; }

    operator T() const noexcept { return load(); }

    T load() const noexcept            { return value.load (std::memory_order_acquire); }
    void store (T newValue) noexcept   { value.store (newValue, std::memory_order_release); }
    T exchange (T newValue) noexcept   { return value.exchange (newValue, std::memory_order_acq_rel); }

private:
    std::atomic<T> value;
};

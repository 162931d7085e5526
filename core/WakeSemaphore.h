#pragma once

#include <memory>

// A counting semaphore whose post the audio thread may call: posting never blocks, locks or
// allocates (glibc's sem_post is an atomic increment plus a futex wake only when a thread waits;
// Windows' ReleaseSemaphore returns at once). wait() sleeps until a post.
class WakeSemaphore
{
public:
    WakeSemaphore();
    ~WakeSemaphore();

    WakeSemaphore (const WakeSemaphore&) = delete;
    WakeSemaphore& operator= (const WakeSemaphore&) = delete;

    void post() noexcept;

    // False only when the system refused to wait, which a valid semaphore never does.
    bool wait() noexcept;

private:
    struct Native;
    std::unique_ptr<Native> native;
};

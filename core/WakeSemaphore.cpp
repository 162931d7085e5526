/*
 * Implements the semaphore on the Win32 or the POSIX API behind one Native struct. Both start at a
 * count of 0, so a wait() sleeps until a post(), and a post made before the wait is kept in the
 * count.
 */
#include "core/WakeSemaphore.h"

#if defined(_WIN32)
 #ifndef NOMINMAX
  #define NOMINMAX
 #endif
 #ifndef WIN32_LEAN_AND_MEAN
  #define WIN32_LEAN_AND_MEAN
 #endif
 #include <windows.h>

 #include <climits>

struct WakeSemaphore::Native
{
    HANDLE handle = CreateSemaphoreW (nullptr, 0, LONG_MAX, nullptr);
    ~Native() { CloseHandle (handle); }
};

void WakeSemaphore::post() noexcept
{
    ReleaseSemaphore (native->handle, 1, nullptr);
}

bool WakeSemaphore::wait() noexcept
{
    return WaitForSingleObject (native->handle, INFINITE) == WAIT_OBJECT_0;
}

#else
 #include <semaphore.h>

 #include <cerrno>

struct WakeSemaphore::Native
{
    Native() { sem_init (&semaphore, 0, 0); }
    ~Native() { sem_destroy (&semaphore); }

    sem_t semaphore;
};

void WakeSemaphore::post() noexcept
{
    sem_post (&native->semaphore);
}

bool WakeSemaphore::wait() noexcept
{
    // A signal can interrupt sem_wait without a post having been taken, so EINTR waits again.
    while (sem_wait (&native->semaphore) != 0)
        if (errno != EINTR)
            return false;

    return true;
}
#endif

WakeSemaphore::WakeSemaphore() : native (std::make_unique<Native>()) {}

WakeSemaphore::~WakeSemaphore() = default;

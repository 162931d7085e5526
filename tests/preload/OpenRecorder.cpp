// Test-only preload for the test host (Linux): records every path the process opens and can put
// another file in place of one path just before a chosen open of it, the moment between a
// reader's look at a file and its read. Environment:
//   NQ_OPEN_LOG     file the opened paths are appended to, one a line
//   NQ_SWAP_PATH    the path to swap
//   NQ_SWAP_SOURCE  renamed over NQ_SWAP_PATH just before its NQ_SWAP_AT-th open (default 1)
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
using OpenFunction = int (*) (const char*, int, ...);
using OpenAtFunction = int (*) (int, const char*, int, ...);
using FopenFunction = FILE* (*) (const char*, const char*);

template <typename Function>
Function real (const char* name)
{
    return reinterpret_cast<Function> (dlsym (RTLD_NEXT, name));
}

// The log's own open and a rename must not be recorded or swapped again.
thread_local bool recording = false;
std::atomic<int> opensOfSwapPath { 0 };

void record (const char* path)
{
    const char* log = std::getenv ("NQ_OPEN_LOG");

    if (log == nullptr)
        return;

    static const auto openLog = real<OpenFunction> ("open");
    const int descriptor = openLog (log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);

    if (descriptor < 0)
        return;

    // One write a line, so that the lines of several threads do not mix.
    char line[8192];
    const int length = std::snprintf (line, sizeof (line), "%s\n", path);

    if (length > 0 && (size_t) length < sizeof (line))
        (void) ::write (descriptor, line, (size_t) length);

    ::close (descriptor);
}

void swapIfDue (const char* path)
{
    const char* swapPath = std::getenv ("NQ_SWAP_PATH");
    const char* source = std::getenv ("NQ_SWAP_SOURCE");

    if (swapPath == nullptr || source == nullptr || std::strcmp (path, swapPath) != 0)
        return;

    const char* at = std::getenv ("NQ_SWAP_AT");

    if (++opensOfSwapPath == (at != nullptr ? std::atoi (at) : 1))
        std::rename (source, swapPath);
}

void beforeOpen (const char* path)
{
    if (recording || path == nullptr)
        return;

    recording = true;
    record (path);
    swapIfDue (path);
    recording = false;
}

mode_t modeOf (int flags, va_list arguments)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t) va_arg (arguments, int) : 0;
}
} // namespace

extern "C"
{
int open (const char* path, int flags, ...)
{
    va_list arguments;
    va_start (arguments, flags);
    const auto mode = modeOf (flags, arguments);
    va_end (arguments);
    beforeOpen (path);
    static const auto next = real<OpenFunction> ("open");
    return next (path, flags, mode);
}

int open64 (const char* path, int flags, ...)
{
    va_list arguments;
    va_start (arguments, flags);
    const auto mode = modeOf (flags, arguments);
    va_end (arguments);
    beforeOpen (path);
    static const auto next = real<OpenFunction> ("open64");
    return next (path, flags, mode);
}

int openat (int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start (arguments, flags);
    const auto mode = modeOf (flags, arguments);
    va_end (arguments);
    beforeOpen (path);
    static const auto next = real<OpenAtFunction> ("openat");
    return next (folder, path, flags, mode);
}

int openat64 (int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start (arguments, flags);
    const auto mode = modeOf (flags, arguments);
    va_end (arguments);
    beforeOpen (path);
    static const auto next = real<OpenAtFunction> ("openat64");
    return next (folder, path, flags, mode);
}

FILE* fopen (const char* path, const char* mode)
{
    beforeOpen (path);
    static const auto next = real<FopenFunction> ("fopen");
    return next (path, mode);
}

FILE* fopen64 (const char* path, const char* mode)
{
    beforeOpen (path);
    static const auto next = real<FopenFunction> ("fopen64");
    return next (path, mode);
}
}

#pragma once

// Clang's real-time sanitizer (the --realtime test configuration) watches the functions marked
// NQ_NONBLOCKING (after the parameter list): any allocation, lock, system call or I/O inside them fails the run. In every
// other build both helpers here are nothing.
#if defined(__has_feature)
 #if __has_feature(realtime_sanitizer)
  #define NQ_REALTIME_SANITIZER 1
 #endif
#endif

#if NQ_REALTIME_SANITIZER
 #include <sanitizer/rtsan_interface.h>
 #define NQ_NONBLOCKING [[clang::nonblocking]]
#else
 #define NQ_NONBLOCKING
#endif

namespace nq
{
// Lifts the watch for one call that the audio thread may make outside steady play (a try-lock
// of a hand-off, a recorder take that grows its sequence).
#if NQ_REALTIME_SANITIZER
using ScopedRealtimeExemption = __rtsan::ScopedDisabler;
#else
struct ScopedRealtimeExemption
{
    ScopedRealtimeExemption() noexcept {}
};
#endif
} // namespace nq

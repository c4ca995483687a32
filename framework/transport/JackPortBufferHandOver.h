#pragma once

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace Transport_vst_kelta_keltb {

// A port's buffer as JACK's clients hand it on through the server: the
// server runs the client that writes a connection's buffer in a cycle
// before the client that reads it, and the writer's next cycle after the
// reader's, with signals the thread checker (ThreadSanitizer) does not see.
// A process call takes each buffer it uses, once got, and gives it when it
// is done with it, so that clients of one process (the tests' stand-ins for
// other programs) are seen in the server's order. Nothing outside the
// checker's builds.
inline void takePortBuffer([[maybe_unused]] void* buffer)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(buffer);
#endif
}

inline void givePortBuffer([[maybe_unused]] void* buffer)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(buffer);
#endif
}

} // namespace Transport_vst_kelta_keltb

#pragma once

#include <chrono>

#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86)
#include <immintrin.h>
#endif

namespace J7REditorMidi_vst_kelta_keltb {

// Tells the processor that the thread is waiting in a loop, so that it
// yields the core's shared resources to the other hardware thread.
inline void relaxWhileSpinning()
{
#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86)
    _mm_pause();
#elif defined(__aarch64__) || defined(__arm__)
    __asm__ __volatile__("yield");
#endif
}

// Polls done() until it returns true or about budget has passed, without
// giving up the processor: for waits that are usually far shorter than the
// cost of sleeping and being woken. Returns done()'s last answer. The clock
// is read once every few polls, and not at all when the first polls succeed.
template <typename Done>
bool spinBriefly(std::chrono::nanoseconds budget, Done&& done)
{
    constexpr int kPollsPerClockRead = 16;
    std::chrono::steady_clock::time_point deadline{};
    for (bool timing = false;; timing = true) {
        for (int i = 0; i < kPollsPerClockRead; ++i) {
            if (done())
                return true;
            relaxWhileSpinning();
        }
        auto const now = std::chrono::steady_clock::now();
        if (!timing)
            deadline = now + budget;
        else if (now >= deadline)
            return done();
    }
}

} // namespace J7REditorMidi_vst_kelta_keltb

#pragma once

#include <chrono>
#include <thread>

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

// Polls done() until it returns true or about budget has passed: for
// waits that are usually far shorter than the cost of sleeping and being
// woken. The first polls keep the processor; later ones yield it between
// polls, so that a wait that lasts gives the processor to the threads that
// are ready to run (the one being waited for among them) instead of using
// up its share. Returns done()'s last answer. The clock is read only once
// the first polls have failed.
template <typename Done>
bool spinBriefly(std::chrono::nanoseconds budget, Done&& done)
{
    constexpr int kPollsBeforeYielding = 16;
    for (int i = 0; i < kPollsBeforeYielding; ++i) {
        if (done())
            return true;
        relaxWhileSpinning();
    }
    auto const deadline = std::chrono::steady_clock::now() + budget;
    for (;;) {
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::yield();
    }
}

} // namespace J7REditorMidi_vst_kelta_keltb

#pragma once

// Closing a client, libjack cancels its own threads inside a blocking call
// whose interceptor has the thread checker's ignores on: the checker ends
// the program ("thread finished with ignores enabled"), which no
// suppression matches. A case that opens a real JACK client skips under
// the checker, in its body or SetUp, before the client is made.
#ifdef __SANITIZE_THREAD__
inline constexpr bool kThreadCheckerMeetsLibjack = true;
#else
inline constexpr bool kThreadCheckerMeetsLibjack = false;
#endif

#define SKIP_WHERE_LIBJACK_MEETS_THE_THREAD_CHECKER()                                      \
    if (!kThreadCheckerMeetsLibjack) {                                                     \
    } else                                                                                 \
        GTEST_SKIP() << "the thread checker cannot follow libjack's cancelled threads"

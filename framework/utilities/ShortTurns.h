#pragma once

#include "utilities_export.h"

#include <chrono>

namespace NS_Utilities_vst_kelta_keltb {

// Asks the scheduler to give the calling thread short turns of at most
// `turn` each: a thread that sleeps and is woken often (a receive thread
// woken by arrivals) then waits less for a processor that other threads
// keep busy, and gets no larger share of it; its priority and niceness
// stay as they are. Where the system offers no such request (a Linux
// kernel before 6.12 takes it and ignores it; other systems have none) it
// changes nothing. Returns whether the request was taken.
//
// Changing the thread's priority afterwards (QThread::setPriority) drops
// the request: ask again once it is back to normal.
UTILITIES_EXPORT bool requestShortTurns(std::chrono::microseconds turn);

} // namespace NS_Utilities_vst_kelta_keltb

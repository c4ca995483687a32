#pragma once

#include "utilities_export.h"

#include <QDeadlineTimer>

class QThread;

namespace NS_Utilities_vst_kelta_keltb {

// A QThread's end as the thread checker (ThreadSanitizer) can follow it.
// Qt's threads are detached, and run()'s end meets QThread::wait() on a lock
// inside Qt, which the checker does not see: without help it takes every
// access of a thread's owner after wait() (destroying the thread's members
// above all) for a race with the thread's last work. A thread class calls
// announceEnds() once, in its constructor, and waits with joinThread()
// instead of wait(). Outside ThreadSanitizer builds joinThread() is wait().

// From now on each end of `thread`'s run() is announced to the checker.
UTILITIES_EXPORT void announceEnds(QThread& thread);

// QThread::wait(deadline); when the thread has ended, the checker learns
// that everything its run() did comes before what the caller does next.
UTILITIES_EXPORT bool joinThread(QThread& thread, QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

} // namespace NS_Utilities_vst_kelta_keltb

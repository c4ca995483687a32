/*
 * Pairs a release on the ending thread with an acquire on the waiting one, both on the QThread's
 * address; outside ThreadSanitizer builds just the wait remains.
 */
#include "framework/utilities/ThreadJoin.h"

#include <QThread>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace NS_Utilities_vst_kelta_keltb {

void announceEnds(QThread& thread)
{
#if defined(__SANITIZE_THREAD__)
    // finished() comes on the ending thread, after run(), before wait() returns.
    QObject::connect(&thread, &QThread::finished, &thread, [&thread] { __tsan_release(&thread); },
                     Qt::DirectConnection);
#else
    (void)thread;
#endif
}

bool joinThread(QThread& thread, QDeadlineTimer deadline)
{
    const bool ended = thread.wait(deadline);
#if defined(__SANITIZE_THREAD__)
    // After a timeout the thread may still run, so nothing is acquired.
    if (ended)
        __tsan_acquire(&thread);
#endif
    return ended;
}

} // namespace NS_Utilities_vst_kelta_keltb

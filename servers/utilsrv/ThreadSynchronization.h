#pragma once

#include "servers/utilsrv/ThreadMutex.h"
#include "servers/utilsrv/ThreadTypes.h"

#include "orv_syssrv_export.h"

#include <ctime>
#include <sys/time.h>

namespace UtilSrv_vst_kelta_keltb {

// The deadline that lies the given milliseconds after a wall-clock time.
ORV_SYSSRV_EXPORT timespec deadlineAfter(timeval const& now, int milliseconds);

// A mutex with a condition variable. wait, timedWait: called with the mutex
// held; they release it while sleeping and hold it again on return. A signal
// given while nobody waits is not remembered, and a wait may end without one.
class ORV_SYSSRV_EXPORT ThreadSynchronization : public ThreadMutex {
public:
    ThreadSynchronization();
    ~ThreadSynchronization();

    void wait() { pthread_cond_wait(&m_condition, &m_mutex); }
    void signal() { pthread_cond_signal(&m_condition); }
    _ResultType timedWait(int milliseconds);

private:
    pthread_cond_t m_condition;
};

} // namespace UtilSrv_vst_kelta_keltb

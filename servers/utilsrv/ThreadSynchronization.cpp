#include "servers/utilsrv/ThreadSynchronization.h"

#include "foundation/wstd/WDebug.h"

#include <cerrno>
#include <cstring>

namespace UtilSrv_vst_kelta_keltb {

timespec deadlineAfter(timeval const& now, int milliseconds)
{
    long const nanosPerSecond = 1000000000L;
    timespec deadline{};
    deadline.tv_sec = now.tv_sec + milliseconds / 1000;
    long const nanos = static_cast<long>(milliseconds % 1000) * 1000000L + now.tv_usec * 1000L;
    deadline.tv_sec += nanos / nanosPerSecond;
    deadline.tv_nsec = nanos % nanosPerSecond;
    return deadline;
}

ThreadSynchronization::ThreadSynchronization()
{
    pthread_cond_init(&m_condition, nullptr);
}

ThreadSynchronization::~ThreadSynchronization()
{
    pthread_cond_destroy(&m_condition);
}

_ResultType ThreadSynchronization::timedWait(int milliseconds)
{
    timeval now{};
    gettimeofday(&now, nullptr);
    timespec const deadline = deadlineAfter(now, milliseconds);
    int const error = pthread_cond_timedwait(&m_condition, &m_mutex, &deadline);
    if (error == 0)
        return ThreadResult_Success;
    if (error == ETIMEDOUT)
        return ThreadResult_TimeOut;
    char text[128];
    WSTD_vst_kelta_keltb::WDebug::dumpError("pthread_cond_timedwait error = %s.\n",
                                            strerror_r(error, text, sizeof(text)));
    return ThreadResult_UnknownError;
}

} // namespace UtilSrv_vst_kelta_keltb

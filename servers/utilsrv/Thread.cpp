#include "servers/utilsrv/Thread.h"

#include "servers/utilsrv/ThreadPriorityBands.h"

#include "foundation/wstd/WDebug.h"

#include <cerrno>
#include <cstdint>
#include <sched.h>

using WSTD_vst_kelta_keltb::WDebug;

namespace UtilSrv_vst_kelta_keltb {

namespace {
void reportFailure(int line, char const* message)
{
    WDebug::dumpError("%s:%d [%s] ", "utilsrv/Thread", line, "");
    WDebug::dumpError("%s", message);
}
} // namespace

Thread::Thread()
    : m_policy(Policy_Other), m_priority(Priority_Middle), m_offset(0), m_active(false), m_thread()
{
}

Thread::Thread(Function function, void* argument) : Thread()
{
    start(function, argument, nullptr);
    if (m_active)
        readScheduling();
}

Thread::Thread(Function function, void* argument, _PolicyType policy, _PriorityType priority, int offset)
    : m_policy(policy), m_priority(priority), m_offset(offset), m_active(false), m_thread()
{
    int const platformPolicy = getThreadPolicy(policy);
    sched_param parameter{};
    parameter.sched_priority = getThreadPriority(platformPolicy, priority, offset);

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setinheritsched(&attributes, PTHREAD_EXPLICIT_SCHED);
    pthread_attr_setschedpolicy(&attributes, platformPolicy);
    pthread_attr_setschedparam(&attributes, &parameter);
    start(function, argument, &attributes);
    pthread_attr_destroy(&attributes);
}

Thread::~Thread()
{
    if (!m_active)
        return;
    int const error = pthread_cancel(m_thread);
    if (error == 0)
        pthread_detach(m_thread);
    else if (error != ESRCH)
        WDebug::dumpError("Unknown Error\n");
    m_active = false;
}

void Thread::start(Function function, void* argument, pthread_attr_t const* attributes)
{
    if (pthread_create(&m_thread, attributes, function, argument) != 0) {
        reportFailure(__LINE__, "pthread_create failed.\n");
        return;
    }
    m_active = true;
}

void Thread::readScheduling()
{
    int policy = SCHED_OTHER;
    sched_param parameter{};
    pthread_getschedparam(m_thread, &policy, &parameter);
    m_policy = getPolicy(policy);
    m_priority = getPriority(policy, parameter.sched_priority, m_offset);
}

void Thread::attach()
{
    m_thread = pthread_self();
    readScheduling();
    m_active = true;
}

void Thread::detach()
{
    m_active = false;
}

_ResultType Thread::change(_PolicyType policy, _PriorityType priority, int offset)
{
    if (!m_active)
        return ThreadResult_NotActive;
    m_policy = policy;
    m_priority = priority;
    m_offset = offset;
    int const platformPolicy = getThreadPolicy(policy);
    sched_param parameter{};
    parameter.sched_priority = getThreadPriority(platformPolicy, priority, offset);
    if (pthread_setschedparam(m_thread, platformPolicy, &parameter) != 0) {
        reportFailure(__LINE__, "pthread_setschedparam failed.\n");
        return ThreadResult_UnknownError;
    }
    return ThreadResult_Success;
}

_ResultType Thread::cancel()
{
    if (!m_active)
        return ThreadResult_NotActive;
    m_active = false;
    int const error = pthread_cancel(m_thread);
    if (error == 0) {
        // Nobody can join the thread through this object any more.
        pthread_detach(m_thread);
        return ThreadResult_Success;
    }
    if (error == ESRCH)
        return ThreadResult_NotActive;
    WDebug::dumpError("Unknown Error\n");
    return ThreadResult_UnknownError;
}

_ResultType Thread::join(unsigned int* status)
{
    if (!m_active)
        return ThreadResult_NotActive;
    m_active = false;
    void* exitValue = nullptr;
    switch (pthread_join(m_thread, &exitValue)) {
    case 0:
        if (status != nullptr)
            *status = static_cast<unsigned int>(reinterpret_cast<uintptr_t>(exitValue));
        return ThreadResult_Success;
    case EINVAL:
        WDebug::dumpError("InvalidValue\n");
        return ThreadResult_InvalidValue;
    case EDEADLK:
        WDebug::dumpError("Dead Lock\n");
        return ThreadResult_DeadLock;
    case ESRCH:
        return ThreadResult_NoThread;
    default:
        WDebug::dumpError("Unknown Error\n");
        return ThreadResult_UnknownError;
    }
}

void Thread::exit(unsigned int code)
{
    pthread_exit(reinterpret_cast<void*>(static_cast<uintptr_t>(code)));
}

int Thread::getThreadPolicy(_PolicyType policy)
{
    switch (policy) {
    case Policy_Fifo:
        return SCHED_FIFO;
    case Policy_RoundRobin:
        return SCHED_RR;
    default:
        return SCHED_OTHER;
    }
}

_PolicyType Thread::getPolicy(int policy)
{
    if (policy == SCHED_FIFO)
        return Policy_Fifo;
    if (policy == SCHED_RR)
        return Policy_RoundRobin;
    return Policy_Other;
}

int Thread::getThreadPriority(int policy, _PriorityType priority, int offset)
{
    return priorityInRange(sched_get_priority_min(policy), sched_get_priority_max(policy), priority, offset);
}

_PriorityType Thread::getPriority(int policy, int priority, int& offset)
{
    return bandInRange(sched_get_priority_min(policy), sched_get_priority_max(policy), priority, offset);
}

} // namespace UtilSrv_vst_kelta_keltb

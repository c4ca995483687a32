#pragma once

#include "servers/utilsrv/ThreadTypes.h"

#include "orv_syssrv_export.h"

#include <pthread.h>

namespace UtilSrv_vst_kelta_keltb {

// One thread of the process with its scheduling expressed as a policy kind,
// a priority band and an offset within the band.
class ORV_SYSSRV_EXPORT Thread {
public:
    using Function = void* (*)(void*);

    Thread();
    Thread(Function function, void* argument);
    Thread(Function function, void* argument, _PolicyType policy, _PriorityType priority, int offset);
    ~Thread();

    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    void attach();
    void detach();
    _ResultType change(_PolicyType policy, _PriorityType priority, int offset);
    _ResultType cancel();
    _ResultType join(unsigned int* status);
    [[noreturn]] static void exit(unsigned int code);

    static int getThreadPolicy(_PolicyType policy);
    static _PolicyType getPolicy(int policy);
    static int getThreadPriority(int policy, _PriorityType priority, int offset);
    static _PriorityType getPriority(int policy, int priority, int& offset);

    bool isActive() const { return m_active; }

    _PolicyType m_policy;
    _PriorityType m_priority;
    int m_offset;

private:
    void readScheduling();
    void start(Function function, void* argument, pthread_attr_t const* attributes);

    bool m_active;
    pthread_t m_thread;
};

} // namespace UtilSrv_vst_kelta_keltb

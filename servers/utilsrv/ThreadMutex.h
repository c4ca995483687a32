#pragma once

#include "orv_syssrv_export.h"

#include <pthread.h>

namespace UtilSrv_vst_kelta_keltb {

// A plain, non-recursive mutex.
class ORV_SYSSRV_EXPORT ThreadMutex {
public:
    ThreadMutex();
    ~ThreadMutex();

    ThreadMutex(const ThreadMutex&) = delete;
    ThreadMutex& operator=(const ThreadMutex&) = delete;

    void lock() { pthread_mutex_lock(&m_mutex); }
    void unlock() { pthread_mutex_unlock(&m_mutex); }
    // True when the caller now holds the mutex; any failure gives false.
    bool tryLock();

protected:
    pthread_mutex_t m_mutex;
};

} // namespace UtilSrv_vst_kelta_keltb

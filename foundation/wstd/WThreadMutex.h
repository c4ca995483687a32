#pragma once

#include "orv_wstd_export.h"

#include "foundation/wstd/WResult.h"

#include <atomic>
#include <cstdint>

namespace WSTD_vst_kelta_keltb {

// A recursive mutex that reports its results as codes. An object whose
// platform mutex could not be allocated answers WSTD_InvalidState to every
// operation and never blocks; so does a request the platform refuses (a
// lock beyond the recursion limit, an unlock by a thread that does not hold
// the mutex), leaving the count as it was.
class ORV_WSTD_EXPORT WThreadMutex {
public:
    explicit WThreadMutex(bool flag);
    virtual ~WThreadMutex();

    WThreadMutex(const WThreadMutex&) = delete;
    WThreadMutex& operator=(const WThreadMutex&) = delete;

    uint32_t lock();
    uint32_t unlock();
    uint32_t tryLock();

    int32_t lockCount() const { return m_count.load(); }
    bool isUsable() const { return m_handle != nullptr; }

protected:
    // Builds a mutex without a platform handle (for allocation-failure paths).
    struct NoHandle {};
    WThreadMutex(bool flag, NoHandle);

private:
    struct Handle;
    Handle* m_handle;
    std::atomic<int32_t> m_count;
    bool m_flag;
};

} // namespace WSTD_vst_kelta_keltb

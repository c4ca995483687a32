#pragma once

#include "orv_wstd_export.h"

#include <cstdint>

namespace WSTD_vst_kelta_keltb {

// Result codes of the standard utilities.
constexpr uint32_t WSTD_Success = 0;
constexpr uint32_t WSTD_MutexBusy = 0x00010100;
constexpr uint32_t WSTD_ClockFailed = 0x80000004;
constexpr uint32_t WSTD_MutexInvalid = 0x80000009;

// A recursive mutex that reports its results as codes. An object whose
// platform mutex could not be allocated answers WSTD_MutexInvalid to every
// operation and never blocks.
class ORV_WSTD_EXPORT WThreadMutex {
public:
    explicit WThreadMutex(bool flag);
    virtual ~WThreadMutex();

    WThreadMutex(const WThreadMutex&) = delete;
    WThreadMutex& operator=(const WThreadMutex&) = delete;

    uint32_t lock();
    uint32_t unlock();
    uint32_t tryLock();

    int32_t lockCount() const { return m_count; }
    bool isUsable() const { return m_handle != nullptr; }

protected:
    // Builds a mutex without a platform handle (for allocation-failure paths).
    struct NoHandle {};
    WThreadMutex(bool flag, NoHandle);

private:
    struct Handle;
    Handle* m_handle;
    int32_t m_count;
    bool m_flag;
};

} // namespace WSTD_vst_kelta_keltb

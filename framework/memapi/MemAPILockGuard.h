#pragma once

#include "framework/memapi/IMemAPI.h"

namespace MemAPI_vst_kelta_keltb {

// Holds a memory API's recursive lock (MAPI_lock) for its lifetime.
class MemAPILockGuard {
public:
    explicit MemAPILockGuard(const IMemAPI& api) : m_api(api) { m_api.MAPI_lock(true); }
    ~MemAPILockGuard() { m_api.MAPI_lock(false); }
    MemAPILockGuard(const MemAPILockGuard&) = delete;
    MemAPILockGuard& operator=(const MemAPILockGuard&) = delete;

private:
    const IMemAPI& m_api;
};

} // namespace MemAPI_vst_kelta_keltb

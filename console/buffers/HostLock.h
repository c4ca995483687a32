#pragma once

#include "console/buffers/ParameterHost.h"

namespace ConsoleBuffers_vst_kelta_keltb {

// Holds the memory API's recursive lock for a scope.
class HostLock {
public:
    explicit HostLock(const ParameterHost& host) : m_host(host) { m_host.lock(true); }
    ~HostLock() { m_host.lock(false); }
    HostLock(const HostLock&) = delete;
    HostLock& operator=(const HostLock&) = delete;

private:
    const ParameterHost& m_host;
};

} // namespace ConsoleBuffers_vst_kelta_keltb

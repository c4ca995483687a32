#pragma once

#include <cstdint>
#include <mutex>

namespace MemAPI_vst_kelta_keltb {

// The memory API's recursive lock, counting how often it is taken (a
// nested take counts too), so that a test can bound the lock traffic of an
// operation. The count is written only by the thread that holds the lock
// and read under it: it costs one increment per take.
class MemAPIMutex {
public:
    void lock()
    {
        m_mutex.lock();
        ++m_takes;
    }
    bool try_lock()
    {
        if (!m_mutex.try_lock())
            return false;
        ++m_takes;
        return true;
    }
    void unlock() { m_mutex.unlock(); }

    // The takes so far; reading them is no take.
    uint64_t takes() const
    {
        std::lock_guard const hold(m_mutex);
        return m_takes;
    }

private:
    mutable std::recursive_mutex m_mutex;
    uint64_t m_takes = 0;
};

} // namespace MemAPI_vst_kelta_keltb

#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

namespace MemAPI_vst_kelta_keltb {

// The memory API's recursive lock, counting how often it is taken (a
// nested take counts too), so that a test can bound the lock traffic of an
// operation. A nested take by the thread that holds the lock only counts
// its depth up: the operations of the memory API call each other under
// their callers' hold all the time (an edit's write, its notice and its
// output), and only the first take of a thread waits. The count and the
// depth are written only by the thread that holds the lock and read under
// it: a take costs one increment more.
class MemAPIMutex {
public:
    void lock()
    {
        if (!heldHere()) {
            m_mutex.lock();
            m_owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
        }
        ++m_depth;
        ++m_takes;
    }
    bool try_lock()
    {
        if (!heldHere()) {
            if (!m_mutex.try_lock())
                return false;
            m_owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
        }
        ++m_depth;
        ++m_takes;
        return true;
    }
    void unlock()
    {
        if (--m_depth > 0)
            return;
        m_owner.store(std::thread::id(), std::memory_order_relaxed);
        m_mutex.unlock();
    }

    // The takes so far; reading them is no take.
    uint64_t takes() const
    {
        if (heldHere())
            return m_takes;
        std::lock_guard const hold(m_mutex);
        return m_takes;
    }

    // Whether the calling thread holds the lock. Only the owning thread
    // stores its own id, so no other thread ever reads it back. [any thread]
    bool heldHere() const { return m_owner.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

private:
    mutable std::mutex m_mutex;
    std::atomic<std::thread::id> m_owner{};
    int m_depth = 0;
    uint64_t m_takes = 0;
};

// Holds a memory API's lock, when there is one, for its lifetime; it
// remembers what it took, so its end releases exactly that.
class MemAPIHold {
public:
    explicit MemAPIHold(MemAPIMutex* mutex) : m_taken(mutex)
    {
        if (m_taken != nullptr)
            m_taken->lock();
    }
    ~MemAPIHold()
    {
        if (m_taken != nullptr)
            m_taken->unlock();
    }
    MemAPIHold(const MemAPIHold&) = delete;
    MemAPIHold& operator=(const MemAPIHold&) = delete;

    // The lock unless the calling thread holds it already, for a step that
    // also runs nested in its caller's hold (an edit's leaf notice and
    // transmission, a received message's, the text a facts read reads): a
    // nested step takes nothing and releases nothing. [any thread]
    static MemAPIHold unlessHeld(MemAPIMutex* mutex)
    {
        return MemAPIHold(mutex != nullptr && !mutex->heldHere() ? mutex : nullptr);
    }

private:
    MemAPIMutex* const m_taken;
};

} // namespace MemAPI_vst_kelta_keltb

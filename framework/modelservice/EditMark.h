#pragma once

#include <atomic>
#include <thread>

namespace ModelService_vst_kelta_keltb {

// Marks the calling thread, which holds the memory API's lock, as the one
// inside a write of the model for the mark's lifetime; a write nested in it
// (an observer that writes) leaves the mark as it found it.
class EditMark {
public:
    explicit EditMark(std::atomic<std::thread::id>& thread)
        : m_thread(thread), m_outer(thread.exchange(std::this_thread::get_id(), std::memory_order_relaxed))
    {
    }
    ~EditMark() { m_thread.store(m_outer, std::memory_order_relaxed); }
    EditMark(const EditMark&) = delete;
    EditMark& operator=(const EditMark&) = delete;

private:
    std::atomic<std::thread::id>& m_thread;
    std::thread::id const m_outer;
};

} // namespace ModelService_vst_kelta_keltb

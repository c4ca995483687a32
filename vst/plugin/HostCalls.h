#pragma once

#include "vst/abi/Ref.h"
#include "vst/abi/Tables.h"
#include "vst/plugin/BoundedQueue.h"

#include <atomic>
#include <cstdint>
#include <thread>

namespace VstPlugin_vst_kelta_keltb {

// Calls into the host that arise off the host's thread (edits made in the
// editor, latency changes). Any thread queues
// them on a bounded queue without locks; the host's thread runs them in
// order when it next enters the controller or the view's run-loop timer
// ticks. A full queue refuses the call and counts it.
//
// Only the host's thread delivers: a host enters the controller from its
// audio thread too (Ardour), and the component handler belongs to its
// user-interface thread; an edit delivered there and another on the
// host's thread at the same time reached the host's copy of the
// parameter in either order. The thread that makes the queue is the
// host's until hostThread() names another.
//
// One run at a time, each call finished before the next starts: a host
// calls back into the controller from inside an edit (Ardour asks for the
// plain value inside performEdit) and enters it from more than one thread;
// such an entry finds the run under way and leaves the queue to it, so the
// host never takes an older edit after a newer one.
class HostCalls {
public:
    enum class Kind : std::uint8_t { kBeginEdit, kPerformEdit, kEndEdit, kRestart };
    struct Call {
        Kind kind;
        std::uint32_t id;  // parameter id or restart flags
        double value;      // normalized value of an edit
    };

    explicit HostCalls(std::size_t capacity = 4096) : m_queue(capacity) {}

    // The calling thread is the host's; called before another thread runs.
    void hostThread() { m_hostThread = std::this_thread::get_id(); }

    bool queue(const Call& call);
    // Runs what waits through the component handler on the host's thread;
    // on another thread, or without a handler, the calls wait.
    void run(const VstAbi_vst_kelta_keltb::Ref<VstAbi_vst_kelta_keltb::ComponentHandlerTable>& handler);
    std::uint64_t refused() const { return m_refused.load(std::memory_order_relaxed); }

private:
    // Delivers until the queue is empty (true) or meets a call not yet published (false).
    bool deliver(const VstAbi_vst_kelta_keltb::Ref<VstAbi_vst_kelta_keltb::ComponentHandlerTable>& handler);

    BoundedQueue<Call> m_queue;
    std::atomic<std::uint64_t> m_refused{0};
    std::thread::id m_hostThread = std::this_thread::get_id();
    std::atomic<bool> m_running{false};
};

} // namespace VstPlugin_vst_kelta_keltb

#pragma once

#include "vst/abi/Ref.h"
#include "vst/abi/Tables.h"
#include "vst/plugin/BoundedQueue.h"

#include <atomic>
#include <cstdint>

namespace VstPlugin_vst_kelta_keltb {

// Calls into the host that arise off the host's thread (edits made in the
// editor, latency changes). Any thread queues
// them on a bounded queue without locks; the host's thread runs them in
// order when it next enters the controller or the view's run-loop timer
// ticks. A full queue refuses the call and counts it.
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

    bool queue(const Call& call);
    // Host thread: runs what waits through the component handler; without a
    // handler the calls wait for one.
    void run(const VstAbi_vst_kelta_keltb::Ref<VstAbi_vst_kelta_keltb::ComponentHandlerTable>& handler);
    std::uint64_t refused() const { return m_refused.load(std::memory_order_relaxed); }

private:
    void deliver(const VstAbi_vst_kelta_keltb::Ref<VstAbi_vst_kelta_keltb::ComponentHandlerTable>& handler);

    BoundedQueue<Call> m_queue;
    std::atomic<std::uint64_t> m_refused{0};
    std::atomic<bool> m_running{false};
};

} // namespace VstPlugin_vst_kelta_keltb

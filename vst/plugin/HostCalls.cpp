#include "vst/plugin/HostCalls.h"

namespace VstPlugin_vst_kelta_keltb {

using VstAbi_vst_kelta_keltb::ComponentHandlerTable;
using VstAbi_vst_kelta_keltb::Ref;

bool HostCalls::queue(const Call& call)
{
    if (m_queue.push(call))
        return true;
    m_refused.fetch_add(1, std::memory_order_relaxed);
    return false;
}

void HostCalls::run(const Ref<ComponentHandlerTable>& handler)
{
    if (!handler || std::this_thread::get_id() != m_hostThread)
        return;
    if (m_running.exchange(true, std::memory_order_acquire))
        return;
    for (;;) {
        bool const notReady = !deliver(handler);
        m_running.store(false, std::memory_order_release);
        // A call queued after the last pop, while another entry found the run under way, is not left waiting.
        // A call whose producer is pre-empted before it published it is the next entry's: the host's thread
        // does not spin on it.
        if (notReady || m_queue.size() == 0 || m_running.exchange(true, std::memory_order_acquire))
            return;
    }
}

bool HostCalls::deliver(const Ref<ComponentHandlerTable>& handler)
{
    auto const calls = handler->handler;
    void* const h = handler.get();
    Call call{};
    for (;;) {
        switch (m_queue.pop(call)) {
        case BoundedQueue<Call>::Popped::kEmpty:
            return true;
        case BoundedQueue<Call>::Popped::kNotReady:
            return false;
        case BoundedQueue<Call>::Popped::kValue:
            break;
        }
        switch (call.kind) {
        case Kind::kBeginEdit:
            calls.begin_edit(h, call.id);
            break;
        case Kind::kPerformEdit:
            calls.perform_edit(h, call.id, call.value);
            break;
        case Kind::kEndEdit:
            calls.end_edit(h, call.id);
            break;
        case Kind::kRestart:
            calls.restart_component(h, static_cast<std::int32_t>(call.id));
            break;
        }
    }
}

} // namespace VstPlugin_vst_kelta_keltb

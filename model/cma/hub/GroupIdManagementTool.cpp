/*
 * Swaps the current message-source id and puts the replaced one back later, using the depth
 * counter to pick the slot.
 */
#include "model/cma/hub/GroupIdManagementTool.h"

namespace CMA_vst_kelta_keltb {

void GroupIdManagementTool::setup(uint16_t id)
{
    std::size_t const depth = m_depth.fetch_add(1, std::memory_order_acq_rel);
    uint16_t const replaced = m_current.exchange(id, std::memory_order_acq_rel);
    if (depth < kKeptIds)
        m_saved[depth].store(replaced, std::memory_order_release);
}

void GroupIdManagementTool::returns()
{
    std::size_t depth = m_depth.load(std::memory_order_acquire);
    // A failed compare_exchange_weak reloads depth, so the zero test is repeated and the counter
    // cannot wrap below 0.
    do {
        if (depth == 0)
            return;
    } while (!m_depth.compare_exchange_weak(depth, depth - 1, std::memory_order_acq_rel));
    if (depth - 1 < kKeptIds)
        m_current.store(m_saved[depth - 1].load(std::memory_order_acquire), std::memory_order_release);
}

} // namespace CMA_vst_kelta_keltb

/*
 * Stamps arrivals by incrementing one atomic counter.
 */
#include "vst/plugin/ArrivalOrder.h"

#include <atomic>

namespace VstPlugin_vst_kelta_keltb::ArrivalOrder {

namespace {
std::atomic<std::uint64_t> g_last{0};
} // namespace

std::uint64_t next()
{
    // fetch_add gives the old count, so the first stamp is 1.
    return g_last.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace VstPlugin_vst_kelta_keltb::ArrivalOrder

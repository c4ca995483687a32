/*
 * Does atomic addition on a plain int by viewing it through a temporary atomic_ref.
 */
#include "framework/utilities/Atomic.h"

#include <atomic>

namespace NS_Utilities_vst_kelta_keltb {

int InterlockedExchangeAdd(int* target, int delta)
{
    return std::atomic_ref<int>(*target).fetch_add(delta, std::memory_order_seq_cst);
}

} // namespace NS_Utilities_vst_kelta_keltb

#pragma once

#include "orv_syssrv_export.h"

#include <cstdint>

namespace EvtSrv_vst_kelta_keltb {
class MemoryPool;
} // namespace EvtSrv_vst_kelta_keltb

namespace ModelSrv_vst_kelta_keltb {

inline constexpr unsigned long PoolOffset_Invalid = ~0UL;

// The offset of an address in the offset space of a pool chain, or
// PoolOffset_Invalid when no pool of the chain holds it.
ORV_SYSSRV_EXPORT unsigned long poolOffsetOf(EvtSrv_vst_kelta_keltb::MemoryPool* pool, void const* address);

// The storage of size bytes at an offset that a server handed out, or null
// when the offset lies outside the chain or the block would run past the
// pool that holds it.
ORV_SYSSRV_EXPORT void* poolBlockAt(EvtSrv_vst_kelta_keltb::MemoryPool* pool, unsigned long offset,
                                    uint32_t size);

} // namespace ModelSrv_vst_kelta_keltb

/*
 * Translates between addresses and offsets over a chain of memory pools, so that a block can be
 * named by a number. Both directions rely on the same walk along the extensions to find the pool
 * that holds an address.
 */
#include "servers/modelsrv/ModelPoolOffsets.h"

#include "servers/evtsrv/MemoryPool.h"

namespace ModelSrv_vst_kelta_keltb {

using EvtSrv_vst_kelta_keltb::MemoryPool;

namespace {
// The pool of the chain whose memory holds address, or null.
MemoryPool* holderOf(MemoryPool* pool, unsigned char const* address)
{
    for (MemoryPool* link = pool; link != nullptr; link = link->getExtension())
        if (link->getStart() != nullptr && address >= link->getStart() && address < link->getEnd())
            return link;
    return nullptr;
}
} // namespace

unsigned long poolOffsetOf(MemoryPool* pool, void const* address)
{
    auto const* byte = static_cast<unsigned char const*>(address);
    MemoryPool const* link = holderOf(pool, byte);
    // An address 8 bytes into a pool whose base is 100 has offset 108.
    return link == nullptr ? PoolOffset_Invalid
                           : static_cast<unsigned long>(link->getBase() + (byte - link->getStart()));
}

void* poolBlockAt(MemoryPool* pool, unsigned long offset, uint32_t size)
{
    if (offset == PoolOffset_Invalid || size == 0)
        return nullptr;
    auto* block = static_cast<unsigned char*>(pool->allocMemory(size, offset));
    MemoryPool* link = holderOf(pool, block);
    // The block must map back to the same offset and fit its pool: with 16 bytes left, size 17
    // gives null.
    if (link == nullptr || poolOffsetOf(pool, block) != offset ||
        size > static_cast<unsigned long>(link->getEnd() - block))
        return nullptr;
    return block;
}

} // namespace ModelSrv_vst_kelta_keltb

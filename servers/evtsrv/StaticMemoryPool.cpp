/*
 * Hands out memory by moving one fill mark forward, so blocks come back only together, in
 * clearMemory. Once an extension exists, new blocks come from it, even if a small one would still
 * fit here.
 */
#include "servers/evtsrv/MemoryPool.h"

#include <algorithm>
#include <cstring>

namespace EvtSrv_vst_kelta_keltb {

StaticMemoryPool::StaticMemoryPool(MemoryAdapter* adapter, unsigned long size, bool master, bool extendable,
                                   unsigned long base)
    : MemoryPool(adapter, size, master, extendable, base), m_fill(base)
{
}

MemoryPool* StaticMemoryPool::makeExtension(MemoryAdapter* adapter, unsigned long size, unsigned long base)
{
    return new StaticMemoryPool(adapter, size, m_adapter->isMaster(), true, base);
}

void* StaticMemoryPool::allocMemory(unsigned long size)
{
    if (size == 0 || size > Size_Max || !hasMemory())
        return nullptr;
    // Testing m_fill against m_limit first keeps the unsigned subtraction from wrapping.
    if (!m_extension && m_fill <= m_limit && size <= m_limit - m_fill) {
        void* address = addressOf(m_fill);
        m_fill += chargedSize(size);
        return address;
    }
    MemoryPool* extension = extendFor(chargedSize(size));
    return extension ? extension->allocMemory(size) : nullptr;
}

void* StaticMemoryPool::allocMemory(unsigned long size, unsigned long offset)
{
    if (size == 0)
        return nullptr;
    if (!covers(offset))
        return m_extension ? m_extension->allocMemory(size, offset) : nullptr;
    // The mark never moves back for a single block: an offset below it yields null, and bytes
    // skipped to reach a higher one stay unused until clearMemory.
    if (m_fill > offset)
        return nullptr;
    m_fill = chargedSize(offset);
    return allocMemory(size);
}

void StaticMemoryPool::clearMemory()
{
    dropExtension();
    m_fill = m_base;
}

void StaticMemoryPool::freeMemory(void*) {}

void* StaticMemoryPool::resizeMemory(void* address, unsigned long size)
{
    void* resized = nullptr;
    if (resizeOutsideOwnBlocks(address, size, resized))
        return resized;
    const uint64_t offset = offsetOf(address);
    const uint64_t oldFill = m_fill;
    void* moved = allocMemory(size);
    // No block sizes are kept, so the copy is cut at m_limit: with limit 1000 and offset 900,
    // resizing to 200 copies 100 bytes. Source and target may overlap, hence memmove.
    if (moved && offset < oldFill && offset < m_limit)
        std::memmove(moved, address, std::min<uint64_t>(m_limit - offset, size));
    return moved;
}

} // namespace EvtSrv_vst_kelta_keltb

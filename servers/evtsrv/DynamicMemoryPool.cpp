/*
 * Hands out blocks of varying size from one pool and links further pools when it runs full.
 * m_blocks maps a block's offset to its used bytes and the free bytes right behind them, while
 * m_empty maps gap sizes to the offset of the block in front, for a best-fit search. A change to a
 * gap has to update both tables. Only the master allocates and frees in these tables; a client
 * just turns the master's offsets into addresses.
 */
#include "servers/evtsrv/MemoryPool.h"

#include <cstring>
#include <iterator>

namespace EvtSrv_vst_kelta_keltb {

DynamicMemoryPool::DynamicMemoryPool(MemoryAdapter* adapter, unsigned long size, bool master, bool extendable,
                                     unsigned long base)
    : MemoryPool(adapter, size, master, extendable, base)
{
    clearMemory();
}

MemoryPool* DynamicMemoryPool::makeExtension(MemoryAdapter* adapter, unsigned long size, unsigned long base)
{
    // Created extendable, so a full extension can link another behind it.
    return new DynamicMemoryPool(adapter, size, m_adapter->isMaster(), true, base);
}

void DynamicMemoryPool::clearMemory()
{
    dropExtension();
    m_blocks.clear();
    m_empty.clear();
    // One block with nothing used owns the whole range, so later searches have an owner for the
    // first gap. It stays first in the map.
    m_blocks[m_base] = {0, m_limit - m_base};
    if (m_limit > m_base)
        addEmpty(m_limit - m_base, m_base);
}

void DynamicMemoryPool::addEmpty(uint64_t size, uint64_t offset)
{
    if (size != 0)
        m_empty.emplace(size, offset);
}

// Several gaps can have the same size, so the offset picks the right entry among them. Nothing
// happens if the pair is absent.
void DynamicMemoryPool::eraseEmptyTable(unsigned long size, unsigned long offset)
{
    auto [first, last] = m_empty.equal_range(size);
    for (auto it = first; it != last; ++it) {
        if (it->second == offset) {
            m_empty.erase(it);
            return;
        }
    }
}

void* DynamicMemoryPool::allocMemory(unsigned long size)
{
    if (size == 0 || size > Size_Max || !hasMemory())
        return nullptr;
    // Once an extension is linked, the gaps of this pool are no longer searched here and the
    // request goes on to the extension.
    if (!m_extension) {
        const uint64_t needed = chargedSize(size);
        // Smallest gap that fits. In a fresh pool of 1000 from offset 0, a charge of 100 makes
        // block 0 {100, 900}; a charge of 50 then takes that gap, leaving block 0 as {100, 0} and
        // adding block 100 as {50, 850}.
        auto fit = m_empty.lower_bound(needed);
        if (fit != m_empty.end()) {
            const uint64_t gap = fit->first;
            const uint64_t owner = fit->second;
            m_empty.erase(fit);
            Block& block = m_blocks[owner];
            block.free = 0;
            const uint64_t offset = owner + block.used;
            m_blocks[offset] = {needed, gap - needed};
            addEmpty(gap - needed, offset);
            return addressOf(offset);
        }
    }
    MemoryPool* extension = extendFor(chargedSize(size));
    return extension ? extension->allocMemory(size) : nullptr;
}

void* DynamicMemoryPool::allocMemory(unsigned long size, unsigned long offset)
{
    if (size == 0 || size > Size_Max)
        return nullptr;
    if (!covers(offset)) {
        MemoryPool* extension = offset >= m_limit ? extend() : nullptr;
        return extension ? extension->allocMemory(size, offset) : nullptr;
    }
    const uint64_t needed = chargedSize(size);
    if (!m_adapter->isMaster()) {
        // A client mirrors the master's layout; the block must still lie
        // inside this pool's memory.
        return needed <= m_limit - offset ? addressOf(offset) : nullptr;
    }
    // Finds the last block starting at or before the offset, whose gap must contain the wanted
    // range.
    auto owner = m_blocks.upper_bound(offset);
    if (owner == m_blocks.begin())
        return nullptr;
    --owner;
    const uint64_t ownerOffset = owner->first;
    Block& block = owner->second;
    const uint64_t gapStart = ownerOffset + block.used;
    if (offset < gapStart)
        return nullptr;
    const uint64_t before = offset - gapStart;
    // The first test keeps the subtraction in the second from wrapping. With block 0 as {100,
    // 900}, offset 300 and a charge of 50, before is 200 and the new block 300 becomes {50, 650}.
    if (before > block.free || needed > block.free - before)
        return nullptr;
    const uint64_t gap = block.free;
    eraseEmptyTable(gap, ownerOffset);
    block.free = before;
    m_blocks[offset] = {needed, gap - before - needed};
    addEmpty(gap - before - needed, offset);
    return addressOf(offset);
}

void DynamicMemoryPool::freeMemory(void* address)
{
    if (!m_adapter->isMaster() || !address)
        return;
    if (!contains(address)) {
        if (m_extension)
            m_extension->freeMemory(address);
        return;
    }
    const uint64_t offset = offsetOf(address);
    auto freed = m_blocks.find(offset);
    if (freed == m_blocks.end())
        return;
    eraseEmptyTable(freed->second.free, offset);
    const uint64_t extent = freed->second.used + freed->second.free;
    // The first block has no predecessor to take its space, so it stays in the map with nothing
    // used.
    if (freed == m_blocks.begin()) {
        freed->second = {0, extent};
        addEmpty(extent, offset);
        return;
    }
    auto previous = std::prev(freed);
    eraseEmptyTable(previous->second.free, previous->first);
    // The freed block and its gap join the gap of the block in front, so neighbouring free space
    // merges at once.
    previous->second.free += extent;
    addEmpty(previous->second.free, previous->first);
    m_blocks.erase(freed);
}

void* DynamicMemoryPool::resizeMemory(void* address, unsigned long size)
{
    void* resized = nullptr;
    if (resizeOutsideOwnBlocks(address, size, resized))
        return resized;
    const uint64_t offset = offsetOf(address);
    auto found = m_blocks.find(offset);
    // An address that starts no block here gets a new one with nothing copied; a size above
    // Size_Max ends as null in allocMemory.
    if (found == m_blocks.end() || size > Size_Max)
        return allocMemory(size);
    const uint64_t extent = found->second.used + found->second.free;
    const uint64_t needed = chargedSize(size);
    if (needed > extent) {
        const uint64_t used = found->second.used;
        // The new block is obtained first, so on failure the old one stays as it was. It is larger
        // than the old used part, so the copy fits.
        void* moved = allocMemory(size);
        if (!moved)
            return nullptr;
        std::memcpy(moved, address, used);
        freeMemory(address);
        return moved;
    }
    // The block stays in place, growing into its own gap or giving bytes back to it.
    eraseEmptyTable(found->second.free, offset);
    found->second = {needed, extent - needed};
    addEmpty(extent - needed, offset);
    return address;
}

} // namespace EvtSrv_vst_kelta_keltb

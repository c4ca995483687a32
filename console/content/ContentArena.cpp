/*
 * Copies byte strings into large blocks by moving a pointer forward, and opens a new block when
 * the current one has too little room.
 */
#include "console/content/ContentArena.h"

#include "framework/modelservice/HugePageAllocator.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace ConsoleContent_vst_kelta_keltb {

void ContentArena::FreeBlock::operator()(char* block) const
{
    // Must match the allocator that keep calls: its memory has to be fit for free.
    std::free(block);
}

const char* ContentArena::keep(std::string_view bytes)
{
    std::size_t const needed = bytes.size() + 1;
    if (needed > m_room) {
        // An oversized request gets a block of exactly its own size; what was left of the old
        // block stays unused.
        std::size_t const size = std::max(BlockSize, needed);
        auto* block = static_cast<char*>(ModelService_vst_kelta_keltb::allocateHugePageBytes(size, BlockSize));
        if (block == nullptr)
            throw std::bad_alloc();
        m_blocks.emplace_back(block);
        m_next = block;
        m_room = size;
    }
    char* const kept = m_next;
    std::memcpy(kept, bytes.data(), bytes.size());
    kept[bytes.size()] = '\0';
    m_next += needed;
    m_room -= needed;
    return kept;
}

} // namespace ConsoleContent_vst_kelta_keltb

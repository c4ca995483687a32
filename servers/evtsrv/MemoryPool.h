#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/MemoryAdapter.h"

#include <cstdint>
#include <map>
#include <string>

namespace EvtSrv_vst_kelta_keltb {

class MemoryHolder;

// Hands out blocks of one adapter's memory, named by offsets in the offset
// space of a chain of pools: a pool that runs full may chain an extension
// with fresh memory of the same kind, starting at its limit. The pool owns
// its adapter and its extension. Sizes are charged in multiples of 4.
class ORV_SYSSRV_EXPORT MemoryPool {
public:
    static MemoryAdapter* HeapMemory();
    static MemoryAdapter* SharedMemory();
    static MemoryAdapter* SharedMemory(int key);
    static MemoryAdapter* MappedMemory(const std::string& fileName);

    // Describes the pool's memory so that a client can attach to it.
    static void SerializeMemory(MemoryPool* pool, MemoryHolder& holder);
    static MemoryAdapter* DeserializeMemory(MemoryHolder& holder);

    MemoryPool(MemoryAdapter* adapter, unsigned long size, bool master, bool extendable, unsigned long base);
    virtual ~MemoryPool();

    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    virtual void* allocMemory(unsigned long size) = 0;
    virtual void* allocMemory(unsigned long size, unsigned long offset) = 0;
    virtual void clearMemory() = 0;
    virtual void freeMemory(void* address) = 0;
    virtual void* resizeMemory(void* address, unsigned long size) = 0;

    unsigned long getExtendMemorySize() const;

    // Address of an offset of the chain, or null outside every pool.
    void* getAddress(unsigned long offset) const;
    // Offset of an address of the chain, or ~0ul outside every pool.
    unsigned long getOffset(const void* address) const;

    MemoryAdapter* getAdapter() const { return m_adapter; }
    unsigned char* getStart() const { return m_start; }
    unsigned char* getEnd() const { return m_end; }
    uint64_t getBase() const { return m_base; }
    uint64_t getLimit() const { return m_limit; }
    bool isExtendable() const { return m_extendable; }
    MemoryPool* getExtension() const { return m_extension; }

protected:
    // The largest request that can be charged, and what a request costs.
    static constexpr unsigned long Size_Max = ~0ul - 3;
    static uint64_t chargedSize(uint64_t size) { return (size + 3) & ~uint64_t{3}; }

    // A new pool of the same strategy for the chain.
    virtual MemoryPool* makeExtension(MemoryAdapter* adapter, unsigned long size, unsigned long base) = 0;

    bool hasMemory() const { return m_start != nullptr; }
    bool covers(unsigned long offset) const { return offset >= m_base && offset < m_limit; }
    bool contains(const void* address) const;
    // The resizes every strategy answers alike: to nothing (the block is
    // freed), of nothing (a new allocation) and of an address outside this
    // pool (the extension's). False leaves an address of the pool's own.
    bool resizeOutsideOwnBlocks(void* address, unsigned long size, void*& resized);
    unsigned char* addressOf(unsigned long offset) const { return m_start + (offset - m_base); }
    unsigned long offsetOf(const void* address) const;
    // The extension, created when there is none and the pool may extend.
    MemoryPool* extend();
    // The same for a request of `needed` bytes; none is created when neither
    // the extension nor any further one could be larger than this pool while
    // the request exceeds the extension's size, since such a chain never ends.
    MemoryPool* extendFor(uint64_t needed);
    void dropExtension();

    MemoryAdapter* m_adapter;
    unsigned char* m_start;
    unsigned char* m_end;
    uint64_t m_base;
    uint64_t m_limit;
    bool m_extendable;
    MemoryPool* m_extension;
};

// Fills its memory from the front and never frees.
class ORV_SYSSRV_EXPORT StaticMemoryPool : public MemoryPool {
public:
    StaticMemoryPool(MemoryAdapter* adapter, unsigned long size, bool master, bool extendable,
                     unsigned long base);

    void* allocMemory(unsigned long size) override;
    void* allocMemory(unsigned long size, unsigned long offset) override;
    void clearMemory() override;
    void freeMemory(void* address) override;
    void* resizeMemory(void* address, unsigned long size) override;

    uint64_t getFillOffset() const { return m_fill; }

protected:
    MemoryPool* makeExtension(MemoryAdapter* adapter, unsigned long size, unsigned long base) override;

private:
    uint64_t m_fill;
};

// Keeps a table of blocks and of the gaps behind them and reuses freed
// space by best fit; only the master keeps the tables.
class ORV_SYSSRV_EXPORT DynamicMemoryPool : public MemoryPool {
public:
    struct Block {
        uint64_t used;
        uint64_t free;
    };

    DynamicMemoryPool(MemoryAdapter* adapter, unsigned long size, bool master, bool extendable,
                      unsigned long base);

    void* allocMemory(unsigned long size) override;
    void* allocMemory(unsigned long size, unsigned long offset) override;
    void clearMemory() override;
    void freeMemory(void* address) override;
    void* resizeMemory(void* address, unsigned long size) override;

    void eraseEmptyTable(unsigned long size, unsigned long offset);

    std::size_t getBlockCount() const { return m_blocks.size(); }
    std::size_t getEmptyCount() const { return m_empty.size(); }
    const std::map<uint64_t, Block>& getBlocks() const { return m_blocks; }

protected:
    MemoryPool* makeExtension(MemoryAdapter* adapter, unsigned long size, unsigned long base) override;

private:
    void addEmpty(uint64_t size, uint64_t offset);

    std::map<uint64_t, Block> m_blocks;
    std::multimap<uint64_t, uint64_t> m_empty;
};

} // namespace EvtSrv_vst_kelta_keltb

#pragma once

#include "orv_syssrv_export.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace EvtSrv_vst_kelta_keltb {

// One kind of memory for a memory pool. The master creates and owns the
// memory; a client attaches to the same memory. The first 4 bytes are
// reserved (a shared segment keeps the key of its extension there).
class ORV_SYSSRV_EXPORT MemoryAdapter {
public:
    static constexpr unsigned int Kind_None = 0;
    static constexpr unsigned int Kind_Heap = 1;
    static constexpr unsigned int Kind_Shared = 2;
    static constexpr unsigned int Kind_Mapped = 3;

    MemoryAdapter();
    virtual ~MemoryAdapter();

    MemoryAdapter(const MemoryAdapter&) = delete;
    MemoryAdapter& operator=(const MemoryAdapter&) = delete;

    virtual unsigned int getKind() const;
    virtual MemoryAdapter* createExtendAdapter() = 0;
    // Stores `master` and the size (size + 4 rounded up to 4096) and returns
    // the memory, null when none could be had.
    virtual void* allocMemory(unsigned long size, bool master);

    bool isMaster() const { return m_master; }
    unsigned long getMemorySize() const { return m_size; }
    unsigned long getMemoryOffset() const { return 4; }
    void* getMemory() const { return m_memory; }

protected:
    static unsigned long roundedSize(unsigned long size);

    bool m_master;
    uint64_t m_size;
    void* m_memory;
};

class ORV_SYSSRV_EXPORT HeapMemoryAdapter : public MemoryAdapter {
public:
    ~HeapMemoryAdapter() override;

    unsigned int getKind() const override;
    MemoryAdapter* createExtendAdapter() override;
    void* allocMemory(unsigned long size, bool master) override;
    void freeMemory();
};

// A System V shared segment named by a key, readable and writable by its
// owner only. Only the adapter that created a segment removes it.
class ORV_SYSSRV_EXPORT SharedMemoryAdapter : public MemoryAdapter {
public:
    explicit SharedMemoryAdapter(unsigned int key);
    ~SharedMemoryAdapter() override;

    unsigned int getKind() const override;
    MemoryAdapter* createExtendAdapter() override;
    void* allocMemory(unsigned long size, bool master) override;
    void freeMemory();

    unsigned int getKey() const { return m_key; }
    // A key of this process that names no existing segment.
    static unsigned int getUnusedKey();

    static std::atomic<unsigned int> counter;

private:
    unsigned int m_key;
    int m_segment;
    bool m_created;
};

// An existing file mapped shared; it must hold at least the mapped size.
class ORV_SYSSRV_EXPORT MappedMemoryAdapter : public MemoryAdapter {
public:
    explicit MappedMemoryAdapter(const std::string& fileName);
    ~MappedMemoryAdapter() override;

    unsigned int getKind() const override;
    MemoryAdapter* createExtendAdapter() override;
    void* allocMemory(unsigned long size, bool master) override;
    void freeMemory();

    const std::string& getFileName() const { return m_fileName; }

private:
    std::string m_fileName;
    int m_fd;
};

} // namespace EvtSrv_vst_kelta_keltb

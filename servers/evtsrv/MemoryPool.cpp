/*
 * Implements what the pool strategies have in common: choosing and describing the memory,
 * translating between offsets and addresses, and chaining extensions. Each pool covers the offsets
 * from its base up to its limit, and its extension begins at that limit, so a look-up that misses
 * one pool is passed to the next. The strategies supply block handling and makeExtension.
 */
#include "servers/evtsrv/MemoryPool.h"

#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/Convertor.h"
#include "servers/evtsrv/MemoryHolder.h"

using WSTD_vst_kelta_keltb::WDebug;

namespace EvtSrv_vst_kelta_keltb {

namespace {

constexpr unsigned long extendMemoryMax = 0x10000;

} // namespace

MemoryAdapter* MemoryPool::HeapMemory()
{
    return new HeapMemoryAdapter();
}

MemoryAdapter* MemoryPool::SharedMemory()
{
    return new SharedMemoryAdapter(SharedMemoryAdapter::getUnusedKey());
}

MemoryAdapter* MemoryPool::SharedMemory(int key)
{
    return new SharedMemoryAdapter(static_cast<unsigned int>(key));
}

MemoryAdapter* MemoryPool::MappedMemory(const std::string& fileName)
{
    return new MappedMemoryAdapter(fileName);
}

// Heap memory is described by its kind alone. The fields and their order must match
// DeserializeMemory, and the file name goes out without a NUL.
void MemoryPool::SerializeMemory(MemoryPool* pool, MemoryHolder& holder)
{
    const MemoryAdapter* adapter = pool ? pool->getAdapter() : nullptr;
    const unsigned int kind = adapter ? adapter->getKind() : MemoryAdapter::Kind_None;
    holder.write<uint32_t>(kind);
    if (kind == MemoryAdapter::Kind_Mapped)
        holder.writeString(static_cast<const MappedMemoryAdapter*>(adapter)->getFileName(), false);
    else if (kind == MemoryAdapter::Kind_Shared)
        holder.write<uint32_t>(static_cast<const SharedMemoryAdapter*>(adapter)->getKey());
}

MemoryAdapter* MemoryPool::DeserializeMemory(MemoryHolder& holder)
{
    // The preset kind and the final return make a short or unknown description end in a heap
    // adapter, so the result is never null. The caller owns it.
    uint32_t kind = MemoryAdapter::Kind_None;
    holder.read(kind);
    if (kind == MemoryAdapter::Kind_Mapped) {
        std::string fileName;
        if (Convertor::decode(holder, fileName))
            return new MappedMemoryAdapter(fileName);
    } else if (kind == MemoryAdapter::Kind_Shared) {
        uint32_t key = 0;
        if (holder.read(key))
            return new SharedMemoryAdapter(key);
    }
    return new HeapMemoryAdapter();
}

MemoryPool::MemoryPool(MemoryAdapter* adapter, unsigned long size, bool master, bool extendable,
                       unsigned long base)
    : m_adapter(adapter), m_start(nullptr), m_end(nullptr), m_base(base), m_limit(base),
      m_extendable(extendable), m_extension(nullptr)
{
    auto* memory = m_adapter ? static_cast<unsigned char*>(m_adapter->allocMemory(size, master)) : nullptr;
    if (!memory) {
        WDebug::dumpError("MemoryPool:: failed : create memory [ size = %d ].\n",
                          m_adapter ? static_cast<int>(m_adapter->getMemorySize()) : 0);
        return;
    }
    // On the early return above, start stays null and limit equals base, so the pool covers no
    // offset. Otherwise a base of 0 with 4096 bytes and a 4-byte reserve gives a limit of 4092.
    m_start = memory + m_adapter->getMemoryOffset();
    m_end = memory + m_adapter->getMemorySize();
    m_limit = base + m_adapter->getMemorySize() - m_adapter->getMemoryOffset();
}

MemoryPool::~MemoryPool()
{
    delete m_extension;
    delete m_adapter;
}

unsigned long MemoryPool::getExtendMemorySize() const
{
    // A span of 4092 asks for 8184; from 32768 upwards the cap of 65536 applies.
    const unsigned long doubled = 2 * (m_limit - m_base);
    return doubled < extendMemoryMax ? doubled : extendMemoryMax;
}

bool MemoryPool::contains(const void* address) const
{
    const auto* at = static_cast<const unsigned char*>(address);
    return hasMemory() && at >= m_start && at < m_end;
}

bool MemoryPool::resizeOutsideOwnBlocks(void* address, unsigned long size, void*& resized)
{
    resized = nullptr;
    // Size is tested before address, so a null address with size 0 goes to freeMemory and
    // allocates nothing. True means the request was answered, even when the result is null.
    if (size == 0)
        freeMemory(address);
    else if (!address)
        resized = allocMemory(size);
    else if (!contains(address))
        resized = m_extension ? m_extension->resizeMemory(address, size) : nullptr;
    else
        return false;
    return true;
}

unsigned long MemoryPool::offsetOf(const void* address) const
{
    return m_base + static_cast<unsigned long>(static_cast<const unsigned char*>(address) - m_start);
}

void* MemoryPool::getAddress(unsigned long offset) const
{
    if (covers(offset))
        return addressOf(offset);
    return m_extension ? m_extension->getAddress(offset) : nullptr;
}

unsigned long MemoryPool::getOffset(const void* address) const
{
    if (contains(address))
        return offsetOf(address);
    return m_extension ? m_extension->getOffset(address) : ~0ul;
}

MemoryPool* MemoryPool::extend()
{
    // An existing extension is returned as it is; a pool that may not extend, or has no memory,
    // yields null.
    if (m_extension || !m_extendable || !hasMemory())
        return m_extension;
    m_extension = makeExtension(m_adapter->createExtendAdapter(), getExtendMemorySize(), m_limit);
    return m_extension;
}

MemoryPool* MemoryPool::extendFor(uint64_t needed)
{
    const uint64_t extensionSize = getExtendMemorySize();
    // A pool spanning 4092 asked for 10000 still extends, since the 8184-byte extension is larger
    // and can extend further. Once a pool spans 65536 or more, extensions no longer grow, so a
    // request of 100000 is refused. An existing extension skips this test.
    if (!m_extension && needed > extensionSize && extensionSize <= m_limit - m_base)
        return nullptr;
    return extend();
}

void MemoryPool::dropExtension()
{
    // Deleting an extension also deletes those chained behind it. The pointer must be cleared so
    // that extend can create a new one and the destructor does not delete it twice.
    delete m_extension;
    m_extension = nullptr;
}

} // namespace EvtSrv_vst_kelta_keltb

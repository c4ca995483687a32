/*
 * Holds the size bookkeeping common to the memory kinds: the base allocMemory only records the
 * role and the rounded size and returns m_memory as it stands.
 */
#include "servers/evtsrv/MemoryAdapter.h"

namespace EvtSrv_vst_kelta_keltb {

namespace {

constexpr unsigned long pageSize = 4096;
constexpr unsigned long reservedBytes = 4;

} // namespace

MemoryAdapter::MemoryAdapter() : m_master(true), m_size(0), m_memory(nullptr) {}

MemoryAdapter::~MemoryAdapter() = default;

unsigned int MemoryAdapter::getKind() const
{
    return Kind_None;
}

unsigned long MemoryAdapter::roundedSize(unsigned long size)
{
    // The guard keeps the sum below from wrapping; 4092 gives 4096, 4093 gives 8192.
    if (size > ~0ul - reservedBytes - pageSize)
        return 0;
    return (size + reservedBytes + pageSize - 1) / pageSize * pageSize;
}

void* MemoryAdapter::allocMemory(unsigned long size, bool master)
{
    m_master = master;
    m_size = roundedSize(size);
    return m_memory;
}

} // namespace EvtSrv_vst_kelta_keltb

/*
 * Supplies zero-filled heap memory, one block at a time, which is released on the next allocation,
 * on request or on destruction.
 */
#include "servers/evtsrv/MemoryAdapter.h"

#include <cstdlib>

namespace EvtSrv_vst_kelta_keltb {

HeapMemoryAdapter::~HeapMemoryAdapter()
{
    freeMemory();
}

unsigned int HeapMemoryAdapter::getKind() const
{
    return Kind_Heap;
}

MemoryAdapter* HeapMemoryAdapter::createExtendAdapter()
{
    return new HeapMemoryAdapter();
}

void* HeapMemoryAdapter::allocMemory(unsigned long size, bool)
{
    freeMemory();
    MemoryAdapter::allocMemory(size, true);
    // Read after the base call, which is given the size; a zero m_size yields null.
    m_memory = m_size ? std::calloc(1, m_size) : nullptr;
    return m_memory;
}

void HeapMemoryAdapter::freeMemory()
{
    std::free(m_memory);
    m_memory = nullptr;
}

} // namespace EvtSrv_vst_kelta_keltb

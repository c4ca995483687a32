/*
 * Maps an existing file as shared memory. allocMemory drops any earlier mapping, opens the file
 * and maps it only if it is large enough; freeMemory, also run by the destructor, undoes both
 * steps.
 */
#include "servers/evtsrv/MemoryAdapter.h"

#include "foundation/wstd/WDebug.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using WSTD_vst_kelta_keltb::WDebug;

namespace EvtSrv_vst_kelta_keltb {

MappedMemoryAdapter::MappedMemoryAdapter(const std::string& fileName) : m_fileName(fileName), m_fd(-1) {}

MappedMemoryAdapter::~MappedMemoryAdapter()
{
    freeMemory();
}

unsigned int MappedMemoryAdapter::getKind() const
{
    return Kind_Mapped;
}

MemoryAdapter* MappedMemoryAdapter::createExtendAdapter()
{
    return new MappedMemoryAdapter(std::string());
}

void* MappedMemoryAdapter::allocMemory(unsigned long size, bool master)
{
    // Has to come before the base call, because munmap needs the size of the old mapping, not the
    // new one.
    freeMemory();
    MemoryAdapter::allocMemory(size, master);
    m_fd = open(m_fileName.c_str(), O_RDWR | O_CLOEXEC);
    if (m_fd < 0) {
        WDebug::dumpError("MappedMemoryAdapter:: failed : open [ err = %s file = %s ].\n",
                          std::strerror(errno), m_fileName.c_str());
        return nullptr;
    }
    // A mapping beyond the end of the file would fault on first touch.
    struct stat info {};
    const bool largeEnough = fstat(m_fd, &info) == 0 && static_cast<uint64_t>(info.st_size) >= m_size;
    // MAP_SHARED makes writes visible to other processes that map the same file; a size of zero is
    // treated as a failure.
    void* memory = largeEnough && m_size ? mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0)
                                         : MAP_FAILED;
    if (memory == MAP_FAILED) {
        WDebug::dumpError("MappedMemoryAdapter:: failed : mmap [ err = %s file = %s fd = %d size = %d ].\n",
                          largeEnough ? std::strerror(errno) : "file smaller than the mapping",
                          m_fileName.c_str(), m_fd, static_cast<int>(m_size));
        // The descriptor stays open after this failure until the next freeMemory closes it.
        return nullptr;
    }
    m_memory = memory;
    return m_memory;
}

void MappedMemoryAdapter::freeMemory()
{
    // After a failed allocation m_memory is null, so only the descriptor is released.
    if (m_memory)
        munmap(m_memory, m_size);
    m_memory = nullptr;
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}

} // namespace EvtSrv_vst_kelta_keltb

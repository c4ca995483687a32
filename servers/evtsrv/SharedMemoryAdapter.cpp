/*
 * Provides event memory as a System V shared segment, which the master creates and the other side
 * opens by key. The first word of a new segment holds its own key; on extending, the master writes
 * the next segment's key there, and the other side reads it to open the same one. The master
 * therefore has to extend first. Both sides detach, but the segment is removed by the adapter that
 * created it.
 */
#include "servers/evtsrv/MemoryAdapter.h"

#include "foundation/wstd/WDebug.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using WSTD_vst_kelta_keltb::WDebug;

namespace EvtSrv_vst_kelta_keltb {

namespace {

constexpr int ownerReadWrite = 0600;
constexpr unsigned int keyAttempts = 100;

bool segmentExists(unsigned int key)
{
    // Size 0 and no flags ask about the key without creating anything. A failure other than
    // ENOENT, such as a lack of permission, still means the key is taken.
    return shmget(static_cast<key_t>(key), 0, 0) >= 0 || errno != ENOENT;
}

} // namespace

std::atomic<unsigned int> SharedMemoryAdapter::counter{0};

SharedMemoryAdapter::SharedMemoryAdapter(unsigned int key) : m_key(key), m_segment(-1), m_created(false) {}

SharedMemoryAdapter::~SharedMemoryAdapter()
{
    freeMemory();
}

unsigned int SharedMemoryAdapter::getKind() const
{
    return Kind_Shared;
}

// With process id 1234 and the counter at 7 the first candidate is 123407, then 123408 if that is
// taken. From 100 on, the counter runs into the range of the next process id, so the existence
// test matters even for keys of this process.
unsigned int SharedMemoryAdapter::getUnusedKey()
{
    // Keys of this process are its id times 100 plus a counter; a key that
    // is taken (by anyone) is skipped, never removed. Each call takes its own
    // counter value, so callers on several threads never share a key.
    const unsigned int base = static_cast<unsigned int>(getpid()) * 100;
    unsigned int key = base + counter.fetch_add(1);
    for (unsigned int attempt = 0; attempt < keyAttempts && segmentExists(key); ++attempt)
        key = base + counter.fetch_add(1);
    return key;
}

MemoryAdapter* SharedMemoryAdapter::createExtendAdapter()
{
    if (!m_memory)
        return new SharedMemoryAdapter(0);
    if (!m_master) {
        // Until the master extends, the word holds this segment's own key.
        unsigned int key;
        std::memcpy(&key, m_memory, sizeof(key));
        // An adapter with IPC_PRIVATE gets null from allocMemory(), so extending before the master
        // does yields no memory.
        return new SharedMemoryAdapter(key == m_key ? IPC_PRIVATE : key);
    }
    const unsigned int key = getUnusedKey();
    std::memcpy(m_memory, &key, sizeof(key));
    return new SharedMemoryAdapter(key);
}

void* SharedMemoryAdapter::allocMemory(unsigned long size, bool master)
{
    freeMemory();
    MemoryAdapter::allocMemory(size, master);
    if (m_size == 0 || m_key == IPC_PRIVATE)
        return nullptr;
    // IPC_EXCL makes the master fail on a key that someone took after getUnusedKey() looked,
    // instead of sharing a foreign segment.
    const int flags = master ? ownerReadWrite | IPC_CREAT | IPC_EXCL : ownerReadWrite;
    m_segment = shmget(static_cast<key_t>(m_key), m_size, flags);
    if (m_segment < 0)
        return nullptr;
    // Set before attaching, so that freeMemory() removes the new segment even when shmat() fails.
    m_created = master;
    void* memory = shmat(m_segment, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1))
        return nullptr;
    m_memory = memory;
    if (master)
        std::memcpy(m_memory, &m_key, sizeof(m_key));
    ++counter;
    return m_memory;
}

void SharedMemoryAdapter::freeMemory()
{
    if (m_memory && shmdt(m_memory) != 0)
        WDebug::dumpError("SharedMemoryAdapter:: failed : detach shared memory.\n");
    m_memory = nullptr;
    if (m_created && shmctl(m_segment, IPC_RMID, nullptr) != 0)
        WDebug::dumpError("SharedMemoryAdapter:: failed : delete shared memory [ id = %d ].\n", m_segment);
    m_created = false;
    m_segment = -1;
}

} // namespace EvtSrv_vst_kelta_keltb

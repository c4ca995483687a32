/*
 * Keeps one position over a malloc'ed buffer that several holders can share through a separately
 * allocated count. Writes go through reserve, which grows the buffer and raises the used size;
 * reads go through reserveForRead, which is bounded by that used size. Both move the same offset,
 * so a holder must be rewound between writing and reading back. Growth can move the buffer, so
 * positions are handed out as offsets and turned into pointers only afterwards.
 */
#include "servers/evtsrv/MemoryHolder.h"

#include "foundation/wstd/WDebug.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>

using WSTD_vst_kelta_keltb::WDebug;

namespace EvtSrv_vst_kelta_keltb {

namespace {

constexpr unsigned int maxSize = std::numeric_limits<unsigned int>::max();

// Without the check a size near the maximum would wrap to a tiny slot; 5 becomes 8.
unsigned int roundUpToSlot(unsigned int n)
{
    if (n > maxSize - 3)
        throw std::bad_alloc();
    return (n + 3) & ~3u;
}

void* allocateOrThrow(std::size_t size)
{
    void* memory = std::malloc(size);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

} // namespace

// The growth step starts non-zero because reserveCapacity divides by it.
MemoryHolder::MemoryHolder()
    : m_buffer(nullptr), m_currentOffset(Header_Size), m_usedSize(Header_Size), m_capacity(0),
      m_growthStep(Header_Size), m_count(nullptr)
{
}

MemoryHolder::MemoryHolder(unsigned int size) : MemoryHolder()
{
    init(ByteOrder_Little, size);
}

MemoryHolder::MemoryHolder(unsigned char order, unsigned int size) : MemoryHolder()
{
    init(order, size);
}

MemoryHolder::~MemoryHolder()
{
    release();
}

void MemoryHolder::init(unsigned char order, unsigned int size)
{
    if (size > maxSize - Header_Size)
        throw std::bad_alloc();
    m_capacity = size + Header_Size;
    m_growthStep = m_capacity;
    allocProperties();
    m_buffer[0] = order;
}

void MemoryHolder::release()
{
    if (m_count && --*m_count == 0) {
        std::free(m_buffer);
        std::free(m_count);
    }
    m_buffer = nullptr;
    m_count = nullptr;
}

// The old reference goes first, and the members are set only once both blocks exist, so a failed
// allocation leaves the holder without a buffer, not half built.
uint32_t* MemoryHolder::allocProperties()
{
    release();
    auto* buffer = static_cast<unsigned char*>(allocateOrThrow(m_capacity ? m_capacity : 1));
    auto* count = static_cast<uint32_t*>(std::malloc(sizeof(uint32_t)));
    if (!count) {
        std::free(buffer);
        throw std::bad_alloc();
    }
    *count = 1;
    // Header bytes a carrier does not fill travel as zeros, not as old heap contents.
    std::memset(buffer, 0, std::min(m_capacity, Header_Size));
    m_buffer = buffer;
    m_count = count;
    return m_count;
}

MemoryHolder* MemoryHolder::duplicate() const
{
    auto* copy = new MemoryHolder();
    // Sized to the used bytes, so a write past them grows the copy in steps of that size.
    copy->m_capacity = m_usedSize;
    copy->m_growthStep = m_usedSize;
    copy->m_usedSize = m_usedSize;
    copy->allocProperties();
    std::memcpy(copy->m_buffer, m_buffer, m_usedSize);
    return copy;
}

void MemoryHolder::clear()
{
    // A sole owner keeps its grown buffer and whole header; a sharer moves to a new buffer of one
    // growth step and carries over just the order byte.
    if (m_count && *m_count >= 2) {
        const unsigned char order = m_buffer[0];
        m_capacity = m_growthStep;
        allocProperties();
        m_buffer[0] = order;
    }
    m_currentOffset = Header_Size;
    m_usedSize = Header_Size;
}

void MemoryHolder::share(const MemoryHolder& source)
{
    // An equal count pointer means the buffer is already shared, so the count must not change;
    // only sizes and position are set.
    if (&source != this && source.m_count != m_count) {
        release();
        m_buffer = source.m_buffer;
        m_count = source.m_count;
        if (m_count)
            ++*m_count;
    }
    m_currentOffset = Header_Size;
    m_usedSize = source.m_usedSize;
    m_capacity = source.m_capacity;
    m_growthStep = source.m_growthStep;
}

void MemoryHolder::reserveCapacity(unsigned int end)
{
    if (end <= m_capacity)
        return;
    // Growth is in whole steps: with capacity and step 1024, an end of 1500 misses 476 bytes,
    // takes one step and gives 2048.
    const unsigned int missing = end - m_capacity;
    const unsigned int steps = missing / m_growthStep + (missing % m_growthStep ? 1 : 0);
    if (steps > (maxSize - m_capacity) / m_growthStep)
        throw std::bad_alloc();
    const unsigned int capacity = m_capacity + steps * m_growthStep;
    // On failure realloc keeps the old block, so buffer and capacity change only after the check.
    void* grown = std::realloc(m_buffer, capacity);
    if (!grown)
        throw std::bad_alloc();
    m_buffer = static_cast<unsigned char*>(grown);
    m_capacity = capacity;
}

unsigned int MemoryHolder::reserve(unsigned int n)
{
    if (n > maxSize - m_currentOffset)
        throw std::bad_alloc();
    const unsigned int end = m_currentOffset + n;
    reserveCapacity(end);
    const unsigned int at = m_currentOffset;
    m_currentOffset = end;
    // Overwriting earlier bytes after a seek leaves the used size alone; only passing the end
    // raises it.
    if (m_usedSize < end)
        m_usedSize = end;
    return at;
}

unsigned int MemoryHolder::getCurrentOffset(unsigned int n)
{
    // The slot reads zero wherever the writer leaves it: padding, unused
    // bytes of a short value, a block the writer fills only in part.
    const unsigned int size = roundUpToSlot(n);
    const unsigned int at = reserve(size);
    std::memset(m_buffer + at, 0, size);
    return at;
}

unsigned int MemoryHolder::currentOffset(unsigned int n)
{
    return reserve(n);
}

unsigned int MemoryHolder::reserveForRead(unsigned int n, unsigned int requested)
{
    // Comparing with the remainder avoids a sum that could wrap. The requested size serves the
    // message only, as n may be rounded up.
    if (n > getRemainingSize()) {
        WDebug::dumpError("MemoryHolder::read:: %u bytes at offset %u pass the used size %u.\n", requested,
                          m_currentOffset, m_usedSize);
        return Offset_Invalid;
    }
    const unsigned int at = m_currentOffset;
    m_currentOffset += n;
    return at;
}

unsigned int MemoryHolder::getReadOffset(unsigned int n)
{
    // A size too large to round becomes maxSize, which fails the range check instead of wrapping
    // to a small one.
    return reserveForRead(n > maxSize - 3 ? maxSize : (n + 3) & ~3u, n);
}

unsigned int MemoryHolder::readOffset(unsigned int n)
{
    return reserveForRead(n, n);
}

unsigned int MemoryHolder::setCurrentOffset(unsigned int off)
{
    // Unlike seek, this also cuts the used size, discarding what lay behind the offset. Out of
    // range nothing changes, and the caller sees the old offset returned.
    if (off >= Header_Size && off <= m_usedSize) {
        m_currentOffset = off;
        m_usedSize = off;
    }
    return m_currentOffset;
}

unsigned int MemoryHolder::seek(long off, int whence)
{
    long base;
    switch (whence) {
    case 0:
        base = 0;
        break;
    case 1:
        base = m_currentOffset;
        break;
    case 2:
        base = m_usedSize;
        break;
    default:
        return Offset_Invalid;
    }
    // The limits are shifted by base so that base + off is computed only once it is known to fit.
    // With 100 bytes used, whence 2 accepts -68 (offset 32) and refuses -69.
    if (off < static_cast<long>(Header_Size) - base || off > static_cast<long>(m_usedSize) - base)
        return Offset_Invalid;
    m_currentOffset = static_cast<unsigned int>(base + off);
    return 0;
}

void MemoryHolder::writeString(std::string_view text, bool countNul)
{
    // Leaves room for the NUL and the rounding: "abcd" counts 5 and takes an 8-byte slot after the
    // count.
    if (text.size() > maxSize - 8)
        throw std::bad_alloc();
    const auto length = static_cast<uint32_t>(text.size());
    const uint32_t count = countNul ? length + 1 : length;
    write(count);
    const unsigned int offset = getCurrentOffset(count);
    // The pointer is formed after the reservation, which may have moved the buffer.
    unsigned char* at = m_buffer + offset;
    std::memcpy(at, text.data(), length);
    if (countNul)
        at[length] = '\0';
}

void MemoryHolder::writeBytes(const void* data, unsigned int n)
{
    const unsigned int at = currentOffset(n);
    if (n)
        std::memcpy(m_buffer + at, data, n);
}

bool MemoryHolder::readBytes(void* data, unsigned int n)
{
    const unsigned int at = readOffset(n);
    if (at == Offset_Invalid)
        return false;
    if (n)
        std::memcpy(data, m_buffer + at, n);
    return true;
}

} // namespace EvtSrv_vst_kelta_keltb

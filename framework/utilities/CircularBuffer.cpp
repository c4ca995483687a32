/*
 * Moves bytes through the ring in at most two memcpy pieces per call. write() sizes its work from
 * space() and read() from avail(), both derived from m_count, so the count hands stored bytes and
 * freed room from one side to the other; equal positions alone could mean either a full or an
 * empty ring.
 */
#include "framework/utilities/CircularBuffer.h"

#include "framework/utilities/Atomic.h"

#include <algorithm>
#include <cstring>

namespace NS_Utilities_vst_kelta_keltb {

namespace {

// Adding 0 returns the value as an atomic read; the const_cast is there because the call takes a
// writable pointer.
int load(const int& counter)
{
    return InterlockedExchangeAdd(const_cast<int*>(&counter), 0);
}

// Moves a position on by piece and brings it back to exactly 0 at the end.
void advance(int& position, int piece, int capacity)
{
    InterlockedExchangeAdd(&position, piece);
    if (load(position) == capacity)
        InterlockedExchangeAdd(&position, -capacity);
}

} // namespace

CircularBuffer::CircularBuffer(int capacity)
    : m_storage(new unsigned char[std::max(capacity, 0)]), m_capacity(std::max(capacity, 0))
{
}

CircularBuffer::~CircularBuffer() = default;

int CircularBuffer::avail() const
{
    return load(m_count);
}

int CircularBuffer::space() const
{
    return m_capacity - avail();
}

int CircularBuffer::head() const
{
    return load(m_head);
}

int CircularBuffer::tail() const
{
    return load(m_tail);
}

int CircularBuffer::write(const unsigned char* data, int n)
{
    const int taken = std::clamp(n, 0, space());
    // With capacity 8, head 6 and 5 bytes taken, the first pass puts 2 bytes at offset 6 and wraps
    // head to 0, the second puts 3 at offset 0.
    for (int remaining = taken; remaining > 0;) {
        const int at = head();
        const int piece = std::min(remaining, m_capacity - at);
        std::memcpy(m_storage.get() + at, data, static_cast<size_t>(piece));
        advance(m_head, piece, m_capacity);
        data += piece;
        remaining -= piece;
    }
    InterlockedExchangeAdd(&m_count, taken);
    return taken;
}

int CircularBuffer::read(unsigned char* dst, int n)
{
    const int delivered = std::clamp(n, 0, avail());
    for (int remaining = delivered; remaining > 0;) {
        const int at = tail();
        const int piece = std::min(remaining, m_capacity - at);
        if (dst) {
            std::memcpy(dst, m_storage.get() + at, static_cast<size_t>(piece));
            dst += piece;
        }
        advance(m_tail, piece, m_capacity);
        remaining -= piece;
    }
    InterlockedExchangeAdd(&m_count, -delivered);
    return delivered;
}

unsigned char* CircularBuffer::contiguous(int n)
{
    const int at = tail();
    // With capacity 8, tail 6 and n 3 the answer is null even if 5 bytes are stored, as 2 lie
    // before the end.
    if (avail() >= n && m_capacity - at >= n)
        return m_storage.get() + at;
    return nullptr;
}

} // namespace NS_Utilities_vst_kelta_keltb

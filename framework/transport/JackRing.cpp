/*
 * Copies bytes in and out of libjack's ring in up to two parts, as a block may wrap round its end.
 * Both sides follow one order: acquire, copy, release, then advance the position. `read` is a copy
 * followed by `skip`, which does the release for it.
 */
#include "framework/transport/JackRing.h"

#include <algorithm>
#include <cstring>

namespace Transport_vst_kelta_keltb {

namespace {

// libjack leaves the buffer of a part without bytes null.
void copy(void* to, const void* from, size_t size)
{
    if (size > 0)
        std::memcpy(to, from, size);
}

} // namespace

JackRing::JackRing(size_t bytes) : m_ring(jack_ringbuffer_create(bytes)) {}

JackRing::~JackRing()
{
    if (m_ring)
        jack_ringbuffer_free(m_ring);
}

void JackRing::acquire() const
{
    static_cast<void>(m_handOvers.load(std::memory_order_acquire));
}

void JackRing::release() const
{
    // Both sides add to one counter. A read-modify-write continues the release sequence of earlier
    // ones, so whoever loads the newest count is ordered after them too.
    m_handOvers.fetch_add(1, std::memory_order_release);
}

size_t JackRing::writeSpace() const
{
    return jack_ringbuffer_write_space(m_ring);
}

void JackRing::write(const void* from, size_t size)
{
    acquire();
    jack_ringbuffer_data_t parts[2];
    jack_ringbuffer_get_write_vector(m_ring, parts);
    const auto* bytes = static_cast<const char*>(from);
    // With 10 bytes to write and 6 left before the end, 6 go into the first part and 4 into the
    // second.
    const size_t first = std::min(size, parts[0].len);
    copy(parts[0].buf, bytes, first);
    copy(parts[1].buf, bytes + first, size - first);
    // Must come before the advance, which is what lets the reader see these bytes.
    release();
    jack_ringbuffer_write_advance(m_ring, size);
}

size_t JackRing::readSpace() const
{
    return jack_ringbuffer_read_space(m_ring);
}

void JackRing::copyOut(void* to, size_t size) const
{
    acquire();
    jack_ringbuffer_data_t parts[2];
    jack_ringbuffer_get_read_vector(m_ring, parts);
    auto* bytes = static_cast<char*>(to);
    const size_t first = std::min(size, parts[0].len);
    copy(bytes, parts[0].buf, first);
    copy(bytes + first, parts[1].buf, size - first);
}

void JackRing::peek(void* to, size_t size) const
{
    copyOut(to, size);
}

void JackRing::read(void* to, size_t size)
{
    copyOut(to, size);
    skip(size);
}

void JackRing::skip(size_t size)
{
    release();
    jack_ringbuffer_read_advance(m_ring, size);
}

} // namespace Transport_vst_kelta_keltb

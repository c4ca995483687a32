#pragma once

#include "transport_export.h"

#include <jack/ringbuffer.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Transport_vst_kelta_keltb {

// libjack's lock-free ring buffer between one writing and one reading
// thread (one of them JACK's process thread), with its hand-overs where the
// thread checker (ThreadSanitizer) sees them. libjack orders the bytes and
// its read and write positions with barriers of its own, which the checker
// does not see: here each side copies the bytes itself, counts an atomic up
// with release order before it moves its position on, and reads the count
// with acquire order before it copies, so that the writer's bytes come
// before the reader's copy and the reader's copy before the writer's reuse
// of that space. Nothing waits, locks or allocates but the constructor.
//
// Contract: the writer calls writeSpace() and write(), the reader
// readSpace(), peek(), read() and skip(); each call moves at most what the
// space asked just before said is there.
class TRANSPORT_EXPORT JackRing {
public:
    explicit JackRing(size_t bytes);
    ~JackRing();
    JackRing(const JackRing&) = delete;
    JackRing& operator=(const JackRing&) = delete;

    // False when libjack could not make the buffer.
    bool made() const { return m_ring != nullptr; }

    size_t writeSpace() const;
    void write(const void* from, size_t size);

    size_t readSpace() const;
    // Copies the next `size` bytes without taking them.
    void peek(void* to, size_t size) const;
    void read(void* to, size_t size);
    void skip(size_t size);

private:
    void acquire() const;
    void release() const;
    // Copies `size` bytes at the reading position into `to`.
    void copyOut(void* to, size_t size) const;

    jack_ringbuffer_t* m_ring;
    mutable std::atomic<std::uint64_t> m_handOvers{0};
};

} // namespace Transport_vst_kelta_keltb

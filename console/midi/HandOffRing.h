#pragma once

#include "console_export.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace J7REditorMidi_vst_kelta_keltb {

// Hands received messages from the threads that push them to the one
// thread that reads them, without a lock between the two sides: a ring of
// bytes, allocated once, in which each message lies contiguous behind its
// length. Pushing and reading never allocate and never wait; a message that
// does not fit (more than the byte capacity in use, or the message
// capacity reached) is refused, and the ring stays as it was.
//
// Threads: one pusher at a time (pushers serialise among themselves) and
// one reader. The reader sees a message complete once push() returned, and
// reads the oldest ones where they lie (read()); their bytes stay until it
// releases them (release()), so it may hand a whole batch on in place.
// empty() may be asked on any thread.
//
// A message of up to half the byte capacity always fits in an empty ring;
// a larger one only where the last message ended far enough from the end.
class CONSOLE_EXPORT HandOffRing {
public:
    HandOffRing(std::size_t byteCapacity, std::size_t messageCapacity);
    ~HandOffRing();
    HandOffRing(const HandOffRing&) = delete;
    HandOffRing& operator=(const HandOffRing&) = delete;

    // Pusher: appends a copy of a non-empty message; false when it does not fit.
    bool push(std::span<const unsigned char> message);

    // Reader: the oldest messages pushed and not released, up to max of
    // them, into out; returns how many.
    std::size_t read(std::span<const unsigned char>* out, std::size_t max) const;
    // Reader: frees the oldest count messages (count at most what read() gave).
    void release(std::size_t count);

    bool empty() const
    {
        return m_pushed.load(std::memory_order_seq_cst) == m_released.load(std::memory_order_acquire);
    }

private:
    // Each message: its length as a 32-bit word, then its bytes, padded to
    // a word. kWrap in place of a length: the next message is at the front.
    static constexpr std::uint32_t kWrap = 0xFFFFFFFFu;
    static constexpr std::size_t kWord = sizeof(std::uint32_t);
    static std::size_t recordSize(std::size_t length) { return kWord + (length + kWord - 1) / kWord * kWord; }
    // The record at a byte count, past any wrap mark.
    std::size_t recordAt(std::uint64_t& byteCount) const;

    const std::size_t m_byteCapacity;
    const std::size_t m_messageCapacity;
    std::unique_ptr<std::uint32_t[]> m_words;
    // Messages and bytes pushed, and released, since construction: the
    // pushers own the first two, the reader the last two.
    std::atomic<std::uint64_t> m_pushed{0};
    std::uint64_t m_bytesPushed = 0;
    std::atomic<std::uint64_t> m_released{0};
    std::atomic<std::uint64_t> m_bytesReleased{0};
};

} // namespace J7REditorMidi_vst_kelta_keltb

#pragma once

#include "console_export.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace J7REditorMidi_vst_kelta_keltb {

// A first-in-first-out queue of received messages in storage allocated once,
// at construction: each message's bytes lie contiguous in a ring of bytes,
// its place, length and two marks in a ring of entries: whether a newer
// message may thin it out, and whether a newer one may replace it. The
// owner sets and reads the marks; the queue gives them no meaning. Messages are
// read where they lie; pushing, erasing and taking never allocate. A
// message that does not fit is refused, and the queue stays as it was.
//
// Not synchronised: its owner guards every call. takeFirst() removes the
// oldest message from the queue but keeps its bytes, and those of every
// message taken after it, from being reused until releaseTaken(), so the
// owner may take several and read them without holding its lock while new
// messages are pushed.
class CONSOLE_EXPORT ReceiveQueue {
public:
    ReceiveQueue(std::size_t byteCapacity, std::size_t messageCapacity);
    ~ReceiveQueue();
    ReceiveQueue(const ReceiveQueue&) = delete;
    ReceiveQueue& operator=(const ReceiveQueue&) = delete;

    // Appends a copy of a non-empty message; false when it does not fit.
    bool push(std::span<const unsigned char> message, bool thinOutOk, bool replaceable = false);

    bool empty() const { return m_count == 0; }
    std::size_t size() const { return m_count; }
    // Message i, counted from the oldest (i < size()), and its marks.
    std::span<const unsigned char> at(std::size_t i) const;
    bool thinOutOk(std::size_t i) const { return entry(i).thinOutOk; }
    bool replaceable(std::size_t i) const { return entry(i).replaceable; }
    // Removes message i; the others keep their order.
    void erase(std::size_t i);

    // Removes the oldest message (the queue must not be empty) and returns
    // its bytes, which stay valid until releaseTaken().
    std::span<const unsigned char> takeFirst();
    void releaseTaken() { m_taken = false; }

private:
    struct Entry {
        std::uint32_t offset;
        std::uint32_t length;
        bool thinOutOk;
        bool replaceable;
    };

    Entry& entry(std::size_t i) { return m_entries[(m_first + i) % m_entryCapacity]; }
    const Entry& entry(std::size_t i) const { return m_entries[(m_first + i) % m_entryCapacity]; }
    // Where a message of length bytes goes, or false when it does not fit.
    bool place(std::size_t length, std::size_t& offset);

    const std::size_t m_byteCapacity;
    const std::size_t m_entryCapacity;
    std::unique_ptr<unsigned char[]> m_bytes;
    std::unique_ptr<Entry[]> m_entries;
    std::size_t m_first = 0;
    std::size_t m_count = 0;
    // The next free byte. The bytes in use run from the oldest message kept
    // (the first taken one, else the first queued) to here, around the ring's end.
    std::size_t m_write = 0;
    bool m_taken = false;
    std::size_t m_takenOffset = 0;
};

} // namespace J7REditorMidi_vst_kelta_keltb

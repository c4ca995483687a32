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
// read where they lie; pushing, removing and taking never allocate. A
// message that does not fit is refused, and the queue stays as it was.
//
// Every message pushed gets a ticket, the count of messages pushed before
// it, by which the owner finds it again while it is queued. Removing one
// takes constant time: its entry is marked and skipped when the oldest
// messages are taken, and it keeps its place in both rings until then.
//
// Not synchronised: its owner guards every call. takeFirst() removes the
// oldest message from the queue but keeps its bytes, and those of every
// message taken after it, from being reused until releaseTaken(), so the
// owner may take several and read them without holding its lock while new
// messages are pushed.
class CONSOLE_EXPORT ReceiveQueue {
public:
    using Ticket = std::uint64_t;

    ReceiveQueue(std::size_t byteCapacity, std::size_t messageCapacity);
    ~ReceiveQueue();
    ReceiveQueue(const ReceiveQueue&) = delete;
    ReceiveQueue& operator=(const ReceiveQueue&) = delete;

    // Appends a copy of a non-empty message, whose ticket is then end() - 1;
    // false when it does not fit.
    bool push(std::span<const unsigned char> message, bool thinOutOk, bool replaceable = false);

    bool empty() const { return m_count == 0; }
    // The messages queued.
    std::size_t size() const { return m_count; }
    // The ticket of the next message pushed.
    Ticket end() const { return m_end; }
    // The oldest queued message (the queue must not be empty).
    Ticket front() const { return m_front; }
    // Whether the message is queued: pushed, neither taken nor removed.
    bool queued(Ticket ticket) const;
    // A queued message's bytes and marks.
    std::span<const unsigned char> at(Ticket ticket) const;
    bool thinOutOk(Ticket ticket) const { return entry(ticket).thinOutOk; }
    bool replaceable(Ticket ticket) const { return entry(ticket).replaceable; }
    // Removes a queued message; the others keep their order.
    void remove(Ticket ticket);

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
        bool removed;
    };

    // The entry of a ticket from the oldest entry kept on.
    Entry& entry(Ticket ticket) { return m_entries[slot(ticket)]; }
    const Entry& entry(Ticket ticket) const { return m_entries[slot(ticket)]; }
    std::size_t slot(Ticket ticket) const { return (m_firstSlot + (ticket - m_front)) % m_entryCapacity; }
    // Entries kept: the queued messages and the removed ones among them.
    std::size_t kept() const { return static_cast<std::size_t>(m_end - m_front); }
    // Drops the oldest entry and every removed one after it.
    void dropFront();
    // Where a message of length bytes goes, or false when it does not fit.
    bool place(std::size_t length, std::size_t& offset);

    const std::size_t m_byteCapacity;
    const std::size_t m_entryCapacity;
    std::unique_ptr<unsigned char[]> m_bytes;
    std::unique_ptr<Entry[]> m_entries;
    // The oldest entry kept (always a queued message while any is kept), its
    // slot, and the next ticket.
    Ticket m_front = 0;
    std::size_t m_firstSlot = 0;
    Ticket m_end = 0;
    std::size_t m_count = 0;
    // The next free byte. The bytes in use run from the oldest message kept
    // (the first taken one, else the oldest entry) to here, around the ring's end.
    std::size_t m_write = 0;
    bool m_taken = false;
    std::size_t m_takenOffset = 0;
};

} // namespace J7REditorMidi_vst_kelta_keltb

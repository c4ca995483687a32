#pragma once

#include "console_export.h"

#include <atomic>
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
// Threads: one producer and one consumer at a time, without a lock between
// them. push() is the producer's (an owner with several producing threads
// serialises them); every other call is the consumer's, except empty(),
// which any thread may ask. A push publishes its message with the ticket
// count (release), after its bytes and entry are written; the consumer
// publishes how far it has taken, removed and released (release), after it
// has last read what it gives back. Each side keeps its own fields, and the
// producer reads the consumer's only when its own copy says the message
// does not fit or the message enters another page of the byte ring, so
// that a queue that keeps up moves few cache lines between the two threads.
//
// takeFirst() removes the oldest message from the queue but keeps its
// bytes, and those of every message taken after it, from being reused until
// releaseTaken(), so the consumer may take several and read them while new
// messages are pushed.
class CONSOLE_EXPORT ReceiveQueue {
public:
    using Ticket = std::uint64_t;

    ReceiveQueue(std::size_t byteCapacity, std::size_t messageCapacity);
    ~ReceiveQueue();
    ReceiveQueue(const ReceiveQueue&) = delete;
    ReceiveQueue& operator=(const ReceiveQueue&) = delete;

    // Producer: appends a copy of a non-empty message, whose ticket is then
    // end() - 1; false when it does not fit.
    bool push(std::span<const unsigned char> message, bool thinOutOk, bool replaceable = false);

    // Any thread: whether no message is queued.
    bool empty() const { return front() == end(); }

    // The rest is the consumer's (and the producer's, where a caller makes
    // the two one thread). The messages queued.
    std::size_t size() const { return static_cast<std::size_t>(end() - front()) - m_removedKept; }
    // The ticket of the next message pushed: every ticket below it is
    // pushed and may be read.
    Ticket end() const { return m_end.load(std::memory_order_acquire); }
    // The oldest queued message (end() when none is).
    Ticket front() const { return m_front.load(std::memory_order_acquire); }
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
    void releaseTaken();

private:
    // A message's place: its first byte's position in the count of bytes
    // the ring has passed, as the lap and the offset within it.
    struct Entry {
        std::uint32_t lap;
        std::uint32_t offset;
        std::uint32_t length;
        bool thinOutOk;
        bool replaceable;
        bool removed;
    };

    // The ring of entries has a power of two of them, at least the
    // capacity, so that a ticket's entry is found with a mask: the
    // consumer looks several up for every message.
    Entry& entry(Ticket ticket) { return m_entries[ticket & m_entryMask]; }
    const Entry& entry(Ticket ticket) const { return m_entries[ticket & m_entryMask]; }
    std::uint64_t position(const Entry& e) const { return std::uint64_t(e.lap) * m_byteCapacity + e.offset; }

    static constexpr std::size_t kPageBytes = 4096;

    // Producer: where a message of length bytes goes, or false when it does not fit.
    bool place(std::size_t length, std::uint64_t& at);
    bool fits(std::size_t length, std::uint64_t released, std::uint64_t& at);

    // Consumer: drops the oldest entry and every removed one after it, and
    // publishes what is given back.
    void dropFront();
    void publishReleased();

    const std::size_t m_byteCapacity;
    const std::size_t m_entryCapacity;
    const std::size_t m_entryMask;
    std::unique_ptr<unsigned char[]> m_bytes;
    std::unique_ptr<Entry[]> m_entries;

    // Published by the producer: the next ticket. Alone on its cache line,
    // which the consumer reads at every look.
    alignas(64) std::atomic<Ticket> m_end{0};
    // The producer's own, on a line of their own, so that a push reads
    // none of them from the line the consumer last read. The next ticket;
    // the next free byte's position; the consumer's front and released
    // position as last read. A push that finds nothing in use starts again
    // at the front of the ring, so that a queue that keeps up only ever
    // touches the first pages of its byte storage: the bytes skipped from
    // m_skippedFrom to m_skippedTo are then free, though the consumer's
    // released position still stands before them.
    alignas(64) Ticket m_pushed = 0;
    std::uint64_t m_write = 0;
    Ticket m_frontSeen = 0;
    std::uint64_t m_releasedSeen = 0;
    std::uint64_t m_skippedFrom = 0;
    std::uint64_t m_skippedTo = 0;

    // Published by the consumer: the oldest entry kept (always a queued
    // message while any is kept), and the position before which no byte is
    // in use.
    alignas(64) std::atomic<Ticket> m_front{0};
    std::atomic<std::uint64_t> m_released{0};
    // The consumer's own: the removed messages among the entries kept, the
    // end of the last message dropped, and the first taken message's
    // position while any is taken.
    std::size_t m_removedKept = 0;
    std::uint64_t m_droppedEnd = 0;
    bool m_taken = false;
    std::uint64_t m_takenAt = 0;
};

} // namespace J7REditorMidi_vst_kelta_keltb

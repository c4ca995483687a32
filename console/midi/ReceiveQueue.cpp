/*
 * Stores messages in a byte ring and finds them again through a ring of entries indexed by ticket.
 * Byte positions count upwards without wrapping back; lap and offset are derived from them, so the
 * bytes in use are a plain difference between m_write and the released position. push() asks
 * place() for a position, copies, writes the entry and then publishes m_end. On the other side
 * remove() and takeFirst() both end in dropFront(), which advances m_front and lets
 * publishReleased() decide how many bytes go back to the producer.
 */
#include "console/midi/ReceiveQueue.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace J7REditorMidi_vst_kelta_keltb {

ReceiveQueue::ReceiveQueue(std::size_t byteCapacity, std::size_t messageCapacity)
    : m_byteCapacity(std::clamp<std::size_t>(byteCapacity, 1, std::numeric_limits<std::uint32_t>::max())),
      m_entryCapacity(std::clamp<std::size_t>(messageCapacity, 1, std::numeric_limits<std::uint32_t>::max())),
      m_entryMask(std::bit_ceil(m_entryCapacity) - 1),
      // Left uninitialised: pages are only touched as messages reach them.
      m_bytes(std::make_unique_for_overwrite<unsigned char[]>(m_byteCapacity)),
      m_entries(std::make_unique_for_overwrite<Entry[]>(m_entryMask + 1))
{
}

ReceiveQueue::~ReceiveQueue() = default;

// --- Producer --------------------------------------------------------------

bool ReceiveQueue::place(std::size_t length, std::uint64_t& at)
{
    if (length == 0 || length > m_byteCapacity)
        return false;
    // The consumer's released position is read again when the message
    // does not fit by the last one read, and whenever the ring's next page
    // would be entered, so that a queue that keeps up starts again at the
    // front of the ring.
    bool const entersPage = m_write % kPageBytes + length > kPageBytes;
    // Example: at m_write 4000 a 96-byte message ends exactly at 4096 and may use the remembered
    // position, while a 100-byte one makes the producer read m_released afresh.
    if (!entersPage && fits(length, m_releasedSeen, at))
        return true;
    m_releasedSeen = m_released.load(std::memory_order_acquire);
    return fits(length, m_releasedSeen, at);
}

bool ReceiveQueue::fits(std::size_t length, std::uint64_t released, std::uint64_t& at)
{
    // After a jump to the front, the consumer's position stays at the old end until it drops
    // something further on. Without this translation the skipped bytes would count as in use and
    // messages that fit would be refused.
    if (released == m_skippedFrom)
        released = m_skippedTo;
    std::uint64_t const offset = m_write % m_byteCapacity;
    std::uint64_t const toLapEnd = m_byteCapacity - offset;
    if (released == m_write) {
        // Nothing in use: the front of the ring.
        at = offset == 0 ? m_write : m_write + toLapEnd;
        if (at != m_write) {
            m_skippedFrom = m_write;
            m_skippedTo = at;
        }
        return true;
    }
    // In use: from released to m_write, at most the whole ring.
    std::uint64_t const free = m_byteCapacity - (m_write - released);
    // Example with capacity 100, m_write 290 and released 230: 10 bytes remain in the lap and 40
    // are free. A 20-byte message goes to 300 and uses 30 with the skipped ones; a 31-byte message
    // would need 41 and is refused.
    if (length <= toLapEnd) {
        at = m_write;
        return length <= free;
    }
    // The rest of this lap is skipped: the message starts the next one.
    at = m_write + toLapEnd;
    return toLapEnd + length <= free;
}

bool ReceiveQueue::push(std::span<const unsigned char> message, bool thinOutOk, bool replaceable)
{
    Ticket const ticket = m_pushed;
    if (ticket - m_frontSeen >= m_entryCapacity) {
        m_frontSeen = m_front.load(std::memory_order_acquire);
        if (ticket - m_frontSeen >= m_entryCapacity)
            return false;
    }
    std::uint64_t at = 0;
    if (!place(message.size(), at))
        return false;
    auto const lap = static_cast<std::uint32_t>(at / m_byteCapacity);
    auto const offset = static_cast<std::uint32_t>(at % m_byteCapacity);
    std::copy(message.begin(), message.end(), m_bytes.get() + offset);
    m_write = at + message.size();
    // The slot may hold an old, dropped message's entry, so all fields are written, removed
    // included, before m_end makes the ticket visible.
    entry(ticket) =
        Entry{lap, offset, static_cast<std::uint32_t>(message.size()), thinOutOk, replaceable, false};
    m_pushed = ticket + 1;
    m_end.store(m_pushed, std::memory_order_release);
    return true;
}

// --- Consumer --------------------------------------------------------------

bool ReceiveQueue::queued(Ticket ticket) const
{
    return ticket >= m_front.load(std::memory_order_relaxed) && ticket < end() && !entry(ticket).removed;
}

std::span<const unsigned char> ReceiveQueue::at(Ticket ticket) const
{
    const Entry& e = entry(ticket);
    return {m_bytes.get() + e.offset, e.length};
}

void ReceiveQueue::remove(Ticket ticket)
{
    // A ticket already taken or removed is ignored, so m_removedKept counts a message once.
    if (!queued(ticket))
        return;
    entry(ticket).removed = true;
    ++m_removedKept;
    if (ticket == m_front.load(std::memory_order_relaxed))
        dropFront();
}

void ReceiveQueue::dropFront()
{
    Ticket front = m_front.load(std::memory_order_relaxed);
    Ticket const last = end();
    // The front entry goes unconditionally, so at least one must be kept. With tickets 5, 6
    // (removed) and 7, dropping 5 moves the front to 7; the front is thus never a removed entry.
    do {
        const Entry& dropped = entry(front);
        if (dropped.removed)
            --m_removedKept;
        m_droppedEnd = position(dropped) + dropped.length;
        ++front;
    } while (front != last && entry(front).removed);
    m_front.store(front, std::memory_order_release);
    publishReleased();
}

void ReceiveQueue::publishReleased()
{
    // With nothing kept or taken, this equals the producer's m_write, which is how fits()
    // recognises an unused ring. Otherwise the first taken message, or else the front one, holds
    // back everything from its position on.
    std::uint64_t released = m_droppedEnd;
    if (m_taken) {
        released = m_takenAt;
    } else {
        Ticket const front = m_front.load(std::memory_order_relaxed);
        if (front != end())
            released = position(entry(front));
    }
    m_released.store(released, std::memory_order_release);
}

std::span<const unsigned char> ReceiveQueue::takeFirst()
{
    // Copied, not referenced: once dropFront() publishes the new front, the producer may overwrite
    // this slot.
    Entry const taken = entry(m_front.load(std::memory_order_relaxed));
    // Only the first take of a batch sets the position, so later takes cannot free the earlier
    // messages' bytes.
    if (!m_taken)
        m_takenAt = position(taken);
    m_taken = true;
    dropFront();
    return {m_bytes.get() + taken.offset, taken.length};
}

void ReceiveQueue::releaseTaken()
{
    if (!m_taken)
        return;
    m_taken = false;
    publishReleased();
}

} // namespace J7REditorMidi_vst_kelta_keltb

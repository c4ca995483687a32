#include "console/midi/ReceiveQueue.h"

#include <algorithm>
#include <limits>

namespace J7REditorMidi_vst_kelta_keltb {

ReceiveQueue::ReceiveQueue(std::size_t byteCapacity, std::size_t messageCapacity)
    : m_byteCapacity(std::min<std::size_t>(byteCapacity, std::numeric_limits<std::uint32_t>::max())),
      m_entryCapacity(std::max<std::size_t>(messageCapacity, 1)),
      // Left uninitialised: pages are only touched as messages reach them.
      m_bytes(std::make_unique_for_overwrite<unsigned char[]>(m_byteCapacity)),
      m_entries(std::make_unique_for_overwrite<Entry[]>(m_entryCapacity))
{
}

ReceiveQueue::~ReceiveQueue() = default;

bool ReceiveQueue::place(std::size_t length, std::size_t& offset)
{
    if (length == 0 || length > m_byteCapacity)
        return false;
    bool const holding = kept() != 0 || m_taken;
    if (!holding) {
        // Empty: start again at the front of both rings, so that a queue
        // that keeps up only ever touches the first pages of its storage.
        m_write = 0;
        m_firstSlot = 0;
    }
    std::size_t const oldest = m_taken ? m_takenOffset : holding ? entry(m_front).offset : m_write;
    if (!holding || m_write > oldest) {
        // In use: [oldest, m_write). Free: from m_write to the end, then before oldest.
        if (m_byteCapacity - m_write >= length) {
            offset = m_write;
            return true;
        }
        if (oldest >= length) {
            offset = 0;
            return true;
        }
        return false;
    }
    // Around the end: in use from oldest to the end and before m_write.
    if (oldest - m_write >= length) {
        offset = m_write;
        return true;
    }
    return false;
}

bool ReceiveQueue::push(std::span<const unsigned char> message, bool thinOutOk, bool replaceable)
{
    std::size_t offset = 0;
    if (kept() == m_entryCapacity || !place(message.size(), offset))
        return false;
    std::copy(message.begin(), message.end(), m_bytes.get() + offset);
    m_write = offset + message.size();
    m_entries[(m_firstSlot + kept()) % m_entryCapacity] =
        Entry{static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(message.size()), thinOutOk,
              replaceable, false};
    ++m_end;
    ++m_count;
    return true;
}

bool ReceiveQueue::queued(Ticket ticket) const
{
    return ticket >= m_front && ticket < m_end && !entry(ticket).removed;
}

std::span<const unsigned char> ReceiveQueue::at(Ticket ticket) const
{
    const Entry& e = entry(ticket);
    return {m_bytes.get() + e.offset, e.length};
}

void ReceiveQueue::remove(Ticket ticket)
{
    if (!queued(ticket))
        return;
    entry(ticket).removed = true;
    --m_count;
    if (ticket == m_front)
        dropFront();
}

void ReceiveQueue::dropFront()
{
    do {
        ++m_front;
        m_firstSlot = (m_firstSlot + 1) % m_entryCapacity;
    } while (m_front != m_end && entry(m_front).removed);
}

std::span<const unsigned char> ReceiveQueue::takeFirst()
{
    Entry const taken = entry(m_front);
    if (!m_taken)
        m_takenOffset = taken.offset;
    m_taken = true;
    --m_count;
    dropFront();
    return {m_bytes.get() + taken.offset, taken.length};
}

} // namespace J7REditorMidi_vst_kelta_keltb

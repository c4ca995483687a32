/*
 * Hands host events from the pushing thread to the thread this object's notifier runs on. Values
 * and MIDI bytes become records of one size in a single ring, so they are drained in the order
 * they were pushed. A push writes its record and then signals an eventfd; the socket notifier on
 * it calls drain, which empties the ring into the two handlers. When space runs short, events are
 * dropped and counted instead of making the pusher wait.
 */
#include "vst/vstserver/HostEventQueue.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cstring>

#include <sys/eventfd.h>
#include <unistd.h>

namespace VstServer_vst_kelta_keltb {

namespace {

enum Kind : std::uint8_t { Value = 1, Midi = 2 };

// Matches a note-on for any of the 16 channels; velocity 0 is excluded because MIDI treats it as a
// note-off.
bool isNoteOn(const unsigned char* data, unsigned int size)
{
    return size >= 3 && (data[0] & 0xF0) == 0x90 && data[2] != 0;
}

} // namespace

HostEventQueue::HostEventQueue(ValueHandler values, MidiHandler midi)
    : m_values(std::move(values)), m_midi(std::move(midi)), m_eventFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    if (m_eventFd >= 0) {
        m_notifier = std::make_unique<QSocketNotifier>(m_eventFd, QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, &HostEventQueue::drain);
    }
}

HostEventQueue::~HostEventQueue()
{
    // The notifier goes first, so it never watches a closed descriptor.
    m_notifier.reset();
    if (m_eventFd >= 0)
        close(m_eventFd);
}

bool HostEventQueue::pushValue(unsigned int paramId, double normalized, std::uint64_t order)
{
    Record record{};
    record.kind = Value;
    std::memcpy(record.payload, &paramId, sizeof paramId);
    // Copied bytewise because the fields are packed without padding; drain must read them back at
    // the same offsets.
    std::memcpy(record.payload + sizeof paramId, &normalized, sizeof normalized);
    std::memcpy(record.payload + sizeof paramId + sizeof normalized, &order, sizeof order);
    return push(record, false);
}

bool HostEventQueue::pushMidi(const unsigned char* data, unsigned int size)
{
    if (data == nullptr || size == 0)
        return true;
    const bool yields = isNoteOn(data, size);
    bool all = true;
    for (unsigned int offset = 0; offset < size; offset += kMidiBytesPerRecord) {
        Record record{};
        record.kind = Midi;
        record.size = std::uint8_t(std::min(kMidiBytesPerRecord, size - offset));
        std::memcpy(record.payload, data + offset, record.size);
        // push stands before the && so that the remaining pieces are still tried after one was
        // dropped. Each piece reaches the handler as a call of its own.
        all = push(record, yields) && all;
    }
    return all;
}

bool HostEventQueue::push(const Record& record, bool yields)
{
    // Note-ons must leave room for the rest: in a ring of 4096 bytes they are refused below 1024
    // free, while note-offs and values go in as long as one record fits.
    const int needed = yields ? std::max(int(sizeof(Record)), m_ring.size() / 4) : int(sizeof(Record));
    if (m_ring.space() < needed) {
        m_dropped.fetch_add(1, std::memory_order_relaxed);
        return false;
    }
    m_ring.write(reinterpret_cast<const unsigned char*>(&record), sizeof(Record));
    wake();
    return true;
}

void HostEventQueue::wake()
{
    // Only the first push after a drain writes to the eventfd; later ones find the flag set and
    // skip the system call.
    if (m_eventFd < 0 || m_wakePending.exchange(true, std::memory_order_acq_rel))
        return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(m_eventFd, &one, sizeof one);
}

void HostEventQueue::drain()
{
    if (m_eventFd >= 0) {
        std::uint64_t count = 0;
        // Resets the eventfd's counter; left unread, it would keep the notifier firing.
        [[maybe_unused]] const ssize_t read = ::read(m_eventFd, &count, sizeof count);
    }
    // Cleared before reading: a record written from here on wakes again.
    m_wakePending.store(false, std::memory_order_release);
    Record record;
    while (m_ring.read(reinterpret_cast<unsigned char*>(&record), sizeof(Record)) == int(sizeof(Record))) {
        if (record.kind == Value && m_values) {
            unsigned int paramId;
            double normalized;
            std::uint64_t order;
            std::memcpy(&paramId, record.payload, sizeof paramId);
            std::memcpy(&normalized, record.payload + sizeof paramId, sizeof normalized);
            std::memcpy(&order, record.payload + sizeof paramId + sizeof normalized, sizeof order);
            m_values(paramId, normalized, order);
        } else if (record.kind == Midi && m_midi) {
            m_midi(record.payload, record.size);
        }
    }
}

} // namespace VstServer_vst_kelta_keltb

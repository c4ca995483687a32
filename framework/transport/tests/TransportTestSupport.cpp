/*
 * Builds MIDI messages for tests and keeps a log of what a reader was given. `read` appends each
 * delivery under the mutex and wakes the waiting threads, which check their count again. The
 * message getters filter a copy of the log, so they do not hold up further deliveries.
 */
#include "TransportTestSupport.h"

namespace TransportTest {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(static_cast<char>(value));
    return result;
}

QByteArray sysEx(int size, char fill)
{
    // The size has to be at least 2, because the first and last bytes are overwritten with the
    // frame: sysEx(5, 0x11) gives F0 11 11 11 F7.
    QByteArray message(size, fill);
    message[0] = char(0xF0);
    message[size - 1] = char(0xF7);
    return message;
}

int RecordingReader::read(int length, const void* data, bool first, bool channel)
{
    std::lock_guard lock(m_mutex);
    m_deliveries.push_back({QByteArray(static_cast<const char*>(data), length), first, channel});
    m_arrived.notify_all();
    return length;
}

std::vector<RecordingReader::Delivery> RecordingReader::deliveries() const
{
    std::lock_guard lock(m_mutex);
    return m_deliveries;
}

std::vector<QByteArray> RecordingReader::channelMessages() const
{
    std::vector<QByteArray> found;
    for (const Delivery& delivery : deliveries())
        if (delivery.channel)
            found.push_back(delivery.bytes);
    return found;
}

std::vector<QByteArray> RecordingReader::sysExMessages() const
{
    std::vector<QByteArray> found;
    for (const Delivery& delivery : deliveries())
        if (!delivery.channel)
            found.push_back(delivery.bytes);
    return found;
}

bool RecordingReader::waitFor(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_arrived.wait_for(lock, timeout, [&] { return m_deliveries.size() >= count; });
}

bool RecordingReader::waitForSysEx(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    // Counts again at each wake-up, since a channel message also notifies but does not bring the
    // count nearer.
    return m_arrived.wait_for(lock, timeout, [&] {
        size_t found = 0;
        for (const Delivery& delivery : m_deliveries)
            found += delivery.channel ? 0 : 1;
        return found >= count;
    });
}

} // namespace TransportTest

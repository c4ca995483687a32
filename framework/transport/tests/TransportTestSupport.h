/*
 * Gives the transport tests their shared tools: builders for MIDI byte strings, a reader that
 * records its input, and a port accessor over maps that a test fills itself. A transport calls
 * `read` on the recording reader, perhaps from its own thread, while the test thread blocks in one
 * of the wait methods and then fetches the messages. One mutex guards the log between them. The
 * log is never cleared, so the counts run from the reader's creation.
 */
#pragma once

#include "framework/transport/TMIDITransport.h"
#include "framework/transport/tests/InputOnlyTransport.h"

#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace TransportTest {

using namespace Transport_vst_kelta_keltb;

inline QByteArray bytes(std::initializer_list<int> values);
// The default fill is below 0x80, so it is a valid data byte and cannot be taken for a status
// byte.
inline QByteArray sysEx(int size, char fill = 0x11);

// What one reader received, in order, with the flags of each delivery.
class RecordingReader : public TMIDIReaderRefConInterface {
public:
    struct Delivery {
        QByteArray bytes;
        bool first;
        // True for a channel message; the getters and waitForSysEx treat everything else as SysEx.
        bool channel;
    };

    // Returns the full length, so the caller sees all bytes as taken.
    int read(int length, const void* data, bool first, bool channel) override;

    std::vector<Delivery> deliveries() const;
    std::vector<QByteArray> channelMessages() const;
    std::vector<QByteArray> sysExMessages() const;
    // Waits for that many deliveries in all; generous time-outs, the machine is busy.
    bool waitFor(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;
    // Counts SysEx deliveries only, and returns false if the time runs out first.
    bool waitForSysEx(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;

private:
    // Mutable because the const getters and waits have to lock it.
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_arrived;
    std::vector<Delivery> m_deliveries;
};

// An accessor over fixed port maps.
class MapAccessor : public IMIDIPortAccessor {
public:
    TMIDIPortMap inputs;
    TMIDIPortMap outputs;

    // Does nothing, so the accessor stays with whoever created it, and a test can keep it on the
    // stack.
    void Release() override {}
    QUuid portIdentity(const QString&, bool) const override { return {}; }
    QString portName(const QUuid&) const override { return {}; }
    int numberOfPlugs(bool output) const override { return int(plugs(output)->size()); }
    // Points into this object: the map must not be used after the accessor is gone, and later
    // changes to it show through.
    const TMIDIPortMap* plugs(bool output) const override { return output ? &outputs : &inputs; }
};

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(static_cast<char>(value));
    return result;
}

inline QByteArray sysEx(int size, char fill)
{
    QByteArray message(size, fill);
    message[0] = char(0xF0);
    message[size - 1] = char(0xF7);
    return message;
}

inline int RecordingReader::read(int length, const void* data, bool first, bool channel)
{
    std::lock_guard lock(m_mutex);
    // QByteArray copies the bytes, so the caller may reuse its buffer after the call.
    m_deliveries.push_back({QByteArray(static_cast<const char*>(data), length), first, channel});
    m_arrived.notify_all();
    return length;
}

inline std::vector<RecordingReader::Delivery> RecordingReader::deliveries() const
{
    std::lock_guard lock(m_mutex);
    return m_deliveries;
}

inline std::vector<QByteArray> RecordingReader::channelMessages() const
{
    std::vector<QByteArray> found;
    for (const Delivery& delivery : deliveries())
        if (delivery.channel)
            found.push_back(delivery.bytes);
    return found;
}

inline std::vector<QByteArray> RecordingReader::sysExMessages() const
{
    std::vector<QByteArray> found;
    // Each delivery becomes one entry; pieces are not joined, whatever their `first` flag says.
    for (const Delivery& delivery : deliveries())
        if (!delivery.channel)
            found.push_back(delivery.bytes);
    return found;
}

inline bool RecordingReader::waitFor(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_arrived.wait_for(lock, timeout, [&] { return m_deliveries.size() >= count; });
}

inline bool RecordingReader::waitForSysEx(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_arrived.wait_for(lock, timeout, [&] {
        size_t found = 0;
        // Reads the log directly because the lock is already held here; calling deliveries() would
        // lock the same non-recursive mutex twice.
        for (const Delivery& delivery : m_deliveries)
            found += delivery.channel ? 0 : 1;
        return found >= count;
    });
}

} // namespace TransportTest

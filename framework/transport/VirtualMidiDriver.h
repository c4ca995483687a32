#pragma once

#include "framework/transport/EndpointListeners.h"
#include "framework/transport/MidiDriver.h"

#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace Transport_vst_kelta_keltb {

// A MIDI service inside the process, for tests and fixtures: ports are made
// and removed at run time (with hot-plug notices), what a device sends is
// delivered on the service's own thread, optionally re-chunked and paced at
// MIDI's 31,250 baud, and what is sent to a destination is recorded packet by
// packet. A cable is a destination and a source of the same names: what goes
// into it comes out of it.
class TRANSPORT_EXPORT VirtualMidiDriver : public MidiDriver {
public:
    using Clock = std::chrono::steady_clock;
    struct Packet {
        QByteArray bytes;
        Clock::time_point at;
    };

    VirtualMidiDriver();
    ~VirtualMidiDriver() override;

    void addSource(const MidiEndpoint& endpoint);
    void addDestination(const MidiEndpoint& endpoint);
    void addCable(const MidiEndpoint& endpoint);
    void remove(const MidiEndpoint& endpoint);
    // A service that stops (not available, no endpoints, a problem) and
    // starts again, as a JACK server that goes and comes back; listeners
    // are told.
    void setRunning(bool running);

    // A device sends these bytes from `source`.
    void emitFrom(const MidiEndpoint& source, const QByteArray& bytes);
    // Delivered in pieces of at most `size` bytes (0: as sent).
    void setChunkSize(int size);
    // Delivered no faster than a MIDI cable carries them (320 us a byte).
    void setPacing(bool paced);
    // Like a service that takes whole messages only, up to `maxBytes` each.
    void setWholeMessagesOnly(int maxBytes);
    // The next `count` sends fail.
    void failSends(int count);
    // A device behind `destination` gets what is sent there, on the sending
    // thread, after it is recorded; an empty handler stops that. Stopping
    // waits for a hand-over in progress, so the device may then go.
    void listen(const MidiEndpoint& destination, MidiPacketHandler handler);

    // For a service that lives as long as a person's session and whose
    // records nobody reads (the played instrument): what is sent from now on
    // is delivered but not recorded, so packets() and waitForBytes() see
    // none of it.
    void keepNoRecords();
    std::vector<Packet> packets(const MidiEndpoint& destination) const;
    // Waits until `bytes` bytes in all were sent to the destination.
    bool waitForBytes(const MidiEndpoint& destination, int bytes, std::chrono::milliseconds timeout) const;
    // Waits until every byte emitted so far has been delivered.
    bool waitIdle(std::chrono::milliseconds timeout) const;

    QString name() const override;
    bool available() const override;
    QString problem() const override;
    QList<MidiEndpoint> endpoints(MidiDirection direction) const override;
    std::unique_ptr<MidiSourceLink> connectSource(const MidiEndpoint& source,
                                                  MidiPacketHandler handler) override;
    std::unique_ptr<MidiDestinationLink> openDestination(const MidiEndpoint& destination) override;
    bool acceptsPieces() const override;
    int addEndpointsListener(EndpointsListener changed) override;
    void removeEndpointsListener(int id) override;

private:
    class SourceLink;
    class DestinationLink;
    struct Emission {
        MidiEndpoint source;
        QByteArray bytes;
    };

    void add(const MidiEndpoint& endpoint, bool source, bool destination);
    MidiSendStatus send(const MidiEndpoint& destination, const unsigned char* data, int length,
                        QString& error);
    void disconnect(int connection);
    // Gives a sent packet to the device listening behind the destination.
    void handOver(const MidiEndpoint& destination, const unsigned char* data, int length);
    void deliverLoop();
    void deliver(const MidiEndpoint& source, const char* data, int length);

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    QList<MidiEndpoint> m_sources;
    QList<MidiEndpoint> m_destinations;
    QList<MidiEndpoint> m_cables;
    std::map<int, std::pair<MidiEndpoint, MidiPacketHandler>> m_connections;
    int m_lastConnection = 0;
    std::map<QString, std::vector<Packet>> m_received; // by destination identifier
    std::map<QString, MidiPacketHandler> m_devices;    // by destination identifier
    std::mutex m_handOverMutex; // held while a sent packet is handed to a device
    std::deque<Emission> m_emissions;
    bool m_delivering = false;
    int m_chunkSize = 0;
    bool m_paced = false;
    int m_wholeMessageLimit = 0; // 0: pieces accepted
    int m_failingSends = 0;
    bool m_recording = true;
    bool m_stop = false;
    bool m_running = true; // guarded by m_mutex
    std::mutex m_deliveryMutex; // held while a packet is handed to a connection
    EndpointListeners m_listeners;
    std::thread m_thread;
};

} // namespace Transport_vst_kelta_keltb

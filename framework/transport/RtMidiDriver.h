#pragma once

#include "framework/transport/EndpointListeners.h"
#include "framework/transport/MidiDriver.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class RtMidiIn;
class RtMidiOut;

namespace Transport_vst_kelta_keltb {

// The ALSA sequencer, through RtMidi (a JACK server is JackMidiDriver's).
// Each connection is a client of its own ("MIDI Client", ports "Input port"
// and "Output port"); the ports of such clients, this process's and other
// editors', are not among the endpoints listed. ALSA takes whole
// system-exclusive messages only. Ports are watched every half second for
// hot-plug; a listener that could not follow a change is told again at the
// next look.
// A sequencer that is not there is said in one line on standard error,
// once in the process, instead of the service libraries' own lines.
class TRANSPORT_EXPORT RtMidiDriver : public MidiDriver {
public:
    RtMidiDriver();
    ~RtMidiDriver() override;

    // "client:port c:p" (ALSA) or "client:port" taken apart.
    static MidiEndpoint endpointFromPortName(const std::string& portName);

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

    // Whether the ALSA sequencer is there; when not, says so once in the
    // process.
    bool serviceThere() const;
    bool makeListers() const;
    // A new client with `portName` connected to the endpoint; null when the
    // endpoint is not there. `prepare` runs before the connection is made.
    template <typename Port>
    std::unique_ptr<Port> openPort(const MidiEndpoint& endpoint, const char* portName, QString* error,
                                   const std::function<void(Port&)>& prepare) const;
    void watch();

    mutable std::mutex m_mutex;
    mutable std::unique_ptr<RtMidiIn> m_sourceLister;
    mutable std::unique_ptr<RtMidiOut> m_destinationLister;
    mutable bool m_listersTried = false; // set once the sequencer was there
    mutable std::atomic<bool> m_toldUnreachable{false}; // the log says it is missing
    mutable QString m_listerError; // what the listers last reported
    EndpointListeners m_listeners;
    std::condition_variable m_stopWatching;
    bool m_stop = false;
    std::thread m_watcher;
};

} // namespace Transport_vst_kelta_keltb

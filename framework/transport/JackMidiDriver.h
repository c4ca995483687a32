#pragma once

#include "framework/transport/EndpointListeners.h"
#include "framework/transport/JackSession.h"
#include "framework/transport/MidiDriver.h"

#include <string>

namespace Transport_vst_kelta_keltb {

// A JACK server as our MIDI service: one JACK client for the service
// (JackSession, "KELTA_KELTB <n>"), whatever number of connections go
// through it, each a port of that client named for the port it talks to
// ("from <device> <port>", "to <device> <port>"). Its endpoints are the MIDI
// ports of the other clients: neither this client's nor those of other
// editors (ours, and "MIDI Client"/"MIDI Client-NN" of editors before).
// Input goes through JackSourceLink, output through JackDestinationLink.
//
// Nothing here waits for the server on the caller's thread but for what a
// connection asks of it: the client is opened (and opened again after a
// refusal, or when the server went and came back) by the session's
// keeper. While it is offline the service has no endpoints and is not
// available; asking for either makes the session try again at once. The
// keeper also looks at the ports every half second and whenever a port came
// or went, and tells the listeners when they changed (the client's coming
// and going included, and a port that came and went between two looks); a
// listener that could not follow a change is told again at the next look.
class TRANSPORT_EXPORT JackMidiDriver : public MidiDriver {
public:
    // `server` empty: the server libjack would take.
    explicit JackMidiDriver(std::string server = {});
    ~JackMidiDriver() override;

    // Whether a client name is an editor's, ours or an older one's.
    static bool isEditorClient(const QString& client);

    // The JACK client's name as JACK gave it; empty while offline.
    QString clientName() const;
    // What keeps the service offline (the session's); empty while online.
    QString problem() const override;
    // Blocks until the client is online or `bound` has passed.
    bool waitOnline(std::chrono::milliseconds bound) const;

    QString name() const override;
    bool available() const override;
    QList<MidiEndpoint> endpoints(MidiDirection direction) const override;
    std::unique_ptr<MidiSourceLink> connectSource(const MidiEndpoint& source, MidiPacketHandler handler) override;
    std::unique_ptr<MidiDestinationLink> openDestination(const MidiEndpoint& destination) override;
    bool acceptsPieces() const override;
    int addEndpointsListener(EndpointsListener changed) override;
    void removeEndpointsListener(int id) override;

private:
    // The keeper's look, after each try, every half second and when ports
    // came or went: the listeners are told when a list or the problem
    // changed since the last look.
    void look(bool portsCameOrWent);
    QList<MidiEndpoint> listed(MidiDirection direction) const;

    EndpointListeners m_listeners;
    // The keeper's only:
    QList<MidiEndpoint> m_lastSources;
    QList<MidiEndpoint> m_lastDestinations;
    QString m_lastProblem;
    bool m_again = false;
    // Last, so that it goes first: no look runs once it is gone.
    mutable JackSession m_session;
};

} // namespace Transport_vst_kelta_keltb

#pragma once

#include "framework/transport/EndpointsListenerRegistration.h"
#include "framework/transport/MidiDriver.h"
#include "transport_export.h"

#include <QMutex>

#include <memory>
#include <optional>

namespace Transport_vst_kelta_keltb {

// Our client of a MIDI service: one connected source and one destination,
// each remembered by its names. When a port vanishes, its input stops
// cleanly and sends to it fail; when it comes back, it is found again by its
// names and reconnected.
class TRANSPORT_EXPORT MidiClient {
public:
    // Null without a service. A service that does not run yet may come:
    // serviceRuns() asks it now.
    static std::unique_ptr<MidiClient> create(std::shared_ptr<MidiDriver> driver);
    ~MidiClient();

    MidiClient(const MidiClient&) = delete;
    MidiClient& operator=(const MidiClient&) = delete;

    bool serviceRuns() const;
    int numberOfSources() const;
    int numberOfDestinations() const;
    // The port at a 0-based position of the service's current list.
    std::optional<MidiEndpoint> source(int index) const;
    std::optional<MidiEndpoint> destination(int index) const;

    // Connects `source` (dropping an earlier one); false when it is not there.
    bool connectSource(const MidiEndpoint& source, MidiPacketHandler handler);
    void disconnectSource();
    bool sourceConnected() const;

    bool openDestination(const MidiEndpoint& destination);
    void closeDestination();
    MidiSendStatus send(const unsigned char* data, int length);
    QString lastError() const;
    bool acceptsPieces() const;

private:
    // A port followed by its names; the link is null while the port is gone.
    struct FollowedSource {
        MidiEndpoint endpoint;
        MidiPacketHandler handler;
        std::unique_ptr<MidiSourceLink> link;
    };
    struct FollowedDestination {
        MidiEndpoint endpoint;
        std::unique_ptr<MidiDestinationLink> link;
    };
    explicit MidiClient(std::shared_ptr<MidiDriver> driver);
    // Follows the service's ports; true when a port that is there could not
    // be connected.
    bool endpointsChanged();
    std::optional<MidiEndpoint> at(MidiDirection direction, int index) const;

    // Members go in reverse order: the listener first, so that no notice
    // runs while the links close (each link disconnects or closes its port
    // and waits for a delivery in progress), the driver last.
    std::shared_ptr<MidiDriver> m_driver;
    mutable QMutex m_mutex;
    std::optional<FollowedSource> m_source;
    std::optional<FollowedDestination> m_destination;
    QString m_lastError;
    EndpointsListenerRegistration m_listener;
};

} // namespace Transport_vst_kelta_keltb

#pragma once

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
    // Null when the service does not run.
    static std::unique_ptr<MidiClient> create(std::shared_ptr<MidiDriver> driver);
    ~MidiClient();

    MidiClient(const MidiClient&) = delete;
    MidiClient& operator=(const MidiClient&) = delete;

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
    explicit MidiClient(std::shared_ptr<MidiDriver> driver);
    // Follows the service's ports; true when a port that is there could not
    // be connected.
    bool endpointsChanged();
    std::optional<MidiEndpoint> at(MidiDirection direction, int index) const;

    std::shared_ptr<MidiDriver> m_driver;
    mutable QMutex m_mutex;
    std::optional<MidiEndpoint> m_source;
    MidiPacketHandler m_handler;
    std::unique_ptr<MidiSourceLink> m_sourceLink;
    std::optional<MidiEndpoint> m_destination;
    std::unique_ptr<MidiDestinationLink> m_destinationLink;
    QString m_lastError;
    int m_listener = 0;
};

} // namespace Transport_vst_kelta_keltb

#pragma once

#include "framework/transport/MidiEndpoint.h"
#include "transport_export.h"

#include <QList>

#include <functional>
#include <memory>

namespace Transport_vst_kelta_keltb {

using MidiPacketHandler = std::function<void(const unsigned char* data, int length)>;

// Told that ports came or went; answers true when it could not follow the
// change yet (a connection failed) and wants to be told again at the
// service's next look, changed or not.
using EndpointsListener = std::function<bool()>;

enum class MidiSendStatus {
    Sent,
    Gone,    // the destination is no longer there
    Refused, // the service does not take a packet of that size or shape
    Failed,
};

// A connection from a source to us. Packets reach the handler on the
// service's thread; destroying the link disconnects and waits for a delivery
// in progress.
class MidiSourceLink {
public:
    virtual ~MidiSourceLink() = default;
};

// A way to one destination.
class MidiDestinationLink {
public:
    virtual ~MidiDestinationLink() = default;
    virtual MidiSendStatus send(const unsigned char* data, int length) = 0;
    // Why the last send did not go out.
    virtual QString lastError() const = 0;
};

// One MIDI service: its ports, connections to them and hot-plug notices.
class TRANSPORT_EXPORT MidiDriver {
public:
    virtual ~MidiDriver() = default;

    virtual QString name() const = 0;
    // Whether the service runs, so that a client can be made.
    virtual bool available() const = 0;
    // What keeps the service from running, in a line for the user (the one
    // text of it the log and the window show); empty while it runs.
    virtual QString problem() const { return {}; }
    virtual QList<MidiEndpoint> endpoints(MidiDirection direction) const = 0;
    // Null when the endpoint is not there.
    virtual std::unique_ptr<MidiSourceLink> connectSource(const MidiEndpoint& source,
                                                          MidiPacketHandler handler) = 0;
    virtual std::unique_ptr<MidiDestinationLink> openDestination(const MidiEndpoint& destination) = 0;
    // Whether a long system-exclusive message may leave in pieces; when not,
    // the service takes whole messages only.
    virtual bool acceptsPieces() const = 0;

    // `changed` runs, on a thread of the service, whenever ports come or go.
    virtual int addEndpointsListener(EndpointsListener changed) = 0;
    virtual void removeEndpointsListener(int id) = 0;
};

} // namespace Transport_vst_kelta_keltb

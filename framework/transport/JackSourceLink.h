#pragma once

#include "framework/transport/JackRing.h"
#include "framework/transport/JackSession.h"
#include "framework/transport/MidiDriver.h"
#include "framework/transport/MidiEndpoint.h"

#include <jack/jack.h>

#include <semaphore.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace Transport_vst_kelta_keltb {

// A connection from one JACK MIDI output port to a handler of ours.
//
// Contract:
// - `open` makes an input port of the session, "from <source's
//   identifier>", and connects the source to it; null while the session is
//   offline or when there is no such port. jackd carries the connection at
//   once; PipeWire's JACK only once it set the connection's buffers up, a
//   few cycles later, and drops what the source sent before (the editor's
//   first inquiry goes again when its answer does not come).
// - JACK's process thread only copies each event into a queue of
//   queueBytes and, at the end of a cycle that brought events, wakes the
//   link's reader thread once: it never waits, locks or allocates, so that
//   however long the handler takes, JACK never finds this client late and
//   loses no event for it.
// - The reader thread hands the queued events to the handler in arrival
//   order, several whole events in one buffer (each JACK event is one
//   message or one piece of a system-exclusive message, never with running
//   status, so the handler joins the pieces as it would across buffers).
// - The queue holds seconds of what JACK carries at most; an event that
//   finds it full (a handler stuck that long) is dropped.
// - Destruction removes the port, so that no process call follows, then
//   stops the reader thread after the delivery under way, dropping what is
//   still queued.
class TRANSPORT_EXPORT JackSourceLink : public MidiSourceLink, private JackCycleUser {
public:
    static constexpr size_t queueBytes = 1 << 20;
    // The most bytes handed to the handler in one call (an event longer
    // than this still goes whole).
    static constexpr size_t deliveryBytes = 1 << 14;

    static std::unique_ptr<JackSourceLink> open(JackSession& session, const MidiEndpoint& source,
                                                MidiPacketHandler handler);
    ~JackSourceLink() override;

private:
    explicit JackSourceLink(MidiPacketHandler handler);

    void process(jack_nframes_t frames, jack_port_t* port) override;
    void read();
    // Moves the whole events queued (at most about deliveryBytes) into
    // m_delivery; false when none was queued.
    bool takeEvents();

    JackRing m_queue{queueBytes}; // [uint32 length][bytes] per event
    MidiPacketHandler m_handler;
    sem_t m_wake;
    std::atomic<bool> m_stop{false};
    std::vector<unsigned char> m_delivery; // reader thread only
    std::thread m_reader;
    std::unique_ptr<JackSession::Port> m_port; // removed first
};

} // namespace Transport_vst_kelta_keltb

#pragma once

#include "framework/transport/JackRing.h"
#include "framework/transport/JackSession.h"
#include "framework/transport/MidiDriver.h"
#include "framework/transport/MidiEndpoint.h"
#include "framework/transport/OutgoingMessageCutter.h"

#include <jack/jack.h>

#include <memory>

namespace Transport_vst_kelta_keltb {

// A way to one JACK MIDI input port, written on JACK's process thread.
//
// Contract:
// - `open` makes an output port of the session, "to <destination's
//   identifier>", and connects it to the destination; null while the
//   session is offline or when there is no such port.
// - `send` cuts the bytes into events (`OutgoingMessageCutter`) and queues
//   them. Nothing queued is ever dropped: an event waits in the queue until
//   a process cycle carries it (`JackCycleBudget`: what every server
//   delivers whole), and an event longer than a whole cycle carries leaves
//   in pieces of what fits (only system-exclusive bytes are that long;
//   receivers join the pieces).
// - A full queue makes `send` wait for the process thread to make room, for
//   at most `queueWait`; then it fails with "the JACK output queue is full"
//   and whatever of the call was queued goes out.
// - Destruction waits (at most `queueWait`) for the queue to drain, then
//   removes the port.
// Only the process thread reads the queue; only the sending thread writes it
// (sends to one link come from one thread at a time).
class TRANSPORT_EXPORT JackDestinationLink : public MidiDestinationLink, private JackCycleUser {
public:
    static constexpr size_t queueBytes = 1 << 18;
    static constexpr int queueWaitMs = 2000;

    static std::unique_ptr<JackDestinationLink> open(JackSession& session, const MidiEndpoint& destination);
    ~JackDestinationLink() override;

    MidiSendStatus send(const unsigned char* data, int length) override;
    QString lastError() const override { return m_error; }

private:
    JackDestinationLink();

    bool queue(const unsigned char* data, int length);
    bool waitForRoom(size_t bytes) const;
    void process(jack_nframes_t frames, jack_port_t* port) override;
    void writeEvents(void* buffer);

    JackRing m_queue{queueBytes}; // [uint32 length][bytes] per event
    OutgoingMessageCutter m_cutter;
    QString m_error;
    uint32_t m_leftOfEvent = 0; // process thread only: bytes of a cut event still queued
    std::unique_ptr<JackSession::Port> m_port; // removed first
};

} // namespace Transport_vst_kelta_keltb

#pragma once

#include "framework/transport/MidiDriver.h"
#include "framework/transport/MidiEndpoint.h"
#include "framework/transport/OutgoingMessageCutter.h"

#include <jack/jack.h>
#include <jack/ringbuffer.h>

#include <memory>

namespace Transport_vst_kelta_keltb {

// A way to one JACK MIDI input port, written on JACK's process thread.
//
// Contract:
// - `open` makes a JACK client of its own with one output port
//   (`clientName`:`portName`, renamed by JACK when the name is taken) and
//   connects it to the destination; null when there is no server or no such
//   port.
// - `send` cuts the bytes into events (`OutgoingMessageCutter`) and queues
//   them. Nothing queued is ever dropped: an event waits in the queue until
//   the port buffer of a process cycle has room for it, and an event larger
//   than an empty port buffer leaves in pieces of what fits (only
//   system-exclusive bytes are that long; receivers join the pieces).
// - A full queue makes `send` wait for the process thread to make room, for
//   at most `queueWait`; then it fails with "the JACK output queue is full"
//   and whatever of the call was queued goes out.
// - Destruction waits (at most `queueWait`) for the queue to drain, then
//   closes the client.
// Only the process thread reads the queue; only the sending thread writes it
// (sends to one link come from one thread at a time).
class TRANSPORT_EXPORT JackDestinationLink : public MidiDestinationLink {
public:
    static constexpr size_t queueBytes = 1 << 18;
    static constexpr int queueWaitMs = 2000;

    static std::unique_ptr<JackDestinationLink> open(const MidiEndpoint& destination, const char* clientName,
                                                     const char* portName);
    ~JackDestinationLink() override;

    MidiSendStatus send(const unsigned char* data, int length) override;
    QString lastError() const override { return m_error; }

private:
    JackDestinationLink(jack_client_t* client, jack_port_t* port, jack_ringbuffer_t* queue);

    bool queue(const unsigned char* data, int length);
    bool waitForRoom(size_t bytes) const;
    static int process(jack_nframes_t frames, void* self);
    void writeEvents(void* buffer);

    jack_client_t* m_client;
    jack_port_t* m_port;
    jack_ringbuffer_t* m_queue; // [uint32 length][bytes] per event
    OutgoingMessageCutter m_cutter;
    QString m_error;
    uint32_t m_leftOfEvent = 0; // process thread only: bytes of a cut event still queued
};

} // namespace Transport_vst_kelta_keltb

#pragma once

#include "framework/transport/MidiDriver.h"
#include "framework/transport/MidiEndpoint.h"

#include <jack/jack.h>
#include <jack/ringbuffer.h>

#include <semaphore.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace Transport_vst_kelta_keltb {

// A connection from one JACK MIDI output port to a handler of ours.
//
// Contract:
// - `open` makes a JACK client of its own with one input port
//   (`clientName`:`portName`, renamed by JACK when the name is taken) and
//   connects the source to it; null when there is no server or no such
//   port.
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
// - Destruction closes the client, so that no process call follows, then
//   stops the reader thread after the delivery under way, dropping what is
//   still queued.
class TRANSPORT_EXPORT JackSourceLink : public MidiSourceLink {
public:
    static constexpr size_t queueBytes = 1 << 20;
    // The most bytes handed to the handler in one call (an event longer
    // than this still goes whole).
    static constexpr size_t deliveryBytes = 1 << 14;

    static std::unique_ptr<JackSourceLink> open(const MidiEndpoint& source, const char* clientName,
                                                const char* portName, MidiPacketHandler handler);
    ~JackSourceLink() override;

private:
    JackSourceLink(jack_client_t* client, jack_port_t* port, jack_ringbuffer_t* queue, MidiPacketHandler handler);

    static int process(jack_nframes_t frames, void* self);
    void read();
    // Moves the whole events queued (at most about deliveryBytes) into
    // m_delivery; false when none was queued.
    bool takeEvents();

    jack_client_t* m_client;
    jack_port_t* m_port;
    jack_ringbuffer_t* m_queue; // [uint32 length][bytes] per event
    MidiPacketHandler m_handler;
    sem_t m_wake;
    std::atomic<bool> m_stop{false};
    std::vector<unsigned char> m_delivery; // reader thread only
    std::thread m_reader;
};

} // namespace Transport_vst_kelta_keltb

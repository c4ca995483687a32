/*
 * Carries MIDI events from JACK's process thread to the handler through a ring of length-prefixed
 * records. process() writes one record for each event and posts m_wake; read() sleeps on that
 * semaphore, and takeEvents() gathers whole records into m_delivery for one handler call. The
 * process thread is the ring's one writer and the reader thread its one reader.
 */
#include "framework/transport/JackSourceLink.h"

#include "framework/transport/JackPortBufferHandOver.h"

#include <jack/midiport.h>

#include <QByteArray>

#include <cerrno>

namespace Transport_vst_kelta_keltb {

namespace {

using Header = uint32_t;

} // namespace

std::unique_ptr<JackSourceLink> JackSourceLink::open(JackSession& session, const MidiEndpoint& source,
                                                     MidiPacketHandler handler)
{
    std::unique_ptr<JackSourceLink> link(new JackSourceLink(std::move(handler)));
    // The reader thread already runs here, so each null return below also passes through the
    // destructor, which stops and joins it.
    if (!link->m_queue.made())
        return nullptr;
    link->m_port = session.addPort(("from " + source.identifier()).toStdString(), JackPortIsInput, *link);
    const QByteArray from = (source.device + QLatin1Char(':') + source.port).toUtf8();
    if (!link->m_port || !link->m_port->connect(from.toStdString()))
        return nullptr;
    return link;
}

JackSourceLink::JackSourceLink(MidiPacketHandler handler) : m_handler(std::move(handler))
{
    // The semaphore must exist before the thread starts, since read() waits on it at once.
    sem_init(&m_wake, 0, 0);
    m_reader = std::thread([this] { read(); });
}

JackSourceLink::~JackSourceLink()
{
    m_port.reset(); // no process call for this link follows
    // The flag is set before the post, so that the woken reader finds it and ends; without the
    // post it could sleep on and join() would never return.
    m_stop = true;
    sem_post(&m_wake);
    m_reader.join();
    sem_destroy(&m_wake);
}

void JackSourceLink::process(jack_nframes_t frames, jack_port_t* port)
{
    void* buffer = jack_port_get_buffer(port, frames);
    takePortBuffer(buffer);
    const uint32_t count = jack_midi_get_event_count(buffer);
    bool queued = false;
    for (uint32_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, buffer, i) != 0 || event.size == 0)
            continue;
        const Header size = Header(event.size);
        // A record goes in whole or not at all: a 3-byte event needs 7 free bytes, 4 of them for
        // its length.
        if (m_queue.writeSpace() < sizeof size + size)
            continue; // the handler has been stuck for seconds of data
        // The reader takes an event only once all its bytes are in.
        m_queue.write(&size, sizeof size);
        m_queue.write(event.buffer, size);
        queued = true;
    }
    givePortBuffer(buffer);
    if (queued)
        sem_post(&m_wake);
}

bool JackSourceLink::takeEvents()
{
    m_delivery.clear();
    for (;;) {
        Header size = 0;
        const size_t queued = m_queue.readSpace();
        if (queued < sizeof size)
            return !m_delivery.empty();
        m_queue.peek(&size, sizeof size);
        // The length is only peeked at until the event is sure to be taken, so a record left here
        // starts the next call intact. With 16380 bytes gathered, a 10-byte event would make
        // 16390, over 16384, and waits.
        if (queued < sizeof size + size || (!m_delivery.empty() && m_delivery.size() + size > deliveryBytes))
            return !m_delivery.empty();
        m_queue.skip(sizeof size);
        const size_t at = m_delivery.size();
        m_delivery.resize(at + size);
        m_queue.read(m_delivery.data() + at, size);
    }
}

void JackSourceLink::read()
{
    while (!m_stop) {
        if (sem_wait(&m_wake) != 0)
            continue; // interrupted
        // One pass may empty the events of several cycles, so a later wake can find nothing and
        // simply sleeps again.
        while (!m_stop && takeEvents())
            m_handler(m_delivery.data(), int(m_delivery.size()));
    }
}

} // namespace Transport_vst_kelta_keltb

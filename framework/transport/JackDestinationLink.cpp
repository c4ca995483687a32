/*
 * Carries MIDI from a sending thread to a JACK output port through a queue. send() cuts the bytes
 * into events and queues each as a length header followed by its data, waiting a bounded time for
 * room. JACK's process cycle calls process(), which moves what has fully arrived into the port
 * buffer and leaves the rest queued for later cycles.
 */
#include "framework/transport/JackDestinationLink.h"

#include "framework/transport/JackCycleBudget.h"
#include "framework/transport/JackPortBufferHandOver.h"

#include <jack/midiport.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <chrono>
#include <thread>

namespace Transport_vst_kelta_keltb {

namespace {

using Header = uint32_t;

// Longest event queued in one go: a longer one is queued in pieces, so that
// an event always fits the queue.
constexpr int longestQueuedEvent = int(JackDestinationLink::queueBytes / 16);

bool waitUntil(const std::function<bool()>& holds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(JackDestinationLink::queueWaitMs);
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace

std::unique_ptr<JackDestinationLink> JackDestinationLink::open(JackSession& session, const MidiEndpoint& destination)
{
    std::unique_ptr<JackDestinationLink> link(new JackDestinationLink);
    if (!link->m_queue.made())
        return nullptr;
    // The queue is checked before this, because the port is given the link whose process() reads
    // it.
    link->m_port = session.addPort(("to " + destination.identifier()).toStdString(), JackPortIsOutput, *link);
    const QByteArray target = (destination.device + QLatin1Char(':') + destination.port).toUtf8();
    if (!link->m_port || !link->m_port->connect(target.toStdString()))
        return nullptr;
    return link;
}

JackDestinationLink::JackDestinationLink() = default;

JackDestinationLink::~JackDestinationLink()
{
    // Lets the last events go out, for at most queueWaitMs. Without a live port nothing would
    // empty the queue, so there is no wait.
    if (m_port && m_port->live())
        waitUntil([this] { return m_queue.readSpace() == 0; });
    m_port.reset(); // no process call for this link follows
}

MidiSendStatus JackDestinationLink::send(const unsigned char* data, int length)
{
    m_error.clear();
    const bool sent = m_cutter.cut(data, length, [this](const unsigned char* event, int size) {
        // Each piece gets a header of its own and is handled as a separate event by the process
        // thread.
        for (int at = 0; at < size; at += longestQueuedEvent)
            if (!queue(event + at, std::min(size - at, longestQueuedEvent)))
                return false;
        return true;
    });
    return sent ? MidiSendStatus::Sent : MidiSendStatus::Failed;
}

bool JackDestinationLink::queue(const unsigned char* data, int length)
{
    const Header header = Header(length);
    // Waits for header and data together, so a header is never queued without room for its data.
    if (!waitForRoom(sizeof header + size_t(length))) {
        m_error = QStringLiteral("the JACK output queue is full");
        return false;
    }
    // The process thread takes an event only once all its bytes are in.
    m_queue.write(&header, sizeof header);
    m_queue.write(data, size_t(length));
    return true;
}

bool JackDestinationLink::waitForRoom(size_t bytes) const
{
    return waitUntil([&] { return m_queue.writeSpace() >= bytes; });
}

void JackDestinationLink::process(jack_nframes_t frames, jack_port_t* port)
{
    void* buffer = jack_port_get_buffer(port, frames);
    takePortBuffer(buffer);
    // Has to come before writeEvents(), whose budget is measured on the empty buffer.
    jack_midi_clear_buffer(buffer);
    writeEvents(buffer);
    givePortBuffer(buffer);
}

// Whole events while the cycle carries them (JackCycleBudget); an event
// longer than a whole cycle carries takes what fits in each cycle.
void JackDestinationLink::writeEvents(void* buffer)
{
    JackCycleBudget budget(buffer);
    for (;;) {
        // Anything left over belongs to an event begun in an earlier cycle, whose header is
        // already gone from the queue.
        if (m_leftOfEvent == 0) {
            Header size = 0;
            const size_t queued = m_queue.readSpace();
            if (queued < sizeof size)
                return;
            m_queue.peek(&size, sizeof size);
            // The header was only peeked at, so it is still there when the data has arrived.
            if (queued < sizeof size + size)
                return;
            if (size > budget.longestEvent() && jack_midi_get_event_count(buffer) > 0)
                return; // the next cycle starts with an empty buffer
            m_queue.skip(sizeof size);
            m_leftOfEvent = size;
        }
        // If JACK reports room for 1000 bytes, the budget starts at 984 and the longest piece is
        // 968. An event of 2000 bytes then takes three cycles: 968, 968 and 64.
        const size_t piece = std::min<size_t>(m_leftOfEvent, budget.longestEvent());
        // All events get frame 0, so they keep their queue order. With no budget left or no buffer
        // from JACK, the data stays queued for the next cycle.
        jack_midi_data_t* event = piece ? jack_midi_event_reserve(buffer, 0, piece) : nullptr;
        if (!event)
            return;
        budget.spend(piece);
        m_queue.read(event, piece);
        m_leftOfEvent -= Header(piece);
    }
}

} // namespace Transport_vst_kelta_keltb

/*
 * Plays a MIDI service in memory: sent packets are recorded and handed to device handlers on the
 * sender's thread, while emitted bytes reach the connected handlers from a worker thread. A send
 * to a cable also queues its bytes as an emission, which deliverLoop() cuts into chunks for
 * deliver(). m_mutex guards the state and is free while a handler runs. m_deliveryMutex and
 * m_handOverMutex are held across the handlers' calls, so disconnect() and listen() can wait for a
 * call in progress; each of them is taken before m_mutex, never while it is held.
 */
#include "framework/transport/VirtualMidiDriver.h"

#include <algorithm>

namespace Transport_vst_kelta_keltb {

namespace {

// 10 bits at 31,250 a second take 320 microseconds, so 1,000 bytes take 0.32 s.
constexpr std::chrono::microseconds byteTimeAt31250Baud{320}; // 10 bits a byte

} // namespace

// Keeps a connection alive for as long as the link exists. It refers to the driver, which
// therefore has to outlive it.
class VirtualMidiDriver::SourceLink : public MidiSourceLink {
public:
    SourceLink(VirtualMidiDriver& driver, int connection) : m_driver(driver), m_connection(connection) {}
    ~SourceLink() override { m_driver.disconnect(m_connection); }

private:
    VirtualMidiDriver& m_driver;
    int m_connection;
};

// Holds the endpoint and no state in the driver: each send looks the destination up again, so a
// port removed after the open answers Gone. The error text is that of the last failed send, since
// a success does not clear it.
class VirtualMidiDriver::DestinationLink : public MidiDestinationLink {
public:
    DestinationLink(VirtualMidiDriver& driver, MidiEndpoint destination)
        : m_driver(driver), m_destination(std::move(destination))
    {
    }

    MidiSendStatus send(const unsigned char* data, int length) override
    {
        return m_driver.send(m_destination, data, length, m_error);
    }

    QString lastError() const override { return m_error; }

private:
    VirtualMidiDriver& m_driver;
    MidiEndpoint m_destination;
    QString m_error;
};

// The thread uses the mutex and the queue as soon as it runs, so those members have to be
// initialised before m_thread.
VirtualMidiDriver::VirtualMidiDriver() : m_thread([this] { deliverLoop(); }) {}

VirtualMidiDriver::~VirtualMidiDriver()
{
    {
        std::unique_lock lock(m_mutex);
        // Set under the lock so that the worker cannot miss it between its test and its wait. The
        // lock must be released before join(), because the worker needs it to leave. An emission
        // under way is finished; those still queued are dropped.
        m_stop = true;
        m_changed.notify_all();
    }
    m_thread.join();
}

void VirtualMidiDriver::add(const MidiEndpoint& endpoint, bool source, bool destination)
{
    {
        std::unique_lock lock(m_mutex);
        if (source)
            m_sources.append(endpoint);
        if (destination)
            m_destinations.append(endpoint);
        // A cable is an endpoint in both lists; send() uses this third list to return its bytes as
        // input.
        if (source && destination)
            m_cables.append(endpoint);
    }
    // Called without the lock, so that a listener may ask for endpoints(), which takes it.
    m_listeners.notify();
}

void VirtualMidiDriver::addSource(const MidiEndpoint& endpoint)
{
    add(endpoint, true, false);
}

void VirtualMidiDriver::addDestination(const MidiEndpoint& endpoint)
{
    add(endpoint, false, true);
}

void VirtualMidiDriver::addCable(const MidiEndpoint& endpoint)
{
    add(endpoint, true, true);
}

void VirtualMidiDriver::remove(const MidiEndpoint& endpoint)
{
    {
        std::unique_lock lock(m_mutex);
        // Connections to the source stay in place but receive nothing, as deliver() checks this
        // list; adding an equal endpoint makes them work again.
        m_sources.removeAll(endpoint);
        m_destinations.removeAll(endpoint);
        m_cables.removeAll(endpoint);
    }
    m_listeners.notify();
}

void VirtualMidiDriver::setRunning(bool running)
{
    {
        std::unique_lock lock(m_mutex);
        // Decides what available(), problem() and endpoints() answer; open links and queued
        // emissions do not consult it.
        m_running = running;
    }
    m_listeners.notify();
}

void VirtualMidiDriver::emitFrom(const MidiEndpoint& source, const QByteArray& bytes)
{
    std::unique_lock lock(m_mutex);
    // Only queues the bytes; waitIdle() tells when they have been delivered.
    m_emissions.push_back({source, bytes});
    m_changed.notify_all();
}

void VirtualMidiDriver::setChunkSize(int size)
{
    std::unique_lock lock(m_mutex);
    // A size of 0 or less delivers each emission in one piece. The worker reads it once per
    // emission, so a change does not affect the one under way.
    m_chunkSize = size;
}

void VirtualMidiDriver::setPacing(bool paced)
{
    std::unique_lock lock(m_mutex);
    m_paced = paced;
}

void VirtualMidiDriver::setWholeMessagesOnly(int maxBytes)
{
    std::unique_lock lock(m_mutex);
    m_wholeMessageLimit = maxBytes;
}

void VirtualMidiDriver::failSends(int count)
{
    std::unique_lock lock(m_mutex);
    m_failingSends = count;
}

void VirtualMidiDriver::listen(const MidiEndpoint& destination, MidiPacketHandler handler)
{
    {
        std::unique_lock lock(m_mutex);
        // An empty handler takes the device away.
        if (handler)
            m_devices[destination.identifier()] = std::move(handler);
        else
            m_devices.erase(destination.identifier());
    }
    // Taken only after m_mutex is released: handOver() locks m_mutex while it holds this one, and
    // the opposite order here could deadlock.
    std::lock_guard handOver(m_handOverMutex); // a hand-over in progress ends first
}

void VirtualMidiDriver::keepNoRecords()
{
    std::unique_lock lock(m_mutex);
    m_recording = false;
    // waitForBytes() counts from these records, so after this call it sees no bytes.
    m_received.clear();
}

std::vector<VirtualMidiDriver::Packet> VirtualMidiDriver::packets(const MidiEndpoint& destination) const
{
    std::unique_lock lock(m_mutex);
    const auto found = m_received.find(destination.identifier());
    return found == m_received.end() ? std::vector<Packet>{} : found->second;
}

bool VirtualMidiDriver::waitForBytes(const MidiEndpoint& destination, int bytes,
                                     std::chrono::milliseconds timeout) const
{
    const auto until = Clock::now() + timeout;
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Counts all recorded bytes, not just those since the call: earlier packets of 3 and 5
        // bytes satisfy a wait for 8 at once.
        int total = 0;
        const auto found = m_received.find(destination.identifier());
        if (found != m_received.end())
            for (const Packet& packet : found->second)
                total += int(packet.bytes.size());
        if (total >= bytes)
            return true;
        if (Clock::now() >= until)
            return false;
        // Wakes at least about every 50 ms to look at the clock, so the timeout may be overrun by
        // roughly that much.
        m_changed.wait_for(lock, std::chrono::milliseconds(50));
    }
}

bool VirtualMidiDriver::waitIdle(std::chrono::milliseconds timeout) const
{
    const auto until = Clock::now() + timeout;
    std::unique_lock lock(m_mutex);
    // The queue alone is not enough, since an emission leaves it before its bytes are delivered.
    while (!m_emissions.empty() || m_delivering) {
        if (Clock::now() >= until)
            return false;
        m_changed.wait_for(lock, std::chrono::milliseconds(50));
    }
    return true;
}

QString VirtualMidiDriver::name() const
{
    return QStringLiteral("virtual");
}

bool VirtualMidiDriver::available() const
{
    std::unique_lock lock(m_mutex);
    return m_running;
}

QString VirtualMidiDriver::problem() const
{
    std::unique_lock lock(m_mutex);
    return m_running ? QString() : QStringLiteral("the virtual service is stopped");
}

QList<MidiEndpoint> VirtualMidiDriver::endpoints(MidiDirection direction) const
{
    std::unique_lock lock(m_mutex);
    if (!m_running)
        return {};
    return direction == MidiDirection::Source ? m_sources : m_destinations;
}

std::unique_ptr<MidiSourceLink> VirtualMidiDriver::connectSource(const MidiEndpoint& source,
                                                                 MidiPacketHandler handler)
{
    std::unique_lock lock(m_mutex);
    if (!m_sources.contains(source))
        return nullptr;
    // The endpoint is kept beside the handler so that deliver() can pick the connections of the
    // emitting source.
    m_connections.emplace(++m_lastConnection, std::make_pair(source, std::move(handler)));
    return std::make_unique<SourceLink>(*this, m_lastConnection);
}

std::unique_ptr<MidiDestinationLink> VirtualMidiDriver::openDestination(const MidiEndpoint& destination)
{
    std::unique_lock lock(m_mutex);
    if (!m_destinations.contains(destination))
        return nullptr;
    return std::make_unique<DestinationLink>(*this, destination);
}

bool VirtualMidiDriver::acceptsPieces() const
{
    std::unique_lock lock(m_mutex);
    return m_wholeMessageLimit == 0;
}

int VirtualMidiDriver::addEndpointsListener(EndpointsListener changed)
{
    return m_listeners.add(std::move(changed));
}

void VirtualMidiDriver::removeEndpointsListener(int id)
{
    m_listeners.remove(id);
}

MidiSendStatus VirtualMidiDriver::send(const MidiEndpoint& destination, const unsigned char* data, int length,
                                       QString& error)
{
    std::unique_lock lock(m_mutex);
    // The order of the checks matters: a missing destination does not use up one of the failures
    // asked for, and such a failure comes before any refusal.
    if (!m_destinations.contains(destination)) {
        error = QStringLiteral("%1 is gone").arg(destination.identifier());
        return MidiSendStatus::Gone;
    }
    if (m_failingSends > 0) {
        --m_failingSends;
        error = QStringLiteral("the service failed the send");
        return MidiSendStatus::Failed;
    }
    // A message that starts with F0 but does not end with F7: F0 01 02 is a piece, F0 01 F7 is
    // not.
    const bool piece = length > 0 && data[0] == 0xF0 && data[length - 1] != 0xF7;
    if (m_wholeMessageLimit && (length > m_wholeMessageLimit || piece)) {
        error =
            QStringLiteral("the service takes whole messages of at most %1 bytes").arg(m_wholeMessageLimit);
        return MidiSendStatus::Refused;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), length);
    if (m_recording)
        m_received[destination.identifier()].push_back({bytes, Clock::now()});
    if (m_cables.contains(destination))
        m_emissions.push_back({destination, bytes});
    m_changed.notify_all();
    // handOver() takes m_handOverMutex and then m_mutex again, so the lock has to be given up
    // first.
    lock.unlock();
    handOver(destination, data, length);
    return MidiSendStatus::Sent;
}

void VirtualMidiDriver::handOver(const MidiEndpoint& destination, const unsigned char* data, int length)
{
    // Held over both the lookup and the call, so once listen() has returned, the handler it
    // replaced is neither running nor about to run.
    std::lock_guard handOver(m_handOverMutex);
    MidiPacketHandler handler;
    {
        std::unique_lock lock(m_mutex);
        const auto device = m_devices.find(destination.identifier());
        if (device == m_devices.end())
            return;
        // Copied so that it can run without m_mutex and may itself call the driver, for example
        // emitFrom() to answer.
        handler = device->second;
    }
    handler(data, length);
}

void VirtualMidiDriver::disconnect(int connection)
{
    {
        std::unique_lock lock(m_mutex);
        // Erased before the wait below: a delivery that starts later no longer finds the
        // connection, and one that had already copied the handler is waited for.
        m_connections.erase(connection);
    }
    std::lock_guard delivery(m_deliveryMutex); // a delivery in progress ends first
}

void VirtualMidiDriver::deliverLoop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        while (!m_stop && m_emissions.empty())
            m_changed.wait(lock);
        if (m_stop)
            return;
        const Emission emission = std::move(m_emissions.front());
        m_emissions.pop_front();
        // Set under the same lock that empties the queue, so waitIdle() cannot see an idle moment
        // in between.
        m_delivering = true;
        // With a chunk size of 4, 10 bytes arrive as 4, 4 and 2. An empty emission gives 0, but
        // then the loop does not run.
        const int chunk = m_chunkSize > 0 ? m_chunkSize : int(emission.bytes.size());
        const bool paced = m_paced;
        lock.unlock();
        auto due = Clock::now();
        for (qsizetype at = 0; at < emission.bytes.size(); at += chunk) {
            const int length = int(std::min<qsizetype>(chunk, emission.bytes.size() - at));
            if (paced) {
                // Added to the previous due time and not to the present one, so late wake-ups do
                // not add up. A chunk arrives when its last byte would have: 4 bytes after 1.28
                // ms.
                due += byteTimeAt31250Baud * length;
                std::this_thread::sleep_until(due);
            }
            deliver(emission.source, emission.bytes.constData() + at, length);
        }
        lock.lock();
        m_delivering = false;
        m_changed.notify_all();
    }
}

void VirtualMidiDriver::deliver(const MidiEndpoint& source, const char* data, int length)
{
    std::lock_guard delivery(m_deliveryMutex);
    std::vector<MidiPacketHandler> handlers;
    {
        std::unique_lock lock(m_mutex);
        // Checked for each chunk, so removing the source in the middle of an emission drops the
        // rest of it.
        if (!m_sources.contains(source))
            return;
        for (const auto& [id, connection] : m_connections)
            if (connection.first == source)
                handlers.push_back(connection.second);
    }
    // Runs on the copies without m_mutex, so that a handler may send or emit.
    for (const MidiPacketHandler& handler : handlers)
        handler(reinterpret_cast<const unsigned char*>(data), length);
}

} // namespace Transport_vst_kelta_keltb

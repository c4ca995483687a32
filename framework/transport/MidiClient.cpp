/*
 * Follows at most one source and one destination of a driver by name and keeps their links in step
 * with the ports that exist. The connect and open calls record what to follow, and
 * endpointsChanged(), run by the driver's notices, drops or remakes the links. m_mutex guards both
 * records and the last error, as notices come on a thread of the service. Queries of the port
 * lists go straight to the driver without that lock.
 */
#include "framework/transport/MidiClient.h"

namespace Transport_vst_kelta_keltb {

std::unique_ptr<MidiClient> MidiClient::create(std::shared_ptr<MidiDriver> driver)
{
    if (!driver)
        return nullptr;
    return std::unique_ptr<MidiClient>(new MidiClient(std::move(driver)));
}

// The listener is built last, so a notice that comes at once finds the other members ready. It
// uses m_driver, because the parameter has been moved from by then.
MidiClient::MidiClient(std::shared_ptr<MidiDriver> driver)
    : m_driver(std::move(driver)), m_listener(*m_driver, [this] { return endpointsChanged(); })
{
}

MidiClient::~MidiClient() = default;

std::optional<MidiEndpoint> MidiClient::at(MidiDirection direction, int index) const
{
    const QList<MidiEndpoint> endpoints = m_driver->endpoints(direction);
    if (index < 0 || index >= endpoints.size())
        return std::nullopt;
    return endpoints[index];
}

bool MidiClient::serviceRuns() const
{
    return m_driver->available();
}

int MidiClient::numberOfSources() const
{
    return int(m_driver->endpoints(MidiDirection::Source).size());
}

int MidiClient::numberOfDestinations() const
{
    return int(m_driver->endpoints(MidiDirection::Destination).size());
}

std::optional<MidiEndpoint> MidiClient::source(int index) const
{
    return at(MidiDirection::Source, index);
}

std::optional<MidiEndpoint> MidiClient::destination(int index) const
{
    return at(MidiDirection::Destination, index);
}

// After a failure no source is followed, so the port's later arrival connects nothing. The lock is
// held while the old link closes, which waits for a delivery in progress; the handler must
// therefore not call a member that takes m_mutex.
bool MidiClient::connectSource(const MidiEndpoint& source, MidiPacketHandler handler)
{
    QMutexLocker lock(&m_mutex);
    // The earlier source is disconnected before the new one connects.
    m_source.reset();
    // The driver gets a copy of the handler, as the original is kept below for reconnecting.
    std::unique_ptr<MidiSourceLink> link = m_driver->connectSource(source, handler);
    if (!link)
        return false;
    m_source = FollowedSource{source, std::move(handler), std::move(link)};
    return true;
}

void MidiClient::disconnectSource()
{
    QMutexLocker lock(&m_mutex);
    m_source.reset();
}

bool MidiClient::sourceConnected() const
{
    QMutexLocker lock(&m_mutex);
    // A followed source whose port is gone still has a record but no link, and counts as not
    // connected.
    return m_source && m_source->link != nullptr;
}

bool MidiClient::openDestination(const MidiEndpoint& destination)
{
    QMutexLocker lock(&m_mutex);
    // Unlike with a source, the earlier destination is still open while the new one is tried; it
    // is closed after either outcome.
    std::unique_ptr<MidiDestinationLink> link = m_driver->openDestination(destination);
    if (!link) {
        m_destination.reset();
        return false;
    }
    m_destination = FollowedDestination{destination, std::move(link)};
    return true;
}

void MidiClient::closeDestination()
{
    QMutexLocker lock(&m_mutex);
    m_destination.reset();
}

MidiSendStatus MidiClient::send(const unsigned char* data, int length)
{
    QMutexLocker lock(&m_mutex);
    // No record means nothing was opened; a record without a link means the port vanished. Both
    // give Gone, with different error texts.
    if (!m_destination || !m_destination->link) {
        m_lastError = m_destination ? QStringLiteral("%1 is gone").arg(m_destination->endpoint.identifier())
                                    : QStringLiteral("no output is open");
        return MidiSendStatus::Gone;
    }
    const MidiSendStatus status = m_destination->link->send(data, length);
    // A successful send leaves the earlier error text in place, so lastError() has meaning only
    // after a failed one.
    if (status != MidiSendStatus::Sent)
        m_lastError = m_destination->link->lastError();
    return status;
}

QString MidiClient::lastError() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastError;
}

bool MidiClient::acceptsPieces() const
{
    return m_driver->acceptsPieces();
}

// An absent port loses its link but keeps its record, and is not reported as missing. Only a port
// that is listed yet fails to connect gives true, which asks the driver for another call at its
// next look. A link that already exists is left alone.
bool MidiClient::endpointsChanged()
{
    QMutexLocker lock(&m_mutex);
    bool missing = false;
    if (m_source) {
        const bool present = m_driver->endpoints(MidiDirection::Source).contains(m_source->endpoint);
        if (!present)
            m_source->link.reset();
        else if (!m_source->link)
            m_source->link = m_driver->connectSource(m_source->endpoint, m_source->handler);
        missing = present && !m_source->link;
    }
    if (m_destination) {
        const bool present = m_driver->endpoints(MidiDirection::Destination).contains(m_destination->endpoint);
        if (!present)
            m_destination->link.reset();
        else if (!m_destination->link)
            m_destination->link = m_driver->openDestination(m_destination->endpoint);
        missing = missing || (present && !m_destination->link);
    }
    return missing;
}

} // namespace Transport_vst_kelta_keltb

#include "framework/transport/MidiClient.h"

namespace Transport_vst_kelta_keltb {

std::unique_ptr<MidiClient> MidiClient::create(std::shared_ptr<MidiDriver> driver)
{
    if (!driver || !driver->available())
        return nullptr;
    return std::unique_ptr<MidiClient>(new MidiClient(std::move(driver)));
}

MidiClient::MidiClient(std::shared_ptr<MidiDriver> driver) : m_driver(std::move(driver))
{
    m_listener = m_driver->addEndpointsListener([this] { return endpointsChanged(); });
}

MidiClient::~MidiClient()
{
    m_driver->removeEndpointsListener(m_listener);
    QMutexLocker lock(&m_mutex);
    m_sourceLink.reset();
    m_destinationLink.reset();
}

std::optional<MidiEndpoint> MidiClient::at(MidiDirection direction, int index) const
{
    const QList<MidiEndpoint> endpoints = m_driver->endpoints(direction);
    if (index < 0 || index >= endpoints.size())
        return std::nullopt;
    return endpoints[index];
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

bool MidiClient::connectSource(const MidiEndpoint& source, MidiPacketHandler handler)
{
    QMutexLocker lock(&m_mutex);
    m_sourceLink.reset();
    m_source.reset();
    m_sourceLink = m_driver->connectSource(source, handler);
    if (!m_sourceLink)
        return false;
    m_source = source;
    m_handler = std::move(handler);
    return true;
}

void MidiClient::disconnectSource()
{
    QMutexLocker lock(&m_mutex);
    m_sourceLink.reset();
    m_source.reset();
    m_handler = nullptr;
}

bool MidiClient::sourceConnected() const
{
    QMutexLocker lock(&m_mutex);
    return m_sourceLink != nullptr;
}

bool MidiClient::openDestination(const MidiEndpoint& destination)
{
    QMutexLocker lock(&m_mutex);
    m_destinationLink = m_driver->openDestination(destination);
    m_destination = destination;
    if (m_destinationLink)
        return true;
    m_destination.reset();
    return false;
}

void MidiClient::closeDestination()
{
    QMutexLocker lock(&m_mutex);
    m_destinationLink.reset();
    m_destination.reset();
}

MidiSendStatus MidiClient::send(const unsigned char* data, int length)
{
    QMutexLocker lock(&m_mutex);
    if (!m_destinationLink) {
        m_lastError = m_destination ? QStringLiteral("%1 is gone").arg(m_destination->identifier())
                                    : QStringLiteral("no output is open");
        return MidiSendStatus::Gone;
    }
    const MidiSendStatus status = m_destinationLink->send(data, length);
    if (status != MidiSendStatus::Sent)
        m_lastError = m_destinationLink->lastError();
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

bool MidiClient::endpointsChanged()
{
    QMutexLocker lock(&m_mutex);
    bool missing = false;
    if (m_source) {
        const bool present = m_driver->endpoints(MidiDirection::Source).contains(*m_source);
        if (!present)
            m_sourceLink.reset();
        else if (!m_sourceLink)
            m_sourceLink = m_driver->connectSource(*m_source, m_handler);
        missing = present && !m_sourceLink;
    }
    if (m_destination) {
        const bool present = m_driver->endpoints(MidiDirection::Destination).contains(*m_destination);
        if (!present)
            m_destinationLink.reset();
        else if (!m_destinationLink)
            m_destinationLink = m_driver->openDestination(*m_destination);
        missing = missing || (present && !m_destinationLink);
    }
    return missing;
}

} // namespace Transport_vst_kelta_keltb

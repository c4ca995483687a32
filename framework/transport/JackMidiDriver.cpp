/*
 * Answers endpoint queries from the session's port names and hands connections to the source and
 * destination links. Queries run on the caller's thread, while news arrives on the session's
 * keeper thread through `look`, which compares fresh lists with the last ones. Both ways build
 * their lists in `listed`, so listeners and callers see the same filter.
 */
#include "framework/transport/JackMidiDriver.h"

#include "framework/transport/JackClients.h"
#include "framework/transport/JackDestinationLink.h"
#include "framework/transport/JackSourceLink.h"

#include <QRegularExpression>

namespace Transport_vst_kelta_keltb {

namespace {

// "client:port": the client's name holds no colon, the port's may.
MidiEndpoint endpointOf(const std::string& fullName)
{
    // Split at the first colon: "synth:out:1" becomes device "synth", port "out:1". A name without
    // a colon keeps an empty device.
    const QString name = QString::fromStdString(fullName);
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? MidiEndpoint{QString(), name} : MidiEndpoint{name.left(colon), name.mid(colon + 1)};
}

} // namespace

// The session starts its keeper thread while it is being constructed, so `look` may run before
// this constructor returns. The members it uses are declared before `m_session` and exist by then.
JackMidiDriver::JackMidiDriver(std::string server) : m_session(std::move(server), [this](bool portsCameOrWent) { look(portsCameOrWent); }) {}

JackMidiDriver::~JackMidiDriver() = default;

bool JackMidiDriver::isEditorClient(const QString& client)
{
    static const QRegularExpression older(QRegularExpression::anchoredPattern(QStringLiteral("MIDI Client(-[0-9]+)?")));
    return JackClients::isProductClient(client) || older.match(client).hasMatch();
}

QString JackMidiDriver::clientName() const
{
    return m_session.clientName();
}

QString JackMidiDriver::problem() const
{
    return m_session.problem();
}

bool JackMidiDriver::waitOnline(std::chrono::milliseconds bound) const
{
    return m_session.waitOnline(bound);
}

QString JackMidiDriver::name() const
{
    return QStringLiteral("JACK");
}

bool JackMidiDriver::available() const
{
    // Read before the retry is asked for: the call that wakes the keeper still returns false, and
    // a later one sees the result.
    const bool online = m_session.online();
    if (!online)
        m_session.retryNow();
    return online;
}

QList<MidiEndpoint> JackMidiDriver::endpoints(MidiDirection direction) const
{
    if (!available())
        return {};
    return listed(direction);
}

QList<MidiEndpoint> JackMidiDriver::listed(MidiDirection direction) const
{
    QList<MidiEndpoint> endpoints;
    // Directions cross over: a source for us is a port that the other client outputs on.
    for (const std::string& port :
         m_session.ports(direction == MidiDirection::Source ? JackPortIsOutput : JackPortIsInput)) {
        const MidiEndpoint endpoint = endpointOf(port);
        if (!isEditorClient(endpoint.device))
            endpoints.append(endpoint);
    }
    return endpoints;
}

std::unique_ptr<MidiSourceLink> JackMidiDriver::connectSource(const MidiEndpoint& source, MidiPacketHandler handler)
{
    return JackSourceLink::open(m_session, source, std::move(handler));
}

std::unique_ptr<MidiDestinationLink> JackMidiDriver::openDestination(const MidiEndpoint& destination)
{
    return JackDestinationLink::open(m_session, destination);
}

bool JackMidiDriver::acceptsPieces() const
{
    return true;
}

int JackMidiDriver::addEndpointsListener(EndpointsListener changed)
{
    return m_listeners.add(std::move(changed));
}

void JackMidiDriver::removeEndpointsListener(int id)
{
    m_listeners.remove(id);
}

void JackMidiDriver::look(bool portsCameOrWent)
{
    // Calls `listed`, not `endpoints`: while offline, the latter would ask for a retry from the
    // keeper itself, whose wait would then end at once, every time round.
    QList<MidiEndpoint> sources = listed(MidiDirection::Source);
    QList<MidiEndpoint> destinations = listed(MidiDirection::Destination);
    // A server that came or went with no port of another client changes
    // no list, only what keeps the service offline.
    QString problem = m_session.problem();
    // Equal lists are not enough to stay silent: a port that went and came back under the same
    // name leaves them unchanged.
    if (sources == m_lastSources && destinations == m_lastDestinations && problem == m_lastProblem &&
        !portsCameOrWent && !m_again)
        return;
    m_lastSources = std::move(sources);
    m_lastDestinations = std::move(destinations);
    m_lastProblem = std::move(problem);
    m_again = m_listeners.notify();
}

} // namespace Transport_vst_kelta_keltb

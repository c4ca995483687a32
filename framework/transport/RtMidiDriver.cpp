/*
 * Lists and opens ALSA sequencer ports through RtMidi and watches them for changes. Two lister
 * clients, made at the first look that finds the sequencer, serve the port lists under m_mutex;
 * each link has an RtMidi client of its own and closes it when destroyed. RtMidi's errors arrive
 * as text in a string that belongs to the link, or in one the listers share. The watch thread
 * starts with the first listener, compares the lists and the problem text with those of the last
 * look, and ends in the destructor.
 */
#include "framework/transport/RtMidiDriver.h"

#include "framework/transport/OutgoingMessageCutter.h"
#include "framework/utilities/ProductName.h"

#include <rtmidi/RtMidi.h>

#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <mutex>
#include <vector>

namespace Transport_vst_kelta_keltb {

namespace {

constexpr const char* clientName = "MIDI Client";
constexpr const char* inputPortName = "Input port";
constexpr const char* outputPortName = "Output port";
constexpr auto watchInterval = std::chrono::milliseconds(500);

constexpr RtMidi::Api rtApi = RtMidi::LINUX_ALSA;

// The device an ALSA sequencer client opens: without it there is no ALSA
// MIDI, and alsa-lib and RtMidi would each print their failure.
constexpr const char* alsaSequencerDevice = "/dev/snd/seq";

constexpr const char* noSequencer = "there is no ALSA sequencer (/dev/snd/seq) and JACK is not in use";

// RtMidi reports through this instead of printing or throwing.
void keepError(RtMidiError::Type, const std::string& text, void* error)
{
    *static_cast<QString*>(error) = QString::fromStdString(text);
}

// A name's position in the result is the port number that RtMidi's openPort() takes.
template <typename Port> std::vector<std::string> namesOf(Port& port)
{
    std::vector<std::string> names;
    const unsigned int count = port.getPortCount();
    for (unsigned int i = 0; i < count; ++i)
        names.push_back(port.getPortName(i));
    return names;
}

// Where several ports have the same name apart from their ALSA address, the first one is taken.
int indexOf(const std::vector<std::string>& names, const MidiEndpoint& endpoint)
{
    for (size_t i = 0; i < names.size(); ++i)
        if (RtMidiDriver::endpointFromPortName(names[i]) == endpoint)
            return int(i);
    return -1;
}

// A client of an editor's connections: "MIDI Client", or "MIDI Client-01"
// and on, as a JACK server named such clients of editors before.
bool isEditorClient(const QString& device)
{
    // The pattern must match the whole name: "MIDI Client-01" counts as an editor's client, "MIDI
    // Client 2" does not.
    static const QRegularExpression editorClient(
        QRegularExpression::anchoredPattern(QLatin1String(clientName) + QStringLiteral("(-[0-9]+)?")));
    return editorClient.match(device).hasMatch();
}

// The ports of the service but those of the editors' own connections.
template <typename Port> QList<MidiEndpoint> listOf(Port& port)
{
    QList<MidiEndpoint> endpoints;
    for (const std::string& name : namesOf(port)) {
        const MidiEndpoint endpoint = RtMidiDriver::endpointFromPortName(name);
        if (!isEditorClient(endpoint.device))
            endpoints.append(endpoint);
    }
    return endpoints;
}

} // namespace

// An open input connection. It owns the handler and the error text because RtMidi holds plain
// pointers to both for as long as the client lives.
class RtMidiDriver::SourceLink : public MidiSourceLink {
public:
    SourceLink(std::unique_ptr<RtMidiIn> in, std::unique_ptr<MidiPacketHandler> handler,
               std::unique_ptr<QString> error)
        : m_handler(std::move(handler)), m_error(std::move(error)), m_in(std::move(in))
    {
    }
    ~SourceLink() override { m_in->closePort(); }

    // `handler` is the pointer that connectSource() gave to setCallback(), so the cast here and
    // the type there must change together.
    static void received(double, std::vector<unsigned char>* message, void* handler)
    {
        if (message && !message->empty())
            (*static_cast<MidiPacketHandler*>(handler))(message->data(), int(message->size()));
    }

private:
    // m_in must stay the last member: members are destroyed in reverse order, so the client goes
    // while its two pointers are still valid.
    std::unique_ptr<MidiPacketHandler> m_handler;
    std::unique_ptr<QString> m_error;
    std::unique_ptr<RtMidiIn> m_in; // closed before the handler and the error go
};

// An open output connection. The cutter lives as long as the link, so a system-exclusive message
// left open by one send() goes on in the next.
class RtMidiDriver::DestinationLink : public MidiDestinationLink {
public:
    DestinationLink(std::unique_ptr<RtMidiOut> out, std::unique_ptr<QString> error)
        : m_error(std::move(error)), m_out(std::move(out))
    {
    }
    ~DestinationLink() override { m_out->closePort(); }

    // One event a message: the services parse no more than one.
    MidiSendStatus send(const unsigned char* data, int length) override
    {
        // sendMessage() returns nothing; a failure shows only as text left by keepError. The text
        // is therefore cleared first, and any report during an event ends the cut. Events handed
        // over before that one are not taken back.
        m_error->clear();
        const bool sent = m_cutter.cut(data, length, [this](const unsigned char* event, int size) {
            m_out->sendMessage(event, size_t(size));
            return m_error->isEmpty();
        });
        return sent ? MidiSendStatus::Sent : MidiSendStatus::Failed;
    }

    QString lastError() const override { return *m_error; }

private:
    std::unique_ptr<QString> m_error;
    OutgoingMessageCutter m_cutter;
    std::unique_ptr<RtMidiOut> m_out;
};

RtMidiDriver::RtMidiDriver() = default;

RtMidiDriver::~RtMidiDriver()
{
    {
        // With the flag set under the lock, the watcher cannot miss the wake-up between its check
        // of m_stop and its wait.
        std::unique_lock lock(m_mutex);
        m_stop = true;
        m_stopWatching.notify_all();
    }
    // Joined after the lock is released, since watch() needs m_mutex to see the flag. Without any
    // listener ever added there is no thread to join.
    if (m_watcher.joinable())
        m_watcher.join();
}

// One line for each driver, however many ports find the sequencer missing,
// in place of the service libraries' own lines; and one when it is found
// again after that.
bool RtMidiDriver::serviceThere() const
{
    const bool there = QFile::exists(QLatin1String(alsaSequencerDevice));
    // exchange() returns the old value, so when several threads find the sequencer missing at
    // once, only the one that changed the flag prints.
    if (!there && !m_toldUnreachable.exchange(true))
        std::fprintf(stderr, "%s: the MIDI service is unreachable: %s; the editor stays offline\n",
                     NS_Utilities_vst_kelta_keltb::ProductTag, noSequencer);
    else if (there && m_toldUnreachable.exchange(false))
        std::fprintf(stderr, "%s: the ALSA sequencer is there now; the editor looks for the instrument\n",
                     NS_Utilities_vst_kelta_keltb::ProductTag);
    return there;
}

MidiEndpoint RtMidiDriver::endpointFromPortName(const std::string& portName)
{
    static const QRegularExpression alsaAddress(QStringLiteral(" \\d+:\\d+$"));
    QString name = QString::fromStdString(portName);
    // The address goes first, as it has a colon too. "Synth:Port 1 20:0" becomes "Synth:Port 1",
    // then device "Synth" and "Port 1"; "Synth 20:0" becomes "Synth", which has no colon and so an
    // empty device.
    name.remove(alsaAddress);
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {QString(), name};
    return {name.left(colon), name.mid(colon + 1)};
}

QString RtMidiDriver::name() const
{
    return QStringLiteral("ALSA");
}

// Called with m_mutex held, which guards the listers and m_listersTried.
bool RtMidiDriver::makeListers() const
{
    if (m_listersTried)
        return m_sourceLister && m_destinationLister;
    // Without the sequencer the listers are tried again at the next look,
    // so that a sequencer loaded later is met.
    if (!serviceThere())
        return false;
    m_listersTried = true;
    try {
        m_sourceLister = std::make_unique<RtMidiIn>(rtApi, clientName);
        m_destinationLister = std::make_unique<RtMidiOut>(rtApi, clientName);
        m_sourceLister->setErrorCallback(keepError, &m_listerError);
        m_destinationLister->setErrorCallback(keepError, &m_listerError);
    } catch (const RtMidiError&) {
        // Both are dropped together, so a failure of the second does not leave a lone lister
        // behind.
        m_sourceLister.reset();
        m_destinationLister.reset();
    }
    return m_sourceLister && m_destinationLister;
}

// Looks at the device itself and not at m_toldUnreachable, so asking needs no lock and prints
// nothing.
QString RtMidiDriver::problem() const
{
    return QFile::exists(QLatin1String(alsaSequencerDevice)) ? QString() : QString::fromLatin1(noSequencer);
}

bool RtMidiDriver::available() const
{
    std::unique_lock lock(m_mutex);
    return makeListers();
}

QList<MidiEndpoint> RtMidiDriver::endpoints(MidiDirection direction) const
{
    std::unique_lock lock(m_mutex);
    if (!makeListers())
        return {};
    return direction == MidiDirection::Source ? listOf(*m_sourceLister) : listOf(*m_destinationLister);
}

// RtMidi connects by position in a list it takes again: when the ports
// changed meanwhile, the connection is made once more.
template <typename Port>
std::unique_ptr<Port> RtMidiDriver::openPort(const MidiEndpoint& endpoint, const char* portName,
                                             QString* error, const std::function<void(Port&)>& prepare) const
{
    constexpr int attempts = 5;
    if (!serviceThere())
        return nullptr;
    auto port = std::make_unique<Port>(rtApi, clientName);
    port->setErrorCallback(keepError, error);
    // The caller's settings must be in place before the port opens, or the first messages could
    // arrive without a callback.
    prepare(*port);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const std::vector<std::string> before = namesOf(*port);
        const int index = indexOf(before, endpoint);
        if (index < 0)
            return nullptr;
        port->openPort(unsigned(index), portName);
        if (!port->isPortOpen())
            return nullptr;
        // The names are compared with their ALSA addresses, so a port replaced by another of the
        // same name counts as a change as well. Equal lists mean that the index still stood for
        // this endpoint when the port was opened.
        if (namesOf(*port) == before)
            return port;
        port->closePort();
    }
    // Reached when the list changed during every one of the attempts.
    return nullptr;
}

std::unique_ptr<MidiSourceLink> RtMidiDriver::connectSource(const MidiEndpoint& source,
                                                            MidiPacketHandler handler)
{
    // The RtMidi client is constructed before keepError is set on it, so a failure there comes as
    // an exception.
    try {
        // Both objects are on the heap because RtMidi gets their addresses before the link exists;
        // moving the owners into the link leaves those addresses unchanged.
        auto error = std::make_unique<QString>();
        auto kept = std::make_unique<MidiPacketHandler>(std::move(handler));
        auto in = openPort<RtMidiIn>(source, inputPortName, error.get(), [&](RtMidiIn& port) {
            // RtMidi by default drops system-exclusive, timing and active sensing messages; the
            // three false values let them through.
            port.ignoreTypes(false, false, false);
            port.setCallback(&SourceLink::received, kept.get());
        });
        return in ? std::make_unique<SourceLink>(std::move(in), std::move(kept), std::move(error)) : nullptr;
    } catch (const RtMidiError&) {
        return nullptr;
    }
}

std::unique_ptr<MidiDestinationLink> RtMidiDriver::openDestination(const MidiEndpoint& destination)
{
    try {
        auto error = std::make_unique<QString>();
        auto out = openPort<RtMidiOut>(destination, outputPortName, error.get(), [](RtMidiOut&) {});
        return out ? std::make_unique<DestinationLink>(std::move(out), std::move(error)) : nullptr;
    } catch (const RtMidiError&) {
        return nullptr;
    }
}

bool RtMidiDriver::acceptsPieces() const
{
    return false;
}

int RtMidiDriver::addEndpointsListener(EndpointsListener changed)
{
    const int id = m_listeners.add(std::move(changed));
    std::unique_lock lock(m_mutex);
    // One thread serves all listeners; it keeps running when the last of them is removed.
    if (!m_watcher.joinable())
        m_watcher = std::thread([this] { watch(); });
    return id;
}

void RtMidiDriver::removeEndpointsListener(int id)
{
    m_listeners.remove(id);
}

void RtMidiDriver::watch()
{
    // The state at the start is only the base for comparison; listeners are not told of it.
    QList<MidiEndpoint> sources = endpoints(MidiDirection::Source);
    QList<MidiEndpoint> destinations = endpoints(MidiDirection::Destination);
    QString lastProblem = problem();
    bool again = false; // a listener could not follow the last change yet
    for (;;) {
        {
            // Held for the wait alone: endpoints() locks the same mutex, which is not recursive,
            // and notify() runs without it, so a listener may ask for the endpoints.
            std::unique_lock lock(m_mutex);
            // The flag may have been set while the lists were being read, when nobody was waiting
            // for the wake-up. A wait that ends early merely brings the next look forward.
            if (!m_stop)
                m_stopWatching.wait_for(lock, watchInterval);
            if (m_stop)
                return;
        }
        QList<MidiEndpoint> nowSources = endpoints(MidiDirection::Source);
        QList<MidiEndpoint> nowDestinations = endpoints(MidiDirection::Destination);
        QString nowProblem = problem();
        if (nowSources != sources || nowDestinations != destinations || nowProblem != lastProblem || again) {
            sources = std::move(nowSources);
            destinations = std::move(nowDestinations);
            lastProblem = std::move(nowProblem);
            again = m_listeners.notify();
        }
    }
}

} // namespace Transport_vst_kelta_keltb

/*
 * Gives one port index an input and an output on the MIDI service and keeps identities for the
 * ports the service lists. A refresh matches the endpoints to stored or passing identities, then
 * builds from them a list sorted by number and the map of names; selecting looks an identity up in
 * that list and opens the transport by its number. Input runs under the read lock to the receiver,
 * after the thru output if that is wanted. Changes of the service are noticed in the driver's
 * callback and handled in queued calls.
 */
#include "genericeditor/midiports/TInputOutput.h"

#include "genericeditor/midiports/MemAPIReceiver.h"

#include "console/ports/InstrumentPortName.h"

#include "framework/memapi/MemAPIResults.h"
#include "framework/transport/MacIMIDIPortAccessor.h"
#include "framework/transport/PortMapValue.h"
#include "framework/transport/StoredPortLists.h"
#include "framework/transport/TMacMIDI.h"
#include "framework/utilities/SettingsFiles.h"

#include <algorithm>

using namespace Transport_vst_kelta_keltb;

namespace GenericEditor_vst_kelta_keltb {

namespace {

MidiDirection serviceDirection(int direction)
{
    return direction == TInputOutput::Output ? MidiDirection::Destination : MidiDirection::Source;
}

bool validDirection(int direction)
{
    return direction == TInputOutput::Input || direction == TInputOutput::Output;
}

// Note, key pressure, controller, program, channel pressure, pitch bend.
bool isChannelMessage(int length, const void* data)
{
    // An empty message counts as status 0, so its data is not touched. 0x90 and 0xEF pass; 0xF0,
    // which opens a system-exclusive message, and a data byte such as 0x3C do not.
    const unsigned char status = length > 0 ? *static_cast<const unsigned char*>(data) : 0;
    return status >= 0x80 && status < 0xF0;
}

} // namespace

void TInputOutput::ReleaseTransport::operator()(TMIDITransport* transport) const
{
    transport->Release();
}

TInputOutput::TInputOutput(int index, PortStore store, std::shared_ptr<MidiDriver> driver)
    : m_index(index), m_store(std::move(store)), m_driver(std::move(driver)),
      m_transport(new TMacMIDI(this, m_driver))
{
    updatePortInformation();
    // Noted before the listener is registered: its notices are compared with these two values, so
    // the state found at the start is not announced as a change.
    m_serviceRan = m_driver->available();
    m_toldProblem = m_driver->problem();
    m_serviceListener =
        std::make_unique<EndpointsListenerRegistration>(*m_driver, [this] { return serviceNotice(); });
}

// Only compares and queues, so the driver's callback is not held up by port work, and Qt drops the
// queued calls if this object goes first. If the service ran at construction, notices that find it
// running, gone, gone and running queue nothing, one tellServiceWent, nothing and one
// followService.
bool TInputOutput::serviceNotice()
{
    const bool runs = m_driver->available();
    // The exchange sets the new state and answers the old one in a single step, so of two notices
    // arriving together just one queues the change.
    if (runs && !m_serviceRan.exchange(true))
        QMetaObject::invokeMethod(this, [this] { followService(); }, Qt::QueuedConnection);
    if (!runs && m_serviceRan.exchange(false))
        QMetaObject::invokeMethod(this, [this] { tellServiceWent(); }, Qt::QueuedConnection);
    if (problemChanged())
        QMetaObject::invokeMethod(this, [this] { tellServiceChanged(); }, Qt::QueuedConnection);
    return false;
}

bool TInputOutput::problemChanged()
{
    // The driver is asked before the lock is taken, so no call into it is made while
    // m_problemMutex is held.
    QString problem = m_driver->problem();
    std::lock_guard lock(m_problemMutex);
    if (problem == m_toldProblem)
        return false;
    m_toldProblem = std::move(problem);
    return true;
}

QString TInputOutput::serviceName() const
{
    return m_driver->name();
}

QString TInputOutput::serviceProblem() const
{
    return m_driver->problem();
}

// The receiver changes on the GUI thread only, where it is told: it is told
// without the read lock, since choosing the ports may wait for a read under
// way.
ProxyReceiver* TInputOutput::receiver()
{
    std::lock_guard lock(m_readMutex);
    return m_receiver.get();
}

void TInputOutput::tellServiceChanged()
{
    if (ProxyReceiver* told = receiver())
        told->serviceChanged();
}

void TInputOutput::tellServiceWent()
{
    if (ProxyReceiver* told = receiver())
        told->serviceWent();
}

void TInputOutput::followService()
{
    // The lists are refreshed before the receiver is told, because it chooses its ports from them.
    updatePortInformation();
    if (ProxyReceiver* told = receiver())
        told->serviceCame();
}

TInputOutput::~TInputOutput() = default;

void TInputOutput::connect(MemAPI_vst_kelta_keltb::IMemAPI* memapi)
{
    connect(memapi != nullptr ? std::make_unique<MemAPIReceiver>(*memapi) : nullptr);
}

void TInputOutput::connect(std::unique_ptr<ProxyReceiver> receiver)
{
    // Declared before the lock and so destroyed after it is released: the old receiver's
    // destructor runs outside the read lock. Since reads hold that lock, none still uses the old
    // receiver by then.
    std::unique_ptr<ProxyReceiver> previous;
    std::lock_guard lock(m_readMutex);
    previous = std::exchange(m_receiver, std::move(receiver));
    m_connected = m_receiver != nullptr;
}

// Answers length when the message was taken and 0 when it was not; the receiver's own answer is
// the reverse, 0 for taken, hence the mapping at the end. With thru on, the output is written
// first, and a channel message that cannot be written does not reach the receiver.
int TInputOutput::read(int length, const void* data, bool first, bool channel)
{
    std::lock_guard lock(m_readMutex);
    if (m_receiver == nullptr)
        return 0;
    if (m_receiveChannelMessages && m_receiver->wantsThru()) {
        if (length <= 0)
            return 0;
        // Only channel messages go through: a system-exclusive message from
        // the host never reaches the instrument this way.
        if (isChannelMessage(length, data) && !write(length, data))
            return 0;
    }
    return m_receiver->readMIDIFromPort(m_index, data, length, !first, channel) != 0 ? 0 : length;
}

void TInputOutput::readPacket(std::span<const QByteArray> messages)
{
    std::lock_guard lock(m_readMutex);
    if (m_receiver != nullptr)
        m_receiver->readMIDIPacketFromPort(m_index, messages);
}

bool TInputOutput::write(int length, const void* data)
{
    return m_connected && m_outputOpen && m_transport->outputData(length, data);
}

void TInputOutput::setReceiveChannelMessages(bool on)
{
    m_receiveChannelMessages = on;
}

bool TInputOutput::receiveChannelMessages() const
{
    return m_receiveChannelMessages;
}

int TInputOutput::selectPorts(const QUuid* ports, int)
{
    if (ports == nullptr)
        return MemAPI_vst_kelta_keltb::MemAPI_BadArgument;
    // The array is indexed by direction, so it must hold both entries. The output is selected
    // first and is thus in place when the new input begins to deliver.
    selectPort(ports[Output], Output);
    selectPort(ports[Input], Input);
    return MemAPI_vst_kelta_keltb::MemAPI_Success;
}

QUuid TInputOutput::portIdentity(int direction) const
{
    // A selection whose port did not open keeps its identity in m_selected but answers a null one
    // here.
    return validDirection(direction) && m_selected[direction].open ? m_selected[direction].identity : QUuid();
}

void TInputOutput::Release()
{
    // There is no count: a single Release ends the object.
    delete this;
}

QUuid TInputOutput::portIdentity(const QString& name, bool output) const
{
    const TMIDIPortMap& plugs = m_plugs[output ? Output : Input];
    // The name is compared with the whole map value, the port number included, not with the
    // identifier alone.
    for (auto it = plugs.cbegin(); it != plugs.cend(); ++it)
        if (it.value() == name)
            return it.key();
    return {};
}

QString TInputOutput::portName(const QUuid& id) const
{
    for (const TMIDIPortMap& plugs : m_plugs)
        if (plugs.contains(id))
            return plugs.value(id);
    return QString::fromLatin1(unknownPortName);
}

int TInputOutput::numberOfPlugs(bool output) const
{
    return int(plugs(output)->size());
}

const TMIDIPortMap* TInputOutput::plugs(bool output) const
{
    return &m_plugs[output ? Output : Input];
}

TMIDIInputCounters TInputOutput::inputCounters() const
{
    return m_transport->inputCounters();
}

int TInputOutput::getNumPorts(int direction) const
{
    return validDirection(direction) ? int(m_driver->endpoints(serviceDirection(direction)).size()) : 0;
}

QString TInputOutput::identifierForIndex(int direction, int index) const
{
    return validDirection(direction) ? MacIMIDIPortAccessor::identifierAt(*m_driver, index, direction == Output)
                                     : QString();
}

void TInputOutput::updatePortInformation()
{
    for (int direction : {Input, Output})
        updateIdentities(direction);
    for (int direction : {Input, Output})
        buildPortList(direction);
}

void TInputOutput::updateIdentities(int direction)
{
    NS_Utilities_vst_kelta_keltb::UserSettings settings(m_store.organisation, m_store.application);
    StoredPortLists stored = StoredPortLists::read(settings, direction == Output);
    TMIDIPortMap& identities = m_identities[direction];
    identities.clear();
    const int count = getNumPorts(direction);
    QHash<QString, int> passingTaken;
    for (int j = 0; j < count; ++j) {
        const QString identifier = identifierForIndex(direction, j);
        // A port without a name is skipped, but its number is not given to the next one: with the
        // names A, none and B, the ports get the numbers 1 and 3, which the transport needs to
        // open the right endpoint.
        if (identifier.isEmpty())
            continue;
        QUuid identity = stored.take(identifier);
        if (identity.isNull() && Console_vst_kelta_keltb::isInstrumentPortName(identifier, direction == Output)) {
            identity = QUuid::createUuid();
            stored.append(j + 1, identifier, identity);
        }
        if (identity.isNull()) {
            // Another program's port: an identity for this run, none stored
            // since (stored ones were taken above).
            QList<QUuid>& passing = m_passing[direction][identifier];
            // Ports of one name share a list of passing identities, and this counts those used in
            // the current pass. With two ports named X, the first finds 0 of 0 used and appends an
            // entry, the second finds 1 of 1 used and appends another; the next refresh hands out
            // the same two in the order the service lists the ports.
            int& taken = passingTaken[identifier];
            while (taken < passing.size() && stored.contains(passing[taken]))
                ++taken;
            if (taken == passing.size())
                passing.append(QUuid::createUuid());
            identity = passing[taken++];
        }
        identities.insert(identity, PortMapValue::make(j + 1, identifier));
    }
    stored.write(settings);
}

// Stores a passing identity once its port has been opened, so that a later run can find the port
// under it again. An identity that is not a passing one is left alone.
void TInputOutput::adopt(const QUuid& identity, int direction)
{
    const QString port = m_identities[direction].value(identity);
    const qsizetype semicolon = port.indexOf(QLatin1Char(';'));
    if (semicolon < 0)
        return;
    // Only the first semicolon separates: "3;A;B" gives the number 3 and the identifier "A;B".
    const QString identifier = port.mid(semicolon + 1);
    if (!m_passing[direction].value(identifier).contains(identity))
        return;
    NS_Utilities_vst_kelta_keltb::UserSettings settings(m_store.organisation, m_store.application);
    StoredPortLists stored = StoredPortLists::read(settings, direction == Output);
    if (stored.contains(identity))
        return;
    stored.append(port.left(semicolon).toInt(), identifier, identity);
    stored.write(settings);
}

void TInputOutput::buildPortList(int direction)
{
    std::vector<PortRecord>& ports = m_ports[direction];
    ports.clear();
    const TMIDIPortMap& identities = m_identities[direction];
    for (auto it = identities.cbegin(); it != identities.cend(); ++it) {
        const qsizetype semicolon = it.value().indexOf(QLatin1Char(';'));
        if (semicolon < 0)
            continue;
        ports.push_back({it.value().left(semicolon).toULong(), it.key(), it.value().mid(semicolon + 1)});
    }
    // The map is keyed by identity, so the order of the service is restored here by number.
    // Compared as numbers, 2 comes before 10, which it would not as text.
    std::stable_sort(ports.begin(), ports.end(),
                     [](const PortRecord& a, const PortRecord& b) { return a.number < b.number; });
    TMIDIPortMap& plugs = m_plugs[direction];
    plugs.clear();
    for (const PortRecord& port : ports)
        plugs.insert(port.identity, PortMapValue::make(int(port.number), port.identifier));
}

// The number 0 means not found, which is free for this because ports are numbered from 1. A caller
// that wants only the yes or no may pass null for portNumber.
bool TInputOutput::referPort(const QUuid& identity, int direction, unsigned long* portNumber) const
{
    unsigned long number = 0;
    if (validDirection(direction))
        for (const PortRecord& port : m_ports[direction])
            if (port.identity == identity) {
                number = port.number;
                break;
            }
    if (portNumber != nullptr)
        *portNumber = number;
    return number != 0;
}

// Brings one direction to the port with this identity. If that port is already open it stays open
// and just its number is refreshed, so choosing it again does not interrupt the traffic; otherwise
// the old port is closed before the new one is opened. An identity that is not listed, or whose
// port fails to open, leaves the direction closed but remembered, and selecting it again makes a
// new attempt.
void TInputOutput::selectPort(const QUuid& identity, int direction)
{
    if (!validDirection(direction))
        return;
    unsigned long number = 0;
    const bool found = referPort(identity, direction, &number);
    Selection& selected = m_selected[direction];
    if (selected.open) {
        if (selected.identity == identity) {
            selected.number = number;
            return;
        }
        closePort(direction);
    }
    bool open = false;
    if (found) {
        open = (direction == Input ? m_transport->openInput(int(number)) : m_transport->openOutput(int(number))) != 0;
        if (open) {
            m_transport->registerMIDIobserver(this);
            // Adopted only after a successful open, so that ports merely seen in a refresh do not
            // fill the stored lists.
            adopt(identity, direction);
        }
    }
    selected = {number, identity, open};
    if (direction == Output)
        m_outputOpen = open;
}

void TInputOutput::closePort(int direction)
{
    if (direction == Input) {
        m_transport->closeInput(); // waits for a read under way
    } else {
        // Cleared before the transport closes, so that write turns new messages away first.
        m_outputOpen = false;
        m_transport->closeOutput();
    }
    m_selected[direction] = {};
}

} // namespace GenericEditor_vst_kelta_keltb

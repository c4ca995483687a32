/*
 * Runs the socket side of event traffic: it sets up adapters, keeps the list of socket records,
 * reads events off them and routes these to carriers. The port manager's loop calls preSelect()
 * and postSelect(), then readEvent() for the descriptor found, and hands the event to execEvent()
 * or execEventInSync(). These find a server by name for a connect request and a carrier by id
 * otherwise. Records are counted by use and shared between carriers. An ended stream is closed at
 * once, but carriers hear of it later through a queued notice.
 */
#include "servers/evtsrv/SocketCarrierManager.h"

#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/CarrierCommand.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/Convertor.h"
#include "servers/evtsrv/EventHeader.h"
#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/evtsrv/PollSet.h"
#include "servers/evtsrv/PortFinder.h"
#include "servers/evtsrv/ProcessId.h"
#include "servers/evtsrv/SocketCarrier.h"
#include "servers/evtsrv/TcpAdapter.h"
#include "servers/evtsrv/TcpConnectionAccepter.h"
#include "servers/evtsrv/UdpAdapter.h"
#include "servers/evtsrv/WireValues.h"

#include <net/if.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

using WSTD_vst_kelta_keltb::WDebug;

namespace EvtSrv_vst_kelta_keltb {

// First port for the next manager built without an explicit one, so that managers of one process
// start at different ports.
std::atomic<uint16_t> SocketCarrierManager::nextPortNumber{SocketCarrierManager::Default_FirstPort};
std::atomic<int> SocketCarrierManager::selfInstanceCounter{0};

namespace {

bool kindWithin(uint32_t kind, uint32_t mask)
{
    // True when `kind` has no bit outside `mask`. A TCP and IPv6 adapter fits a mask of TCP, UDP
    // and IPv6, but not one of TCP and IPv4, so both protocol and family have to be allowed.
    return (kind & ~mask) == 0;
}

// Switch `bit` on when `variable` exists.
void foldSwitch(unsigned int& behave, const char* variable, unsigned int bit)
{
    if (std::getenv(variable))
        behave |= bit;
}

} // namespace

SocketCarrierManager::SocketCarrierManager(EventPortManager* manager, unsigned int behave)
    : m_manager(manager), m_behave(behave), m_nextCarrierId(0), m_carrierIdWrapped(false)
{
    ++selfInstanceCounter;
    initSocket(nextPortNumber);
    // The adapters may have moved up past occupied ports, so the ports actually held decide where
    // the next manager starts. With 7000 and 7001 held it starts at 7002.
    uint16_t highest = 0;
    for (const auto& adapter : m_adapters)
        highest = std::max(highest, adapter->getPort());
    if (highest != 0 && highest < 65535) {
        uint16_t current = nextPortNumber;
        // Raises the shared number but never lowers it: a failed exchange reloads `current`, and
        // the loop ends if another manager has already gone higher.
        while (current <= highest && !nextPortNumber.compare_exchange_weak(current, highest + 1)) {
        }
    }
}

SocketCarrierManager::SocketCarrierManager(EventPortManager* manager, unsigned int behave, uint16_t firstPort)
    : m_manager(manager), m_behave(behave), m_nextCarrierId(0), m_carrierIdWrapped(false)
{
    ++selfInstanceCounter;
    initSocket(firstPort);
}

SocketCarrierManager::~SocketCarrierManager()
{
    cleanupSocket();
    --selfInstanceCounter;
}

void SocketCarrierManager::initSocket(uint16_t firstPort)
{
    // The environment can only switch protocols and families off; what the constructor's `behave`
    // disabled stays disabled.
    foldSwitch(m_behave, "EVTSRV_STOP_SOCKET_V6", ConBehave_DisableIPv6);
    foldSwitch(m_behave, "EVTSRV_STOP_SOCKET_V4", ConBehave_DisableIPv4);
    foldSwitch(m_behave, "EVTSRV_STOP_SOCKET_TCP", ConBehave_DisableTcp);
    foldSwitch(m_behave, "EVTSRV_STOP_SOCKET_UDP", ConBehave_DisableUdp);
    // Takes precedence over the port passed by either constructor.
    if (const char* port = std::getenv("EVTSRV_SOCKET_PORT"))
        firstPort = static_cast<uint16_t>(std::atoi(port));
    const bool v6 = !(m_behave & ConBehave_DisableIPv6);
    const bool v4 = !(m_behave & ConBehave_DisableIPv4);
    // A port of 0 lets the system choose each adapter's port.
    const auto secondPort = [firstPort](bool afterFirst) {
        // With both families on and a first port of 7000, IPv6 starts at 7000 and IPv4 at 7001.
        // With IPv6 off, IPv4 starts at 7000 itself. UDP repeats the same numbers, which TCP does
        // not occupy for it.
        return afterFirst && firstPort != 0 ? static_cast<uint16_t>(firstPort + 1) : firstPort;
    };
    if (!(m_behave & ConBehave_DisableTcp)) {
        m_accepter = std::make_unique<TcpConnectionAccepter>(this);
        if (v6)
            m_adapters.push_back(std::make_unique<TcpAdapter>(this, ProtocolKind_Tcp | ProtocolKind_IPv6, firstPort));
        if (v4)
            m_adapters.push_back(
                std::make_unique<TcpAdapter>(this, ProtocolKind_Tcp | ProtocolKind_IPv4, secondPort(v6)));
        // Has to run before the UDP adapters are added: at this point the list holds TcpAdapter
        // objects alone, which the static_cast relies on.
        for (const auto& adapter : m_adapters)
            m_accepter->addAdapter(static_cast<TcpAdapter*>(adapter.get()));
    }
    if (!(m_behave & ConBehave_DisableUdp)) {
        if (v6)
            m_adapters.push_back(std::make_unique<UdpAdapter>(this, ProtocolKind_Udp | ProtocolKind_IPv6, firstPort));
        if (v4)
            m_adapters.push_back(
                std::make_unique<UdpAdapter>(this, ProtocolKind_Udp | ProtocolKind_IPv4, secondPort(v6)));
    }
    for (const auto& adapter : m_adapters)
        adapter->initSocket();
    m_manager->cancelSelect();
    if (m_accepter)
        m_accepter->init();
}

void SocketCarrierManager::cleanupSocket()
{
    if (m_accepter)
        m_accepter->cleanup();
    // Connections still queued by the accepter are moved to m_records first, so that the loop
    // below closes them as well.
    takeAcceptedRecords();
    for (const auto& adapter : m_adapters)
        adapter->cleanupSocket();
    for (const SocketRecordPtr& record : m_records) {
        // A borrowed descriptor is not the record's to close.
        if (!record->borrowed)
            closeSocket(*record);
    }
    m_records.clear();
    m_current.reset();
}

_CarrierKind SocketCarrierManager::getCarrierKind() const
{
    return CarrierKind_Socket;
}

Carrier* SocketCarrierManager::createCarrier(EventPort* port, const char* name)
{
    return new SocketCarrier(this, port, name);
}

// `address` must have room for SocketRecord::Address_Size bytes. The variables
// EVTSRV_SOCKET_ADDRESS_<name> and EVTSRV_SOCKET_PORT_<name> are looked at first, and the port
// finder is asked when there is no address variable. `address` and `port` are overwritten even if
// the call fails.
bool SocketCarrierManager::getAddress(const char* name, char* address, uint16_t& port, uint32_t& scope)
{
    port = Default_FirstPort;
    scope = 0;
    address[0] = '\0';
    const std::string suffix = name ? name : "";
    const char* addressText = std::getenv(("EVTSRV_SOCKET_ADDRESS_" + suffix).c_str());
    if (addressText) {
        std::strncpy(address, addressText, SocketRecord::Address_Size - 1);
        address[SocketRecord::Address_Size - 1] = '\0';
    }
    if (const char* portText = std::getenv(("EVTSRV_SOCKET_PORT_" + suffix).c_str()))
        port = static_cast<uint16_t>(std::atoi(portText));
    if (!addressText) {
        PortFinder* finder = m_manager->getPortFinder(CarrierKind_Socket);
        // Starts from the default port or the port variable, so a finder that leaves the port
        // alone keeps that value.
        unsigned short found = port;
        if (!finder || !finder->getAddress(name, address, found))
            return false;
        address[SocketRecord::Address_Size - 1] = '\0';
        port = found;
    }
    std::string text = address;
    const std::string interface = SocketAdapter::removeIfIndex(text);
    // The lengths differ exactly when a '%' part was cut off. The interface name behind it becomes
    // the scope, which is 0 if no such interface exists. The shortened text fits the buffer it
    // came from.
    if (text.size() != std::strlen(address)) {
        scope = if_nametoindex(interface.c_str());
        std::strcpy(address, text.c_str());
    }
    return true;
}

bool SocketCarrierManager::canConnectCarrier(const char* serverName, unsigned int behave)
{
    // Looked for in the caller's flags alone, unlike the protocol and family switches, which also
    // count when set on the manager.
    if (behave & ConBehave_DisableOverNetwork)
        return false;
    const unsigned int joined = behave | m_behave;
    if ((joined & ConBehave_DisableTcp) && (joined & ConBehave_DisableUdp))
        return false;
    // Without a protocol or without a family no adapter can fit, so the address is not looked up.
    if ((joined & ConBehave_DisableIPv6) && (joined & ConBehave_DisableIPv4))
        return false;
    char address[SocketRecord::Address_Size];
    uint16_t port = 0;
    uint32_t scope = 0;
    if (getAddress(serverName, address, port, scope))
        return true;
    PortFinder* finder = m_manager->getPortFinder(CarrierKind_Socket);
    return finder && finder->findPort(serverName);
}

bool SocketCarrierManager::addAddress(const char* name, char* address, unsigned short port)
{
    const std::string suffix = name ? name : "";
    // The environment is where getAddress() looks first, so an address added here overrides the
    // port finder, and a later call for the same name replaces the earlier one.
    setenv(("EVTSRV_SOCKET_ADDRESS_" + suffix).c_str(), address, 1);
    setenv(("EVTSRV_SOCKET_PORT_" + suffix).c_str(), std::to_string(port).c_str(), 1);
    return true;
}

void SocketCarrierManager::addRecord(const SocketRecordPtr& record)
{
    // m_records is used without a lock. A record made on another thread goes through
    // addAcceptedRecord() instead.
    m_records.push_back(record);
}

void SocketCarrierManager::addAcceptedRecord(const SocketRecordPtr& record)
{
    {
        // The lock ends before exitSelect(), so a loop that wakes up can enter
        // takeAcceptedRecords() without waiting for this thread.
        std::lock_guard lock(m_acceptedMutex);
        m_accepted.push_back(record);
    }
    m_manager->exitSelect();
}

void SocketCarrierManager::takeAcceptedRecords()
{
    std::lock_guard lock(m_acceptedMutex);
    for (SocketRecordPtr& record : m_accepted)
        m_records.push_back(std::move(record));
    m_accepted.clear();
}

int SocketCarrierManager::preSelect(PollSet& set)
{
    // New connections join here, at the start of a turn, so they are part of the coming wait.
    takeAcceptedRecords();
    int highest = 0;
    for (const SocketRecordPtr& record : m_records) {
        // A borrowed record uses a descriptor it does not own, and a closed one has none; neither
        // is waited on under its own entry.
        if (record->borrowed || record->fd == Socket_Void)
            continue;
        set.add(record->fd);
        highest = std::max(highest, record->fd);
    }
    return highest;
}

int SocketCarrierManager::postSelect(const PollSet& set)
{
    // Reports one record per call, the first readable one in list order. m_current remembers it,
    // so that the reads that follow resolve the descriptor to this very record.
    for (const SocketRecordPtr& record : m_records) {
        if (!record->borrowed && record->fd != Socket_Void && set.isReadable(record->fd)) {
            m_current = record;
            return record->fd;
        }
    }
    return Fd_Void;
}

SocketRecordPtr SocketCarrierManager::recordFor(int fd) const
{
    // m_current is cleared when its record is released or ended, so a descriptor number the system
    // has given out again does not lead to the old record.
    if (m_current && m_current->fd == fd)
        return m_current;
    for (const SocketRecordPtr& record : m_records) {
        if (record->fd == fd && !record->borrowed)
            return record;
    }
    return nullptr;
}

// Turns a plain reference into shared ownership. Null means the record has already left the list,
// which endOfStream() uses to notice a second call.
SocketRecordPtr SocketCarrierManager::findRecord(const SocketRecord& wanted) const
{
    for (const SocketRecordPtr& record : m_records) {
        if (record.get() == &wanted)
            return record;
    }
    return nullptr;
}

unsigned int SocketCarrierManager::readData(int fd, void* buffer, long size)
{
    return readData(fd, buffer, size, nullptr);
}

unsigned int SocketCarrierManager::readData(int fd, void* buffer, long size, read_ext_info_t* ext)
{
    // The local pointer keeps the record alive for the whole read, even if the adapter ends the
    // stream and the list lets go of it.
    const SocketRecordPtr record = recordFor(fd);
    if (!record)
        return EvtRes_DoNothing;
    return record->adapter->readData(*record, buffer, size, ext);
}

unsigned int SocketCarrierManager::refuseEvent(SocketRecord& record)
{
    record.adapter->endOfEvent();
    // A connection cannot find the next event behind a bad one; a datagram
    // socket, which carries every UDP peer, only drops the datagram.
    if (record.adapter->getKind() & ProtocolKind_Tcp)
        endOfStream(record);
    return EvtRes_NetworkPortError;
}

// Reads the header first and then the payload length it announces. EvtRes_DoNothing from the
// header read means no event has begun. After that point an event is either completed or refused,
// because the header bytes have been consumed.
unsigned int SocketCarrierManager::readEvent(int fd, MemoryHolder& holder)
{
    const SocketRecordPtr record = recordFor(fd);
    if (!record)
        return EvtRes_DoNothing;
    holder.clear();
    unsigned int result = readData(fd, holder.getBuffer(), MemoryHolder::Header_Size, nullptr);
    if (result != EvtRes_Success) {
        if (result != EvtRes_DoNothing)
            record->adapter->endOfEvent();
        return result;
    }
    const uint32_t length = EventHeader::getPayloadLength(holder);
    const uint16_t command = EventHeader::getCommand(holder);
    // The length comes from the peer, so it is checked before the holder is asked for that much
    // room.
    if (length > Payload_Max) {
        WDebug::dumpError("!!! SocketCarrierManager::readEvent) pid = %d payload of %u bytes exceeds %u; "
                          "refused.\n",
                          processId(), length, Payload_Max);
        return refuseEvent(*record);
    }
    if (length != 0 || command == CarrierCommand_Connect) {
        // A connect event gets the sender's address and scope, as seen by the socket, stored
        // behind its payload. With a payload of 40 bytes it lies at Header_Size + 40, where
        // decodeConnect() looks for it. The payload length in the header does not include it.
        const unsigned int extra = command == CarrierCommand_Connect ? sizeof(SocketReadExt) : 0;
        const unsigned int at = holder.getCurrentOffset(length + extra);
        SocketReadExt ext{};
        // The header is in: wait for the rest of the event behind it.
        for (;;) {
            result = readData(fd, holder.getBuffer() + at, length, extra ? &ext : nullptr);
            pollfd rest{fd, POLLIN, 0};
            // Sockets do not block, so a payload that is still on its way reads as
            // EvtRes_DoNothing. poll() then waits for more; the loop ends once a read gives
            // another result or the wait brings nothing.
            if (result != EvtRes_DoNothing || poll(&rest, 1, CarrierManager::getRestOfEventWait()) <= 0)
                break;
        }
        // The wait ran out with the header already taken. What arrives later would be read as a
        // new header, so the event is refused.
        if (result == EvtRes_DoNothing) {
            WDebug::dumpError(
                "!!! SocketCarrierManager::readEvent) pid = %d event cut short; the connection ends.\n",
                processId());
            return refuseEvent(*record);
        }
        if (extra)
            std::memcpy(holder.getBuffer() + at + length, &ext, sizeof(ext));
        holder.rewind();
    }
    record->adapter->endOfEvent();
    return result;
}

SocketCarrier* SocketCarrierManager::findServer(const std::string& name) const
{
    return findNamed(m_carriers, name);
}

SocketCarrier* SocketCarrierManager::findCarrier(uint64_t id) const
{
    return findById(m_carriers, id);
}

bool SocketCarrierManager::isExisting(const char* name) const
{
    return name && findServer(name) != nullptr;
}

// Finds the socket on which to answer a client. Whichever way the record is found, it comes back
// with one more use, which the caller passes on to a registration or gives back.
SocketRecordPtr SocketCarrierManager::senderRecord(uint32_t mask, const SocketReadExt& ext, uint16_t peerPort,
                                                   uint16_t clientEndPort)
{
    for (const SocketRecordPtr& record : m_records) {
        if (!kindWithin(record->adapter->getKind(), mask) ||
            std::strncmp(record->address, ext.address, SocketRecord::Address_Size) != 0)
            continue;
        // A connection whose peer port is not yet known is recognised by the client end port named
        // in the request. From now on it is known by the port of the peer's adapter, so later
        // lookups find it by the second test.
        if (record->peerPort == SocketRecord::Port_Unknown && record->clientEndPort == clientEndPort) {
            record->peerPort = peerPort;
            ++record->count;
            return record;
        }
        if (record->peerPort == peerPort && record->fd != Socket_Void) {
            ++record->count;
            return record;
        }
    }
    char address[SocketRecord::Address_Size];
    std::memcpy(address, ext.address, sizeof(address));
    address[SocketRecord::Address_Size - 1] = '\0';
    // No record leads to this peer yet, so a socket is opened back to the address the request came
    // from, at its adapter's port.
    return openSocket(mask, address, peerPort, ext.scope, false);
}

namespace {

// The fields of a connect request in the order SocketCarrier::connectBySockInfo() writes them,
// followed by what the receiving socket noted about the sender.
struct ConnectRequest {
    std::string client;
    std::string server;
    // The kind of the client's adapter. Used as a mask, it restricts the answer to the same
    // protocol and address family.
    uint32_t mask = 0;
    // The port of the client's adapter, which can differ from the port its connection comes from.
    uint16_t peerPort = 0;
    uint16_t clientEndPort = 0;
    SocketReadExt ext{};
};

// Leaves the holder positioned behind the decoded fields, so registerCarrier() finds the client's
// own payload next. On false `request` may be partly filled and must not be used.
bool decodeConnect(MemoryHolder& holder, ConnectRequest& request)
{
    if (!Convertor::decode(holder, request.client) || !Convertor::decode(holder, request.server) ||
        !holder.read(request.mask) || !holder.read(request.peerPort) || !holder.read(request.clientEndPort))
        return false;
    const unsigned int extAt = MemoryHolder::Header_Size + EventHeader::getPayloadLength(holder);
    // Without the sender's address behind the payload there is nobody to answer, so the request is
    // rejected before the copy.
    if (extAt + sizeof(SocketReadExt) > holder.getUsedSize())
        return false;
    std::memcpy(&request.ext, holder.getBuffer() + extAt, sizeof(request.ext));
    // The address is compared and copied as a C string later, so it is ended here whatever
    // arrived.
    request.ext.address[SocketRecord::Address_Size - 1] = '\0';
    return true;
}

} // namespace

unsigned int SocketCarrierManager::execEvent(MemoryHolder& holder)
{
    const uint16_t command = EventHeader::getCommand(holder);
    // The notice that endOfStream() queued has no receiver, so it is handled before an id is
    // looked up.
    if (command == CarrierCommand_StreamEnded) {
        tellEndedRecords();
        return EvtRes_Success;
    }
    if (command == CarrierCommand_Connect) {
        ConnectRequest request;
        if (!decodeConnect(holder, request))
            return EvtRes_DoNothing;
        const SocketRecordPtr record = senderRecord(request.mask, request.ext, request.peerPort, request.clientEndPort);
        if (!record)
            return EvtRes_DoNothing;
        SocketCarrier* server = findServer(request.server);
        if (!server) {
            // Returns the use senderRecord() added but leaves the socket open. releaseSocket()
            // would close it on the last use.
            --record->count;
            WDebug::dumpError("!!! SocketCarrierManager::execEvent:: can't find a server carrier [ %s -> %s ].\n",
                              request.client.c_str(), request.server.c_str());
            return EvtRes_DoNothing;
        }
        return server->registerCarrier(record, request.client, &holder, holder, nullptr);
    }
    // Other events are addressed by carrier id. One whose receiver has left the table is dropped
    // without an answer.
    SocketCarrier* carrier = findCarrier(EventHeader::getReceiver(holder));
    if (!carrier)
        return EvtRes_DoNothing;
    if (command == CarrierCommand_Disconnect) {
        std::string client;
        if (!Convertor::decode(holder, client))
            return EvtRes_DoNothing;
        return carrier->unregisterCarrier(client, &holder, EventHeader::getSender(holder), nullptr);
    }
    return carrier->receive(&holder);
}

unsigned int SocketCarrierManager::answer(const carrier_info_t& to, unsigned int result)
{
    MemoryHolder empty(MemoryHolder::PayloadSize_Default);
    // The result travels in the event's type field. With no `out` holder, sendEvent() does not
    // wait for a reply.
    return sendEvent("", to, CarrierCommand_Return, result, &empty, nullptr, EvtBehave_Void);
}

// Decides at once what a waiting peer is told when its event cannot simply run. A limit of 0 runs
// the request, 2 confirms it and leaves a delayed event in `holder` for the caller, signalled by
// EvtRes_Delay, and other values answer EvtRes_Retry.
unsigned int SocketCarrierManager::execEventInSync(unsigned short command, MemoryHolder& holder)
{
    if (command == CarrierCommand_Connect) {
        ConnectRequest request;
        if (!decodeConnect(holder, request))
            return EvtRes_DoNothing;
        SocketCarrier* server = findServer(request.server);
        // The server is looked up first, so a request for an unknown name neither opens a socket
        // nor adds a use.
        const SocketRecordPtr record =
            server ? senderRecord(request.mask, request.ext, request.peerPort, request.clientEndPort) : nullptr;
        unsigned int result = EvtRes_DoNothing;
        if (record) {
            switch (server->getPort()->getConnectionLimitInSync()) {
            case 0:
                result = server->registerCarrier(record, request.client, &holder, holder, nullptr);
                break;
            case 2:
                // The same holder serves as input, header and deferred event, so the request is no
                // longer in it after this call.
                result = server->registerCarrier(record, request.client, &holder, holder, &holder);
                if (result != EvtRes_DoNothing)
                    result = EvtRes_Delay;
                break;
            default:
                result = answer({record, RegId_Void, 0, request.client}, EvtRes_Retry);
                // A client told to retry is not registered, so the use is returned. The record
                // stays open for the next attempt.
                --record->count;
                break;
            }
        }
        if (result == EvtRes_DoNothing)
            WDebug::dumpError(
                "!!! SocketCarrierManager::execEventInSync:: can't find a server carrier [ %s -> %s ].\n",
                request.client.c_str(), request.server.c_str());
        return result;
    }
    SocketCarrier* carrier = findCarrier(EventHeader::getReceiver(holder));
    if (command == CarrierCommand_Disconnect) {
        std::string client;
        if (!carrier || !Convertor::decode(holder, client))
            return EvtRes_DoNothing;
        switch (carrier->getPort()->getDisconnectionLimitInSync()) {
        case 0:
            return carrier->unregisterCarrier(client, &holder, EventHeader::getSender(holder), nullptr);
        case 2:
            carrier->unregisterCarrier(client, &holder, EventHeader::getSender(holder), &holder);
            return EvtRes_Delay;
        default:
            return answer(*carrier->getCarrierInfo(EventHeader::getSender(holder)), EvtRes_Retry);
        }
    }
    // Both lambdas dereference `carrier`. They may be called just when the third argument is true.
    return WireValues::dispatchInSync(
        command == CarrierCommand_Sync, EventHeader::getBehave(holder), carrier != nullptr,
        [&](unsigned int result) { return answer(*carrier->getCarrierInfo(EventHeader::getSender(holder)), result); },
        [&] { return carrier->receive(&holder); });
}

// Sends the events that sendEvent() kept back for this record, oldest first. An empty store counts
// as success, so callers need not look first.
unsigned int SocketCarrierManager::writeDelayed(SocketRecord& record)
{
    if (record.delayed.empty())
        return EvtRes_Success;
    m_manager->preSendEvent(false);
    std::vector<unsigned char> bytes;
    std::vector<std::size_t> ends;
    // The store is emptied before writing, so nothing is sent twice if a write fails. Events
    // behind a failed one are then not kept either.
    bytes.swap(record.delayed);
    ends.swap(record.delayedEnds);
    // A connection takes the kept events in one write; a datagram carries
    // one whole event, so each goes in its own.
    if (!(record.adapter->getKind() & ProtocolKind_Udp))
        ends.assign(1, bytes.size());
    unsigned int result = EvtRes_Success;
    std::size_t start = 0;
    for (const std::size_t end : ends) {
        // Two events of 60 and 40 bytes give ends of 60 and 100. UDP writes bytes 0 to 59 and then
        // 60 to 99; for TCP the ends were reduced to 100, giving a single write.
        result = record.adapter->writeData(record, bytes.data() + start, static_cast<long>(end - start));
        if (result != EvtRes_Success)
            break;
        start = end;
    }
    m_manager->postSendEvent(false);
    return result;
}

// Stamps the header into `in` and sends it, overwriting what its header held. With `out` the call
// also waits for the reply, whose result it returns. An Info without a record gives
// EvtRes_DoNothing.
unsigned int SocketCarrierManager::sendEvent(const char* senderName, const carrier_info_t& info, uint16_t command,
                                             unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                             unsigned int behave)
{
    if (!info.record)
        return EvtRes_DoNothing;
    SocketRecord& record = *info.record;
    in->setByteOrder(MemoryHolder::ByteOrder_Little);
    EventHeader::setCommand(*in, command);
    EventHeader::setBehave(*in, behave);
    EventHeader::setReceiver(*in, info.destId);
    EventHeader::setSender(*in, info.sourceId);
    EventHeader::setPayloadLength(*in, in->getUsedSize() - MemoryHolder::Header_Size);
    EventHeader::setType(*in, type);
    // An event nobody waits for may be stored with its header complete. It goes out before the
    // next undelayed event on this record, or at flush().
    if (command == CarrierCommand_Async && (behave & EvtBehave_CanDelay)) {
        record.delayed.insert(record.delayed.end(), in->getBuffer(), in->getBuffer() + in->getUsedSize());
        record.delayedEnds.push_back(record.delayed.size());
        return EvtRes_Success;
    }
    // Kept events go first, so the receiver sees events in the order they were sent. A failure
    // here is reported, and the current event is still tried.
    if (writeDelayed(record) != EvtRes_Success)
        WDebug::dumpError("!!! SocketCarrierManager::sendEvent) pid = %d fail to flush! [%s->%s]\n",
                          processId(), senderName, info.name.c_str());
    m_manager->preSendEvent(out != nullptr);
    unsigned int result = record.adapter->writeData(record, in->getBuffer(), in->getUsedSize());
    if (result != EvtRes_Success)
        WDebug::dumpError("!!! SocketCarrierManager::sendEvent) pid = %d fail to send! [%s->%s]\n",
                          processId(), senderName, info.name.c_str());
    else if (out)
        result = m_manager->waitReturnEvent(*out);
    m_manager->postSendEvent(out != nullptr);
    return result;
}

// The mode makes no difference. A record that fails is reported and the remaining ones are still
// written.
void SocketCarrierManager::flush(int)
{
    for (const SocketRecordPtr& record : m_records) {
        if (writeDelayed(*record) != EvtRes_Success)
            WDebug::dumpError("!!! SocketCarrierManager::flush) pid = %d fail to flush!\n", processId());
    }
}

// Shares an existing record and adds a use to it. `ownOnly` leaves out records with a borrowed
// descriptor when matching by a known port.
SocketRecordPtr SocketCarrierManager::useSocket(uint32_t mask, const char* address, uint16_t port,
                                                uint16_t clientEndPort, bool ownOnly)
{
    for (const SocketRecordPtr& record : m_records) {
        if (!kindWithin(record->adapter->getKind(), mask) ||
            std::strncmp(record->address, address, SocketRecord::Address_Size) != 0)
            continue;
        const bool known = record->peerPort == port && record->fd != Socket_Void && (!ownOnly || !record->borrowed);
        // SocketCarrier::connect() passes Port_Unknown as the client end port, so it can take over
        // a record of unknown peer port only if that record's client end port is unknown too.
        const bool unknown = record->peerPort == SocketRecord::Port_Unknown && record->clientEndPort == clientEndPort;
        if (known || unknown) {
            if (unknown)
                record->peerPort = port;
            ++record->count;
            return record;
        }
    }
    return nullptr;
}

SocketRecordPtr SocketCarrierManager::openSocket(uint32_t mask, const char* address, uint16_t port, uint32_t scope,
                                                 bool v6only)
{
    // The order of m_adapters is the preference: TCP before UDP, and IPv6 before IPv4 within each.
    // The first adapter that delivers a record wins, and its use is counted here, not by the
    // caller.
    for (const auto& adapter : m_adapters) {
        if (!kindWithin(adapter->getKind(), mask))
            continue;
        if (SocketRecordPtr record = adapter->openSocket(address, port, scope, v6only)) {
            ++record->count;
            return record;
        }
    }
    return nullptr;
}

void SocketCarrierManager::closeSocket(SocketRecord& record)
{
    if (record.fd != Socket_Void && !record.borrowed)
        close(record.fd);
    // Makes a second call harmless. The system may soon give the same number to another
    // descriptor, which must not be closed by mistake.
    record.fd = Socket_Void;
}

void SocketCarrierManager::releaseSocket(const SocketRecordPtr& record)
{
    if (!record)
        return;
    // A count of 2 drops to 1 and the record stays; a count of 1 drops to 0, and the socket is
    // closed and forgotten.
    if (record->count-- > 1)
        return;
    if (!record->borrowed)
        closeSocket(*record);
    m_records.remove(record);
    if (m_current == record)
        m_current.reset();
}

// Closes the connection at once but only queues the news. Telling carriers can destroy them, and
// this may be called from the middle of a read, so the notice waits until execEvent() receives it.
void SocketCarrierManager::endOfStream(SocketRecord& ended)
{
    const SocketRecordPtr record = findRecord(ended);
    closeSocket(ended);
    if (!record)
        return; // ended before: its carriers have heard of it or will
    m_records.remove(record);
    if (m_current == record)
        m_current.reset();
    // Keeps the record alive until tellEndedRecords() runs; carriers compare its address with
    // their own to see whether they are affected.
    m_ended.push_back(record);
    MemoryHolder notice(0);
    EventHeader::setCommand(notice, CarrierCommand_StreamEnded);
    m_manager->stackWaitReturnEvent(notice, this);
}

void SocketCarrierManager::tellEndedRecords()
{
    std::vector<SocketRecordPtr> ended;
    // Swapped out first, so a record that ends while carriers are being told goes to the fresh
    // list and is handled by its own notice.
    ended.swap(m_ended);
    for (const SocketRecordPtr& record : ended) {
        // Carriers may go while they are told; walk a snapshot of their ids.
        std::vector<uint64_t> ids;
        for (const auto& [id, carrier] : m_carriers)
            ids.push_back(id);
        for (uint64_t id : ids) {
            // A carrier destroyed by an earlier call is no longer in the table, so the lookup
            // skips it without touching its pointer.
            if (SocketCarrier* carrier = findCarrier(id))
                carrier->recordEnded(*record);
        }
    }
}

uint64_t SocketCarrierManager::getSocketCarrierId(SocketCarrier* carrier)
{
    uint64_t id = m_nextCarrierId;
    // Until the counter has wrapped, each id is new and needs no check. After the highest value
    // the next id is 0, and from then on ids still in use are stepped over.
    while (m_carrierIdWrapped && m_carriers.count(id))
        ++id;
    m_carriers[id] = carrier;
    m_nextCarrierId = id + 1;
    if (m_nextCarrierId == 0)
        m_carrierIdWrapped = true;
    return id;
}

void SocketCarrierManager::releaseSocketCarrierId(uint64_t id)
{
    // Erasing an id that is not there has no effect.
    m_carriers.erase(id);
}

void SocketCarrierManager::makeLink(const char* name)
{
    PortFinder* finder = m_manager->getPortFinder(CarrierKind_Socket);
    // If a carrier of that name is already registered, its ports are known to the finder and are
    // not added again.
    if (!finder || isExisting(name))
        return;
    for (const auto& adapter : m_adapters) {
        // Port 0 means the adapter has no definite port that a client could connect to.
        if (adapter->getPort() != 0)
            finder->addPort(name, adapter->getPort());
    }
}

void SocketCarrierManager::destroyLink(const char* name)
{
    PortFinder* finder = m_manager->getPortFinder(CarrierKind_Socket);
    // Relies on the name still being registered, so this has to run before the carrier's id is
    // released.
    if (!finder || !isExisting(name))
        return;
    for (const auto& adapter : m_adapters) {
        if (adapter->getPort() != 0)
            finder->removePort(name, adapter->getPort());
    }
}

} // namespace EvtSrv_vst_kelta_keltb

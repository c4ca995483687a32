/*
 * Implements one end of a socket connection on top of the manager, which owns the sockets and
 * finds carriers by id. connect() obtains a socket record, sends the names and the local adapter's
 * data, and takes two ids from the reply: the server carrier's id to send to and the registration
 * id to send as. On the server side registerCarrier() hands those out, and unregisterCarrier(),
 * the delayed disconnect or recordEnded() takes the client off again. A carrier must hold an id
 * from the manager while events are to reach it, and each Info with a record accounts for one use
 * of that record.
 */
#include "servers/evtsrv/SocketCarrier.h"

#include "servers/evtsrv/CarrierCommand.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/Convertor.h"
#include "servers/evtsrv/EventHeader.h"
#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/evtsrv/ProcessId.h"
#include "servers/evtsrv/SocketAdapter.h"
#include "servers/evtsrv/WireValues.h"

#include "foundation/wstd/WDebug.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

using WSTD_vst_kelta_keltb::WDebug;

namespace EvtSrv_vst_kelta_keltb {

// Shared by the carriers of the process, so two registrations never get the same number. The first
// one is 1; a connect request, sent before there is a registration, carries 0.
std::atomic<uint64_t> SocketCarrier::registeredCarrierIdMax{0};

SocketCarrier::SocketCarrier(SocketCarrierManager* manager, EventPort* port, const char* name)
    : StreamCarrier(port, name), m_manager(manager), m_id(0), m_hasId(false)
{
}

SocketCarrier::~SocketCarrier()
{
    // The manager's table holds a plain pointer to this carrier, which must be gone before the
    // object is.
    releaseId();
}

void SocketCarrier::releaseId()
{
    // m_id cannot tell whether an id is held, as 0 is the first id the manager gives out; m_hasId
    // does. Repeated calls do nothing.
    if (m_hasId)
        m_manager->releaseSocketCarrierId(m_id);
    m_hasId = false;
}

_CarrierKind SocketCarrier::getCarrierKind() const
{
    return m_manager->getCarrierKind();
}

unsigned int SocketCarrier::makePublic(MemoryHolder*)
{
    if (m_manager->getAdapters().empty())
        return EvtRes_NetworkPortError;
    // Must come before the id is taken: makeLink() does nothing when a carrier of this name is
    // already in the manager's table, and getSocketCarrierId() enters this one.
    m_manager->makeLink(m_name.c_str());
    releaseId();
    m_id = m_manager->getSocketCarrierId(this);
    m_hasId = true;
    return EvtRes_Success;
}

unsigned int SocketCarrier::makeLocal(MemoryHolder* holder)
{
    // The reverse order of makePublic(): destroyLink() acts just while the name is still in the
    // table, so the id is released afterwards.
    m_manager->destroyLink(m_name.c_str());
    releaseId();
    dropClients(holder);
    return EvtRes_Success;
}

unsigned int SocketCarrier::connect(const char* serverName, MemoryHolder* in, MemoryHolder* out,
                                    unsigned int behave)
{
    uint32_t mask = SocketCarrierManager::ProtocolKind_Tcp | SocketCarrierManager::ProtocolKind_Udp |
                    SocketCarrierManager::ProtocolKind_IPv6 | SocketCarrierManager::ProtocolKind_IPv4;
    // A switch set on either the call or the manager excludes the protocol or family. With
    // ConBehave_DisableUdp in one and ConBehave_DisableIPv6 in the other, TCP over IPv4 is left.
    const unsigned int joined = behave | m_manager->getBehave();
    if (joined & ConBehave_DisableUdp)
        mask &= ~SocketCarrierManager::ProtocolKind_Udp;
    if (joined & ConBehave_DisableTcp)
        mask &= ~SocketCarrierManager::ProtocolKind_Tcp;
    if (joined & ConBehave_DisableIPv6)
        mask &= ~SocketCarrierManager::ProtocolKind_IPv6;
    if (joined & ConBehave_DisableIPv4)
        mask &= ~SocketCarrierManager::ProtocolKind_IPv4;

    char address[SocketRecord::Address_Size];
    uint16_t port = 0;
    uint32_t scope = 0;
    if (!m_manager->getAddress(serverName, address, port, scope)) {
        WDebug::dumpError("!!! SocketCarrier::connect) pid = %d can't get address ( name = %s ).\n",
                          processId(), serverName);
        return EvtRes_CanNotConnect;
    }
    // An existing socket to the same address and port is shared before a new one is opened. Both
    // calls add a use to the record, which clearCarrier() gives back if the server does not
    // accept.
    m_server.record = m_manager->useSocket(mask, address, port, SocketRecord::Port_Unknown, false);
    if (!m_server.record)
        m_server.record = m_manager->openSocket(mask, address, port, scope, false);
    if (!m_server.record)
        return EvtRes_NetworkPortError;
    const unsigned int result = connectBySockInfo(serverName, in, out);
    if (result != EvtRes_Success)
        clearCarrier(m_server);
    return result;
}

unsigned int SocketCarrier::connectBySockInfo(const char* serverName, MemoryHolder* in, MemoryHolder* out)
{
    // The id is taken before sending, because the request tells the server where to address this
    // carrier. A failed request releases it again.
    releaseId();
    m_id = m_manager->getSocketCarrierId(this);
    m_hasId = true;
    const SocketRecord& record = *m_server.record;
    MemoryHolder request(MemoryHolder::PayloadSize_Default);
    // decodeConnect() in the manager reads these fields in the same order: two names, kind,
    // adapter port, client end port. The caller's own payload follows them.
    request.writeString(m_name, false);
    request.writeString(serverName, false);
    request.write<uint32_t>(record.adapter->getKind());
    request.write<uint16_t>(record.adapter->getPort());
    request.write<uint16_t>(record.clientEndPort);
    WireValues::appendRest(request, *in, MemoryHolder::Header_Size);
    m_server.name = serverName;
    // The request carries this carrier's own id as receiver, and registerCarrier() on the other
    // side stores it as the client's destId. The reply below then replaces it with the server's
    // id.
    m_server.destId = m_id;
    m_server.sourceId = 0;
    unsigned int result = sendTo(m_server, CarrierCommand_Connect, 0, &request, out, EvtBehave_Void);
    // The order matches the reply of registerCarrier(): its carrier id first, then the
    // registration id. A success without both ids is treated as a network error.
    if (result == EvtRes_Success && (!WireValues::readU64(*out, m_server.destId) || !WireValues::readU64(*out, m_server.sourceId)))
        result = EvtRes_NetworkPortError;
    if (result != EvtRes_Success)
        releaseId();
    return result;
}

void SocketCarrier::clearCarrier(Info& info)
{
    // The record is released while `info` still holds it; the reset then makes isConnected() false
    // for m_server.
    m_manager->releaseSocket(info.record);
    info = Info{};
}

unsigned int SocketCarrier::disconnect(MemoryHolder* holder)
{
    if (!m_server.record)
        return EvtRes_DoNothing;
    MemoryHolder request(MemoryHolder::PayloadSize_Default);
    request.writeString(m_name, false);
    WireValues::appendRest(request, *holder, MemoryHolder::Header_Size);
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    const unsigned int result = sendTo(m_server, CarrierCommand_Disconnect, 0, &request, &reply, EvtBehave_Void);
    // With another result, such as EvtRes_Retry from a server that is busy, the id and the socket
    // stay, so the call can be repeated.
    if (result == EvtRes_Success) {
        releaseId();
        clearCarrier(m_server);
    }
    return result;
}

unsigned int SocketCarrier::sendTo(const Info& to, uint16_t command, unsigned int type, MemoryHolder* in,
                                   MemoryHolder* out, unsigned int behave)
{
    // sendEvent() writes the header into the holder it is given, so an event without data needs a
    // holder too.
    MemoryHolder empty(0);
    return m_manager->sendEvent(m_name.c_str(), to, command, type, in ? in : &empty, out, behave);
}

void SocketCarrier::releasePeer(const Info& peer)
{
    m_manager->releaseSocket(peer.record);
}

bool SocketCarrier::isSamePeer(const Info& a, const Info& b) const
{
    return a.sourceId == b.sourceId;
}

bool SocketCarrier::isConnected() const
{
    return m_server.record != nullptr;
}

void SocketCarrier::flush(int mode)
{
    m_manager->flush(mode);
}

const SocketCarrier::Info* SocketCarrier::getCarrierInfo(uint64_t sourceId) const
{
    for (const Info& client : m_clients) {
        if (client.sourceId == sourceId)
            return &client;
    }
    // An id that matches no client yields the server entry, never null, and callers dereference
    // the result unchecked. When not connected its record is null, and sendEvent() answers that
    // with EvtRes_DoNothing.
    return &m_server;
}

unsigned int SocketCarrier::registerCarrier(const SocketRecordPtr& record, const std::string& clientName,
                                            MemoryHolder* in, const MemoryHolder& header, MemoryHolder* deferHolder)
{
    // In a connect request the header's receiver is the client's own carrier id, so it becomes the
    // destination for what this side sends. The caller has already counted the use of `record`
    // that this entry takes over.
    Info client{record, EventHeader::getReceiver(header), ++registeredCarrierIdMax, clientName};
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    WireValues::writeU64(reply, m_id);
    WireValues::writeU64(reply, client.sourceId);
    return admitClient(client, in, reply, deferHolder, client.sourceId, m_id, MemoryHolder::ByteOrder_Little);
}

unsigned int SocketCarrier::unregisterCarrier(const std::string& clientName, MemoryHolder* holder, uint64_t sourceId,
                                              MemoryHolder* deferHolder)
{
    const bool debugger = clientName == debugPortName;
    std::vector<Info>& clients = debugger ? m_debugClients : m_clients;
    auto it = std::find_if(clients.begin(), clients.end(),
                           [sourceId](const Info& client) { return client.sourceId == sourceId; });
    if (it == clients.end())
        return EvtRes_DoNothing;
    MemoryHolder empty(MemoryHolder::PayloadSize_Default);
    // Sent while the entry still holds its record; the client waits for this answer.
    const unsigned int result = sendTo(*it, CarrierCommand_Return, EvtRes_Success, &empty, nullptr, EvtBehave_Void);
    // The client stays listed here. The holder becomes a DelayedDisconnect event naming it, and
    // receiveDelayedDisconnect() finishes the work when that event is run. `holder` and
    // `deferHolder` may be the same object, so its former contents are lost at clear().
    if (deferHolder && !debugger) {
        deferHolder->clear();
        deferHolder->writeString(clientName, false);
        deferHolder->setByteOrder(MemoryHolder::ByteOrder_Little);
        EventHeader::setCommand(*deferHolder, CarrierCommand_DelayedDisconnect);
        EventHeader::setReceiver(*deferHolder, m_id);
        EventHeader::setSender(*deferHolder, sourceId);
        EventHeader::setPayloadLength(*deferHolder, deferHolder->getUsedSize() - MemoryHolder::Header_Size);
        deferHolder->rewind();
        return result;
    }
    // The copy keeps the record reachable after erase() has invalidated `it`. The entry is gone
    // before the port hears of the disconnection.
    const Info client = *it;
    clients.erase(it);
    if (debugger)
        m_port->receiveDebugDisconnection();
    else
        m_port->receiveDisconnection(clientName.c_str(), holder);
    m_manager->releaseSocket(client.record);
    return result;
}

void SocketCarrier::dropConnectedServer(MemoryHolder* holder)
{
    // Copied because clearCarrier() empties m_server, name included.
    const std::string server = m_server.name;
    releaseId();
    clearCarrier(m_server);
    m_port->notifyDisconnectionFromServer(server.c_str(), holder);
    // Stays last, since this object may not exist afterwards.
    m_port->destroyClientCarrier(this);
}

void SocketCarrier::recordEnded(const SocketRecord& record)
{
    // Walking down from the end keeps the remaining indexes valid when an entry is erased. One
    // record can carry several clients, so the walk does not stop at the first.
    for (std::size_t i = m_clients.size(); i-- > 0;) {
        if (m_clients[i].record.get() != &record)
            continue;
        const Info client = m_clients[i];
        m_clients.erase(m_clients.begin() + i);
        MemoryHolder holder(MemoryHolder::PayloadSize_Default);
        m_port->receiveDisconnection(client.name.c_str(), &holder);
    }
    std::erase_if(m_debugClients, [&record](const Info& client) { return client.record.get() == &record; });
    // The server comes after the clients because dropConnectedServer() may destroy this carrier.
    // No member may be used after it.
    if (m_server.record.get() == &record) {
        MemoryHolder holder(MemoryHolder::PayloadSize_Default);
        dropConnectedServer(&holder);
    }
}

void SocketCarrier::receiveDelayedDisconnect(MemoryHolder* holder, uint64_t)
{
    std::string name;
    if (!Convertor::decode(*holder, name))
        return;
    // The delayed event identifies the client by name, not by registration id. If the entry has
    // gone in the meantime, nothing happens and no use is released twice.
    auto it = std::find_if(m_clients.begin(), m_clients.end(),
                           [&name](const Info& client) { return client.name == name; });
    if (it == m_clients.end())
        return;
    const Info client = *it;
    m_clients.erase(it);
    m_port->receiveDisconnection(name.c_str(), holder);
    m_manager->releaseSocket(client.record);
}

} // namespace EvtSrv_vst_kelta_keltb

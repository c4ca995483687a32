/*
 * Implements one relayed connection end, which can serve registered clients and be connected to
 * one server at the same time. Outgoing calls go through the manager to the station with this
 * carrier's id; incoming ones arrive from the manager and are handed to the port with the peer's
 * name in place of its id. Clients and the server share one id-to-name map, which also decides
 * whose events are accepted. An id has to be taken before the manager can route incoming events
 * here.
 */
#include "servers/evtsrv/CgcpCarrier.h"

#include "servers/evtsrv/CgcpCarrierManager.h"
#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"

namespace EvtSrv_vst_kelta_keltb {

// A null name becomes an empty one. The carrier is not yet in the manager's map; that happens in
// takeId, once an id has been granted.
CgcpCarrier::CgcpCarrier(CgcpCarrierManager* manager, EventPort* port, const char* name)
    : m_port(port), m_name(name ? name : ""), m_manager(manager), m_id(CgcpBroker::CarrierId_Void),
      m_connectedId(CgcpBroker::CarrierId_Void)
{
}

// Removes just the manager's map entry, so that no later event is routed to a dead object; nothing
// is sent to the station from here.
CgcpCarrier::~CgcpCarrier()
{
    if (m_id != CgcpBroker::CarrierId_Void)
        m_manager->removeCgcpCarrier(m_id, this);
}

_CarrierKind CgcpCarrier::getCarrierKind() const
{
    return m_manager->getCarrierKind();
}

void CgcpCarrier::takeId(uint32_t id)
{
    // The entry already exists under this id, as when makePublic confirms the current one.
    if (id == m_id)
        return;
    // The old entry has to go before m_id is overwritten, or it would stay in the map under an id
    // nobody remembers. Going from 7 to 9 erases 7 and then adds 9; going from 0 to 7 only adds.
    if (m_id != CgcpBroker::CarrierId_Void)
        m_manager->removeCgcpCarrier(m_id, this);
    m_id = id;
    m_manager->addCgcpCarrier(this, id);
}

unsigned int CgcpCarrier::makePublic(MemoryHolder* holder)
{
    // Starting from the current id makes takeId a no-op if the call succeeds without changing it.
    uint32_t newId = m_id;
    const unsigned int result = m_manager->makeCarrierPublic(m_name.c_str(), holder, m_id, newId);
    if (result == EvtRes_Success)
        takeId(newId);
    return result;
}

unsigned int CgcpCarrier::makeLocal(MemoryHolder* holder)
{
    for (uint32_t client : m_clients) {
        m_manager->sendCgcpDisconnectRegisteredCarrier(m_id, client, holder);
        // Erases names one by one, because the map may also hold the connected server's name,
        // which must survive.
        m_names.erase(client);
    }
    m_clients.clear();
    return m_manager->makeCarrierLocal(m_id);
}

void CgcpCarrier::removeClient(std::size_t index)
{
    // The name goes first, since its key is read from the vector element that the next line
    // erases. The index is not checked here, so callers must pass a valid one.
    m_names.erase(m_clients[index]);
    m_clients.erase(m_clients.begin() + static_cast<std::ptrdiff_t>(index));
}

unsigned int CgcpCarrier::disconnectRegisteredCarrier(unsigned int index, MemoryHolder* holder)
{
    if (index >= m_clients.size())
        return EvtRes_OutOfIndex;
    const unsigned int result = m_manager->sendCgcpDisconnectRegisteredCarrier(m_id, m_clients[index], holder);
    // The client is dropped whatever the send returned. Later indexes move down: with clients 4, 7
    // and 9, removing index 1 leaves 9 at index 1.
    removeClient(index);
    return result;
}

unsigned int CgcpCarrier::connect(const char* serverName, MemoryHolder* in, MemoryHolder* out, unsigned int)
{
    uint32_t newId = m_id;
    const unsigned int result =
        m_manager->connectCarrier(m_name.c_str(), serverName, in, out, m_id, newId, m_connectedId);
    if (result == EvtRes_Success) {
        takeId(newId);
        // serverName must not be null, as it is copied into a string; the manager's
        // canConnectCarrier refuses null.
        m_names[m_connectedId] = serverName;
    } else {
        // The call had m_connectedId by reference and may have written to it. Void makes
        // disconnect and sendConnectedCarrier answer EvtRes_DoNothing.
        m_connectedId = CgcpBroker::CarrierId_Void;
    }
    return result;
}

unsigned int CgcpCarrier::disconnect(MemoryHolder* holder)
{
    if (m_connectedId == CgcpBroker::CarrierId_Void)
        return EvtRes_DoNothing;
    const unsigned int result = m_manager->disconnectCarrier(m_id, m_connectedId, holder);
    // On failure the connection state stays, so the caller can try again. The carrier's own id and
    // its clients are kept in either case.
    if (result == EvtRes_Success) {
        m_names.erase(m_connectedId);
        m_connectedId = CgcpBroker::CarrierId_Void;
    }
    return result;
}

unsigned int CgcpCarrier::getRegisteredCarriersSum() const
{
    return static_cast<unsigned int>(m_clients.size());
}

// The pointer refers to the string in the map and is valid only until that client is removed or
// renamed.
const char* CgcpCarrier::getRegisteredCarrierName(unsigned int index) const
{
    if (index >= m_clients.size())
        return "";
    auto it = m_names.find(m_clients[index]);
    return it == m_names.end() ? "" : it->second.c_str();
}

const char* CgcpCarrier::getConnectedCarrierName() const
{
    auto it = m_names.find(m_connectedId);
    return m_connectedId == CgcpBroker::CarrierId_Void || it == m_names.end() ? "" : it->second.c_str();
}

unsigned int CgcpCarrier::sendRegisteredCarrier(unsigned int index, unsigned int type, MemoryHolder* in,
                                                MemoryHolder* out, unsigned int behave)
{
    if (index >= m_clients.size())
        return EvtRes_DoNothing;
    // in is used without a null check, so callers must pass a holder even when there is no
    // payload.
    in->rewind();
    return m_manager->sendCgcpEvent(m_id, m_clients[index], type, in, out, behave);
}

unsigned int CgcpCarrier::sendConnectedCarrier(unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                               unsigned int behave)
{
    if (m_connectedId == CgcpBroker::CarrierId_Void)
        return EvtRes_DoNothing;
    in->rewind();
    return m_manager->sendCgcpEvent(m_id, m_connectedId, type, in, out, behave);
}

void CgcpCarrier::flush(int mode)
{
    m_manager->flushBroker(mode);
}

unsigned int CgcpCarrier::registerCarrier(const char* clientName, uint32_t clientId, MemoryHolder* in,
                                          MemoryHolder* out)
{
    // The client is listed before the port is asked, so the port can already look it up or send to
    // it from within receiveConnection. Only EvtRes_DenyConnect takes it out again.
    m_clients.push_back(clientId);
    m_names[clientId] = clientName;
    const unsigned int result = m_port->receiveConnection(clientName, in, out);
    if (result == EvtRes_DenyConnect)
        removeClient(m_clients.size() - 1);
    return result;
}

unsigned int CgcpCarrier::unregisterCarrier(uint32_t clientId, MemoryHolder* holder)
{
    for (std::size_t i = 0; i < m_clients.size(); ++i) {
        if (m_clients[i] != clientId)
            continue;
        // A copy, because the string in the map can disappear while the port is still using the
        // name. The port is told while the client is still listed.
        const std::string name = m_names[clientId];
        m_port->receiveDisconnection(name.c_str(), holder);
        removeClient(i);
        break;
    }
    return EvtRes_DoNothing;
}

unsigned int CgcpCarrier::receive(uint32_t senderId, unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                  unsigned int flags)
{
    // Senders that are neither a registered client nor the connected server have no name here, and
    // their events are dropped.
    auto it = m_names.find(senderId);
    if (it == m_names.end())
        return EvtRes_DoNothing;
    const std::string name = it->second;
    return m_port->receive(name.c_str(), type, in, out, flags);
}

void CgcpCarrier::receiveDisconnectedCarrier(uint32_t ownId, uint32_t serverId, MemoryHolder* holder)
{
    // With id 7 connected to 3, only the pair 7 and 3 passes. The void test covers an unconnected
    // carrier, where a serverId of 0 would otherwise match.
    if (ownId != m_id || serverId != m_connectedId || m_connectedId == CgcpBroker::CarrierId_Void)
        return;
    const std::string server = m_names[serverId];
    m_names.erase(serverId);
    // Cleared before the port is notified, so a disconnect called from the notification finds
    // nothing to do.
    m_connectedId = CgcpBroker::CarrierId_Void;
    m_port->notifyDisconnectionFromServer(server.c_str(), holder);
    // Must stay last: the port may delete this carrier, so no member can be touched afterwards.
    m_port->destroyClientCarrier(this);
}

} // namespace EvtSrv_vst_kelta_keltb

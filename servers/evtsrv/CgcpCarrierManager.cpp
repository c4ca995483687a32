/*
 * Routes traffic between the station and the carriers of this process. Incoming hooks look up the
 * local carrier by id and forward the call to it; outgoing calls from carriers pass to the
 * inherited send methods. The map in between holds just those carriers that have been granted an
 * id, and it does not own them. The station connection is opened on construction and shared by the
 * carriers.
 */
#include "servers/evtsrv/CgcpCarrierManager.h"

#include "servers/evtsrv/CgcpCarrier.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <cstring>

namespace EvtSrv_vst_kelta_keltb {

CgcpCarrierManager::CgcpCarrierManager(EventPortManager* manager) : CgcpBroker(manager), m_portManager(manager)
{
    EventPort::connect(CgcpStationName, nullptr, nullptr, nullptr, 0);
}

CgcpCarrierManager::~CgcpCarrierManager()
{
    // Without a port manager the disconnect is skipped.
    if (getManager())
        EventPort::disconnect(nullptr, nullptr);
}

_CarrierKind CgcpCarrierManager::getCarrierKind() const
{
    return CarrierKind_Cgcp;
}

Carrier* CgcpCarrierManager::createCarrier(EventPort* port, const char* name)
{
    // The caller receives ownership. The carrier enters m_carriers later, when it takes its first
    // id.
    return new CgcpCarrier(this, port, name);
}

bool CgcpCarrierManager::canConnectCarrier(const char* serverName, unsigned int behave)
{
    // The station itself is refused because this manager reaches it as a port, and relaying that
    // connection through the station would be circular. The flag test rejects ConBehave_Default,
    // as 0x610 & 0x10 is not zero, and accepts ConBehave_UseCgcp, as 0xF & 0x10 is 0.
    return !(behave & ConBehave_DisableCgcp) && serverName && std::strcmp(serverName, CgcpStationName) != 0;
}

// Null means the id is unknown, for instance because the carrier was destroyed while an event was
// on its way; the receive hooks all test for it.
CgcpCarrier* CgcpCarrierManager::findCarrier(uint32_t id) const
{
    auto it = m_carriers.find(id);
    return it == m_carriers.end() ? nullptr : it->second;
}

void CgcpCarrierManager::addCgcpCarrier(CgcpCarrier* carrier, uint32_t id)
{
    // Replaces an existing entry, so the latest carrier to take an id receives its events.
    m_carriers[id] = carrier;
}

void CgcpCarrierManager::removeCgcpCarrier(uint32_t id, const CgcpCarrier* carrier)
{
    auto it = m_carriers.find(id);
    // The pointer comparison protects a successor: if A held 7 and B has since been added under 7,
    // removing A leaves B's entry in place.
    if (it != m_carriers.end() && it->second == carrier)
        m_carriers.erase(it);
}

void CgcpCarrierManager::receiveCgcpDisconnectRegisteredCarrier(uint32_t clientId, uint32_t serverId,
                                                                MemoryHolder* holder)
{
    // Looks up the client id, as the local carrier is the client end here; the register and
    // unregister hooks look up the server id.
    if (CgcpCarrier* carrier = findCarrier(clientId))
        carrier->receiveDisconnectedCarrier(clientId, serverId, holder);
}

unsigned int CgcpCarrierManager::receiveCgcpRegisterCarrier(const char* clientName, uint32_t clientId,
                                                            uint32_t serverId, MemoryHolder* in, MemoryHolder* out)
{
    CgcpCarrier* carrier = findCarrier(serverId);
    // An unknown server yields EvtRes_DoNothing rather than a denial, and out stays untouched.
    return carrier ? carrier->registerCarrier(clientName, clientId, in, out) : EvtRes_DoNothing;
}

void CgcpCarrierManager::receiveCgcpUnregisterCarrier(uint32_t clientId, uint32_t serverId, MemoryHolder* holder)
{
    if (CgcpCarrier* carrier = findCarrier(serverId))
        carrier->unregisterCarrier(clientId, holder);
}

void CgcpCarrierManager::receiveCgcpEventAsync(uint32_t senderId, uint32_t receiverId, uint32_t type,
                                               MemoryHolder* in, uint32_t flags)
{
    if (CgcpCarrier* carrier = findCarrier(receiverId))
        carrier->receive(senderId, type, in, nullptr, flags);
}

unsigned int CgcpCarrierManager::receiveCgcpEventSync(uint32_t senderId, uint32_t receiverId, uint32_t type,
                                                      MemoryHolder* in, MemoryHolder* out, uint32_t flags)
{
    CgcpCarrier* carrier = findCarrier(receiverId);
    return carrier ? carrier->receive(senderId, type, in, out, flags) : EvtRes_DoNothing;
}

unsigned int CgcpCarrierManager::makeCarrierPublic(const char* name, MemoryHolder* holder, uint32_t currentId,
                                                   uint32_t& newId)
{
    return sendCgcpMakePublic(name, holder, currentId, newId);
}

unsigned int CgcpCarrierManager::makeCarrierLocal(uint32_t id)
{
    return sendCgcpMakeLocal(id);
}

unsigned int CgcpCarrierManager::connectCarrier(const char* clientName, const char* serverName, MemoryHolder* in,
                                                MemoryHolder* out, uint32_t currentId, uint32_t& newId,
                                                uint32_t& serverId)
{
    // in is optional when connecting, unlike in the carrier's send methods. Rewinding lets a
    // holder that was just filled or already read be used from its start.
    if (in)
        in->rewind();
    return sendCgcpConnect(clientName, serverName, in, out, currentId, newId, serverId);
}

unsigned int CgcpCarrierManager::disconnectCarrier(uint32_t clientId, uint32_t serverId, MemoryHolder* holder)
{
    return sendCgcpDisconnect(clientId, serverId, holder);
}

void CgcpCarrierManager::flushBroker(int mode)
{
    // Flushes the manager's own port, so the effect is not limited to the carrier that asked.
    EventPort::flush(mode);
}

} // namespace EvtSrv_vst_kelta_keltb

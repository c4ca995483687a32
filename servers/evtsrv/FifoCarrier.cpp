#include "servers/evtsrv/FifoCarrier.h"

#include "servers/evtsrv/CarrierCommand.h"
#include "servers/evtsrv/Convertor.h"
#include "servers/evtsrv/EventHeader.h"
#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/evtsrv/WireValues.h"

#include <unistd.h>

namespace EvtSrv_vst_kelta_keltb {

namespace {

void closeFd(int fd)
{
    if (fd != CarrierManager::Fd_Void)
        close(fd);
}

} // namespace

FifoCarrier::FifoCarrier(FifoCarrierManager* manager, EventPort* port, const char* name)
    : StreamCarrier(port, name), m_manager(manager), m_linkId(0), m_linked(false), m_lastToken(0)
{
}

FifoCarrier::~FifoCarrier() = default;

_CarrierKind FifoCarrier::getCarrierKind() const
{
    return m_manager->getCarrierKind();
}

unsigned int FifoCarrier::makePublic(MemoryHolder*)
{
    if (m_manager->getPipePath().empty())
        return EvtRes_IpcPortError;
    m_linkId = m_manager->makeLink(this, m_name.c_str(), true);
    m_linked = true;
    return EvtRes_Success;
}

unsigned int FifoCarrier::makeLocal(MemoryHolder* holder)
{
    if (m_linked) {
        m_manager->destroyLink(m_name.c_str(), m_linkId, true);
        m_linked = false;
    }
    dropClients(holder);
    return EvtRes_Success;
}

unsigned int FifoCarrier::connect(const char* serverName, MemoryHolder* in, MemoryHolder* out, unsigned int)
{
    const int fd = m_manager->openFIFO(m_name.c_str(), serverName);
    if (fd == CarrierManager::Fd_Void)
        return EvtRes_IpcPortError;
    m_server.name = serverName;
    m_server.semId = m_manager->getSemaphoreID(m_name.c_str(), serverName);
    m_linkId = m_manager->makeLink(this, m_name.c_str(), false);
    m_linked = true;

    MemoryHolder request(MemoryHolder::PayloadSize_Default);
    request.writeString(m_name, false);
    request.writeString(serverName, false);
    WireValues::appendRest(request, *in, MemoryHolder::Header_Size);
    m_server.fd = fd;
    m_server.destId = m_linkId;
    m_server.sourceId = static_cast<uint64_t>(fd);
    const unsigned int result = m_manager->sendEvent(m_server, CarrierCommand_Connect,
                                                     static_cast<unsigned int>(m_manager->getSemaphoreKey()),
                                                     &request, out, EvtBehave_Void);
    if (result != EvtRes_Success) {
        resetConnection();
        return result;
    }
    if (!WireValues::readU64(*out, m_server.destId) || !WireValues::readU64(*out, m_server.sourceId)) {
        resetConnection();
        return EvtRes_IpcPortError;
    }
    return EvtRes_Success;
}

void FifoCarrier::resetConnection()
{
    closeFd(m_server.fd);
    m_server = Info{};
    if (m_linked) {
        m_manager->destroyLink(m_name.c_str(), m_linkId, false);
        m_linked = false;
    }
}

unsigned int FifoCarrier::disconnect(MemoryHolder* holder)
{
    if (m_server.fd == CarrierManager::Fd_Void)
        return EvtRes_DoNothing;
    MemoryHolder request(MemoryHolder::PayloadSize_Default);
    request.writeString(m_name, false);
    WireValues::appendRest(request, *holder, MemoryHolder::Header_Size);
    const unsigned int result = m_manager->sendEvent(m_server, CarrierCommand_Disconnect,
                                                     CarrierManager::EvtTyp_Void, &request, nullptr,
                                                     EvtBehave_Void);
    if (result == EvtRes_Success)
        resetConnection();
    return result;
}

unsigned int FifoCarrier::sendTo(const Info& to, uint16_t command, unsigned int type, MemoryHolder* in,
                                 MemoryHolder* out, unsigned int behave)
{
    return m_manager->sendEvent(to, command, type, in, out, behave);
}

void FifoCarrier::releasePeer(const Info& peer)
{
    closeFd(peer.fd);
}

bool FifoCarrier::isSamePeer(const Info& a, const Info& b) const
{
    return a.fd == b.fd;
}

bool FifoCarrier::isConnected() const
{
    return m_server.fd != CarrierManager::Fd_Void;
}

void FifoCarrier::flush(int mode)
{
    m_manager->flush(mode);
}

const FifoCarrier::Info* FifoCarrier::getCarrierInfo(uint64_t sourceId) const
{
    const int fd = static_cast<int>(sourceId & 0xFFFFFFFFu);
    for (const Info& client : m_clients) {
        if (client.fd == fd)
            return &client;
    }
    return &m_server;
}

unsigned int FifoCarrier::registerCarrier(const std::string& clientName, MemoryHolder* in,
                                          const MemoryHolder& header, MemoryHolder* deferHolder)
{
    Info client;
    client.fd = m_manager->openFIFO(m_name.c_str(), clientName.c_str());
    if (client.fd == CarrierManager::Fd_Void)
        return EvtRes_DoNothing;
    client.semId = m_manager->semaphore_init(m_name.c_str(), static_cast<int>(EventHeader::getType(header)));
    client.destId = EventHeader::getReceiver(header);
    client.sourceId = EventHeader::getSender(header);
    client.name = clientName;

    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    WireValues::writeU64(reply, m_linkId);
    WireValues::writeU64(reply, static_cast<uint64_t>(client.fd));
    return admitClient(client, in, reply, deferHolder, ++m_lastToken, m_linkId, 0);
}

unsigned int FifoCarrier::unregisterCarrier(const std::string& clientName, MemoryHolder* holder,
                                            uint64_t sourceId)
{
    const bool debugger = clientName == debugPortName;
    std::vector<Info>& clients = debugger ? m_debugClients : m_clients;
    const int fd = static_cast<int>(sourceId & 0xFFFFFFFFu);
    for (auto it = clients.begin(); it != clients.end(); ++it) {
        if (it->fd != fd)
            continue;
        if (debugger)
            m_port->receiveDebugDisconnection();
        else
            m_port->receiveDisconnection(clientName.c_str(), holder);
        clients.erase(it);
        closeFd(fd);
        return EvtRes_Success;
    }
    return EvtRes_DoNothing;
}

void FifoCarrier::receiveDisconnectedCarrier()
{
    resetConnection();
}

void FifoCarrier::dropConnectedServer(MemoryHolder* holder)
{
    const std::string server = m_server.name;
    resetConnection();
    m_port->notifyDisconnectionFromServer(server.c_str(), holder);
    m_port->destroyClientCarrier(this);
}

void FifoCarrier::receiveDelayedDisconnect(MemoryHolder* holder, uint64_t sourceId)
{
    std::string client;
    if (Convertor::decode(*holder, client))
        unregisterCarrier(client, holder, sourceId);
}

} // namespace EvtSrv_vst_kelta_keltb

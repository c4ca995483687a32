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

constexpr const char* debugPortName = "DebugPort";

void closeFd(int fd)
{
    if (fd != CarrierManager::Fd_Void)
        close(fd);
}

} // namespace

FifoCarrier::FifoCarrier(FifoCarrierManager* manager, EventPort* port, const char* name)
    : m_manager(manager), m_port(port), m_name(name ? name : ""), m_linkId(0), m_linked(false), m_lastToken(0)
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
    for (std::vector<Info>* clients : {&m_clients, &m_debugClients}) {
        for (const Info& client : *clients) {
            m_manager->sendEvent(client, CarrierCommand_Dropped, 0, holder, nullptr, EvtBehave_Void);
            closeFd(client.fd);
        }
        clients->clear();
    }
    return EvtRes_Success;
}

unsigned int FifoCarrier::disconnectRegisteredCarrier(unsigned int index, MemoryHolder* holder)
{
    if (index >= m_clients.size())
        return EvtRes_OutOfIndex;
    const Info client = m_clients[index];
    m_clients.erase(m_clients.begin() + index);
    const unsigned int result =
        m_manager->sendEvent(client, CarrierCommand_Dropped, 0, holder, nullptr, EvtBehave_Void);
    closeFd(client.fd);
    return result;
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

unsigned int FifoCarrier::getRegisteredCarriersSum() const
{
    return static_cast<unsigned int>(m_clients.size());
}

unsigned int FifoCarrier::getDebugCarriersSum() const
{
    return static_cast<unsigned int>(m_debugClients.size());
}

const char* FifoCarrier::getRegisteredCarrierName(unsigned int index) const
{
    return index < m_clients.size() ? m_clients[index].name.c_str() : "";
}

const char* FifoCarrier::getConnectedCarrierName() const
{
    return m_server.name.c_str();
}

unsigned int FifoCarrier::sendRegisteredCarrier(unsigned int index, unsigned int type, MemoryHolder* in,
                                                MemoryHolder* out, unsigned int behave)
{
    if (index >= m_clients.size())
        return EvtRes_OutOfIndex;
    return m_manager->sendEvent(m_clients[index], out ? CarrierCommand_Sync : CarrierCommand_Async, type, in,
                                out, behave);
}

unsigned int FifoCarrier::sendRegisteredCarrierReturn(unsigned int index, unsigned int type,
                                                      MemoryHolder* holder)
{
    if (index >= m_clients.size())
        return EvtRes_OutOfIndex;
    return m_manager->sendEvent(m_clients[index], CarrierCommand_Return, type, holder, nullptr,
                                EvtBehave_Void);
}

unsigned int FifoCarrier::sendConnectedCarrier(unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                               unsigned int behave)
{
    return m_manager->sendEvent(m_server, out ? CarrierCommand_Sync : CarrierCommand_Async, type, in, out,
                                behave);
}

void FifoCarrier::sendDebugCarrier(unsigned int type, MemoryHolder* holder)
{
    for (const Info& debugger : m_debugClients)
        m_manager->sendEvent(debugger, CarrierCommand_Async, type, holder, nullptr, EvtBehave_Void);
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
    unsigned int result = EvtRes_Success;
    if (clientName == debugPortName) {
        m_debugClients.push_back(client);
        m_port->receiveDebugConnection();
    } else if (deferHolder) {
        // The record stays here; the kept event names it by a token, so an
        // event from outside can never make up a client record.
        const uint64_t token = ++m_lastToken;
        m_deferred[token] = client;
        MemoryHolder deferred(MemoryHolder::PayloadSize_Default);
        WireValues::writeU64(deferred, token);
        WireValues::appendRest(deferred, *in, in->getPosition());
        deferHolder->clear();
        deferHolder->writeBytes(deferred.getBuffer() + MemoryHolder::Header_Size,
                                deferred.getUsedSize() - MemoryHolder::Header_Size);
        deferHolder->setByteOrder(0);
        EventHeader::setCommand(*deferHolder, CarrierCommand_DelayedConnect);
        EventHeader::setReceiver(*deferHolder, m_linkId);
        EventHeader::setPayloadLength(*deferHolder, deferHolder->getUsedSize() - MemoryHolder::Header_Size);
        deferHolder->rewind();
    } else {
        m_clients.push_back(client);
        result = m_port->receiveConnection(clientName.c_str(), in, &reply);
    }
    const unsigned int sent = m_manager->sendEvent(client, CarrierCommand_Return, result, &reply, nullptr,
                                                   EvtBehave_Void);
    if (result == EvtRes_DenyConnect && !m_clients.empty() && m_clients.back().fd == client.fd) {
        closeFd(client.fd);
        m_clients.pop_back();
    }
    return sent;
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

unsigned int FifoCarrier::receive(MemoryHolder* holder)
{
    const uint16_t command = EventHeader::getCommand(*holder);
    const unsigned int type = EventHeader::getType(*holder);
    const unsigned int behave = EventHeader::getBehave(*holder);
    const uint64_t sourceId = EventHeader::getSender(*holder);
    holder->rewind();
    switch (command) {
    case CarrierCommand_DelayedConnect: {
        uint64_t token = 0;
        auto it = WireValues::readU64(*holder, token) ? m_deferred.find(token) : m_deferred.end();
        if (it == m_deferred.end())
            return EvtRes_Success;
        m_clients.push_back(it->second);
        m_deferred.erase(it);
        MemoryHolder reply(MemoryHolder::PayloadSize_Default);
        m_port->receiveConnection(m_clients.back().name.c_str(), holder, &reply);
        return EvtRes_Success;
    }
    case CarrierCommand_DelayedDisconnect: {
        std::string client;
        if (Convertor::decode(*holder, client))
            unregisterCarrier(client, holder, sourceId);
        return EvtRes_Success;
    }
    case CarrierCommand_Dropped:
        if (m_server.fd != CarrierManager::Fd_Void)
            dropConnectedServer(holder);
        return EvtRes_Success;
    case CarrierCommand_Sync: {
        const Info to = *getCarrierInfo(sourceId);
        MemoryHolder reply(MemoryHolder::PayloadSize_Default);
        const unsigned int result = m_port->receive(to.name.c_str(), type, holder, &reply, behave);
        if (result != EvtRes_DiscardReturn)
            m_manager->sendEvent(to, CarrierCommand_Return, result, &reply, nullptr, EvtBehave_Void);
        return EvtRes_Success;
    }
    case CarrierCommand_Async: {
        const std::string name = getCarrierInfo(sourceId)->name;
        return m_port->receive(name.c_str(), type, holder, nullptr, behave);
    }
    default:
        return EvtRes_Success;
    }
}

} // namespace EvtSrv_vst_kelta_keltb

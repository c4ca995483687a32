/*
 * Implements a carrier that talks to carriers of other threads by events queued through
 * ThreadCarrierManager. It can act as a client, with its server in m_server, and as a server, with
 * its clients in m_clients. Outgoing calls end in sendTo(); incoming events reach
 * registerCarrier(), unregisterCarrier() or receive() from the manager, which finds the carrier by
 * id among its receivers. A carrier must therefore be entered there, by makePublic() or connect(),
 * before events can reach it. Port callbacks may change the peer data, so names and peers are
 * copied before such calls.
 */
#include "servers/evtsrv/ThreadCarrier.h"

#include "servers/evtsrv/CarrierCommand.h"
#include "servers/evtsrv/EventHeader.h"
#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <algorithm>

namespace EvtSrv_vst_kelta_keltb {

// The id is drawn last because m_id is declared after m_name, so enterCarrier() sees the finished
// name. A null name becomes an empty one.
ThreadCarrier::ThreadCarrier(ThreadCarrierManager* manager, EventPort* port, const char* name)
    : m_manager(manager), m_port(port), m_name(name ? name : ""),
      m_id(ThreadCarrierManager::enterCarrier(manager, m_name))
{
}

// Leaves the manager's receiver table first, so an event still queued for this id finds no
// receiver instead of a dead pointer. Peers are sent nothing from here.
ThreadCarrier::~ThreadCarrier()
{
    m_manager->removeReceiveCarrier(this);
    ThreadCarrierManager::leaveCarrier(m_id);
}

_CarrierKind ThreadCarrier::getCarrierKind() const
{
    return m_manager->getCarrierKind();
}

unsigned int ThreadCarrier::makePublic(MemoryHolder*)
{
    return m_manager->makePublic(this);
}

// Clients are told and forgotten even if the manager then reports EvtRes_AlreadyLocal. The results
// of the single sends are ignored, so one unreachable client doesn't keep the others from being
// told.
unsigned int ThreadCarrier::makeLocal(MemoryHolder* holder)
{
    for (const Peer& client : m_clients)
        sendTo(client, CarrierCommand_Dropped, 0, holder, nullptr, EvtBehave_Void);
    m_clients.clear();
    return m_manager->makeLocal(this);
}

unsigned int ThreadCarrier::disconnectRegisteredCarrier(unsigned int index, MemoryHolder* holder)
{
    if (index >= m_clients.size())
        return EvtRes_OutOfIndex;
    // Copied because the entry is erased before the send. Later clients move up: with A, B and C,
    // dropping index 1 removes B and makes C index 1.
    const Peer client = m_clients[index];
    m_clients.erase(m_clients.begin() + index);
    return sendTo(client, CarrierCommand_Dropped, 0, holder, nullptr, EvtBehave_Void);
}

unsigned int ThreadCarrier::connect(const char* serverName, MemoryHolder* in, MemoryHolder* out, unsigned int)
{
    const ThreadCarrierManager::Address server = m_manager->getConnectEnableCarrier(serverName);
    if (server.id == 0)
        return EvtRes_ThreadPortError;
    m_server = {serverName, server};
    // Entered before the Connect event goes out, because the server's port may already send events
    // to this carrier while it handles the connection. A result other than success undoes both
    // steps.
    m_manager->addReceiveCarrier(this);
    const unsigned int result = sendTo(m_server, CarrierCommand_Connect, 0, in, out, EvtBehave_Void);
    if (result != EvtRes_Success) {
        m_manager->removeReceiveCarrier(this);
        forgetServer();
    }
    return result;
}

// The server is forgotten only once the event has been queued; if the send fails, the carrier
// stays connected. There is no out holder, so this doesn't wait for the server to handle it.
unsigned int ThreadCarrier::disconnect(MemoryHolder* holder)
{
    if (m_server.address.id == 0)
        return EvtRes_DoNothing;
    const unsigned int result =
        sendTo(m_server, CarrierCommand_Disconnect, CarrierManager::EvtTyp_Void, holder, nullptr, EvtBehave_Void);
    if (result == EvtRes_Success) {
        forgetServer();
        m_manager->removeReceiveCarrier(this);
    }
    return result;
}

void ThreadCarrier::forgetServer()
{
    m_server = {};
}

unsigned int ThreadCarrier::getRegisteredCarriersSum() const
{
    return static_cast<unsigned int>(m_clients.size());
}

// The pointer leads into m_clients and holds only until that list changes. An index out of range
// gives an empty string, not null.
const char* ThreadCarrier::getRegisteredCarrierName(unsigned int index) const
{
    return index < m_clients.size() ? m_clients[index].name.c_str() : "";
}

const char* ThreadCarrier::getConnectedCarrierName() const
{
    return m_server.address.id != 0 ? m_server.name.c_str() : "";
}

unsigned int ThreadCarrier::sendRegisteredCarrier(unsigned int index, unsigned int type, MemoryHolder* in,
                                                  MemoryHolder* out, unsigned int behave)
{
    if (index >= m_clients.size())
        return EvtRes_OutOfIndex;
    // Whether the caller passes an out holder decides the command: with one the event is Sync and
    // the call waits for the answer, without one it is Async.
    return sendTo(m_clients[index], out ? CarrierCommand_Sync : CarrierCommand_Async, type, in, out, behave);
}

unsigned int ThreadCarrier::sendRegisteredCarrierReturn(unsigned int index, unsigned int type,
                                                        MemoryHolder* holder)
{
    if (index >= m_clients.size())
        return EvtRes_OutOfIndex;
    return sendTo(m_clients[index], CarrierCommand_Return, type, holder, nullptr, EvtBehave_Void);
}

unsigned int ThreadCarrier::sendConnectedCarrier(unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                                 unsigned int behave)
{
    if (m_server.address.id == 0)
        return EvtRes_DoNothing;
    return sendTo(m_server, out ? CarrierCommand_Sync : CarrierCommand_Async, type, in, out, behave);
}

void ThreadCarrier::flush(int mode)
{
    m_manager->flush(mode);
}

// sendEvent() duplicates the input without testing for null, so a missing holder is replaced by an
// empty one. It may live on the stack, as the queue gets the duplicate.
unsigned int ThreadCarrier::sendTo(const Peer& peer, uint16_t command, unsigned int type, MemoryHolder* in,
                                   MemoryHolder* out, unsigned int behave)
{
    MemoryHolder empty(0);
    return m_manager->sendEvent(m_id, peer.address, command, type, in ? in : &empty, out, behave);
}

bool ThreadCarrier::addClient(uint64_t client)
{
    Peer peer;
    if (!ThreadCarrierManager::findCarrier(client, peer.name, peer.address))
        return false;
    m_clients.push_back(peer);
    return true;
}

// Gives a pointer into m_server or m_clients, so copy what is needed before anything can change
// them.
const ThreadCarrier::Peer* ThreadCarrier::findPeer(uint64_t id) const
{
    if (m_server.address.id == id)
        return &m_server;
    for (const Peer& client : m_clients) {
        if (client.address.id == id)
            return &client;
    }
    return nullptr;
}

bool ThreadCarrier::isPeer(uint64_t id) const
{
    return findPeer(id) != nullptr;
}

// Handles a Connect event and answers the client. With deferred set, the client gets success at
// once, while the holder's command is rewritten so that receive() does the registration and the
// port callback later. A client that has left the registry gets no answer.
unsigned int ThreadCarrier::registerCarrier(uint64_t client, MemoryHolder* in, MemoryHolder* deferred)
{
    Peer peer;
    if (!ThreadCarrierManager::findCarrier(client, peer.name, peer.address))
        return EvtRes_DoNothing;
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    unsigned int answer = EvtRes_Success;
    if (deferred) {
        EventHeader::setCommand(*deferred, CarrierCommand_DelayedConnect);
    } else {
        // Listed before the callback, so the port can already send to the new client from within
        // it. On denial the entry is looked up again by id, because the callback may have altered
        // the list.
        m_clients.push_back(peer);
        answer = m_port->receiveConnection(peer.name.c_str(), in, &reply);
        if (answer == EvtRes_DenyConnect) {
            auto it = std::find_if(m_clients.begin(), m_clients.end(),
                                   [client](const Peer& p) { return p.address.id == client; });
            if (it != m_clients.end())
                m_clients.erase(it);
        }
    }
    return sendTo(peer, CarrierCommand_Return, answer, &reply, nullptr, EvtBehave_Void);
}

unsigned int ThreadCarrier::unregisterCarrier(uint64_t client, MemoryHolder* holder)
{
    auto it = std::find_if(m_clients.begin(), m_clients.end(),
                           [client](const Peer& p) { return p.address.id == client; });
    if (it == m_clients.end())
        return EvtRes_DoNothing;
    const std::string name = it->name;
    // Erased before the port is told, so the callback sees a client list without this client; the
    // name was copied since it would vanish with the entry.
    m_clients.erase(it);
    m_port->receiveDisconnection(name.c_str(), holder);
    return EvtRes_Success;
}

unsigned int ThreadCarrier::receive(uint64_t sender, MemoryHolder* holder)
{
    const uint16_t command = EventHeader::getCommand(*holder);
    const unsigned int type = EventHeader::getType(*holder);
    const unsigned int behave = EventHeader::getBehave(*holder);
    holder->rewind();
    switch (command) {
    case CarrierCommand_DelayedConnect:
        if (addClient(sender)) {
            MemoryHolder reply(MemoryHolder::PayloadSize_Default);
            // The client already got its Return event when the connection was deferred, so the
            // port's result and reply are not used and the connection can't be denied any more.
            m_port->receiveConnection(m_clients.back().name.c_str(), holder, &reply);
        }
        return EvtRes_Success;
    case CarrierCommand_DelayedDisconnect:
        unregisterCarrier(sender, holder);
        return EvtRes_Success;
    case CarrierCommand_Dropped:
        // Ids start at 1 and 0 means no server, so the second test keeps a sender of 0 from
        // matching an unconnected carrier.
        if (m_server.address.id == sender && sender != 0) {
            const std::string server = m_server.name;
            forgetServer();
            m_manager->removeReceiveCarrier(this);
            m_port->notifyDisconnectionFromServer(server.c_str(), holder);
            // Has to stay last: the port is asked to destroy this very carrier, so no member may
            // be used afterwards.
            m_port->destroyClientCarrier(this);
        }
        return EvtRes_Success;
    case CarrierCommand_Sync: {
        const Peer* peer = findPeer(sender);
        if (!peer)
            return EvtRes_Success;
        const Peer to = *peer;
        MemoryHolder reply(MemoryHolder::PayloadSize_Default);
        const unsigned int result = m_port->receive(to.name.c_str(), type, holder, &reply, behave);
        // EvtRes_DiscardReturn suppresses the Return event. Otherwise the port's result travels in
        // the event's type field and its data in reply.
        if (result != EvtRes_DiscardReturn)
            sendTo(to, CarrierCommand_Return, result, &reply, nullptr, EvtBehave_Void);
        return EvtRes_Success;
    }
    case CarrierCommand_Async: {
        const Peer* peer = findPeer(sender);
        if (!peer)
            return EvtRes_Success;
        const std::string name = peer->name;
        return m_port->receive(name.c_str(), type, holder, nullptr, behave);
    }
    default:
        return EvtRes_Success;
    }
}

} // namespace EvtSrv_vst_kelta_keltb

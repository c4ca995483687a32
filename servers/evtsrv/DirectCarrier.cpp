/*
 * Links two ports of one process and carries events between them as plain calls. A link has two
 * ends, the client's m_server and an entry in the server's m_registered, and connecting or leaving
 * must keep both in step. Port hooks run in the middle of these changes and may destroy carriers,
 * so names, port pointers and ids are taken before a hook is called. An event that the peer
 * answers with EvtRes_Suspend goes to the manager, which later brings it back through receiveData.
 */
#include "servers/evtsrv/DirectCarrier.h"

#include "servers/evtsrv/DirectCarrierManager.h"
#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <algorithm>
#include <mutex>

namespace EvtSrv_vst_kelta_keltb {

namespace {

// Puts the holder back to its start for the next reader; a null holder is allowed, as an event
// without an answer has no out holder.
void rewind(MemoryHolder* holder)
{
    if (holder)
        holder->rewind();
}

} // namespace

DirectCarrier::DirectCarrier(DirectCarrierManager* manager, EventPort* port, const char* name)
    : m_port(port), m_name(std::make_shared<const std::string>(name ? name : "")), m_manager(manager),
      m_server(nullptr)
{
    // Comes after m_name is set, because getName reads it. The new entry is not public yet.
    m_manager->addCarrier(this, getName());
}

// Cuts both kinds of link, so that neither a server's list nor a client's m_server keeps pointing
// at the dead carrier. Once the manager's entry is gone, CarrierLife::lasts answers false for this
// id.
DirectCarrier::~DirectCarrier()
{
    // Peers are not notified here; only dangling links are cut.
    if (m_server)
        m_server->removeRegistration(this);
    {
        std::lock_guard<std::recursive_mutex> clients(clientsMutex());
        for (DirectCarrier* client : m_registered) {
            // A listed client need not point here: connect sets m_server only after the server's
            // hook, and disconnect clears it before.
            if (client->m_server == this)
                client->m_server = nullptr;
        }
    }
    m_manager->makeLocalCarrier(this);
    m_manager->removeCarrier(this);
}

_CarrierKind DirectCarrier::getCarrierKind() const
{
    return m_manager->getCarrierKind();
}

unsigned int DirectCarrier::makePublic(MemoryHolder*)
{
    return m_manager->makePublicCarrier(this);
}

unsigned int DirectCarrier::makeLocal(MemoryHolder* holder)
{
    // Walks a copy, since leaveServer takes entries out of m_registered. A hook run for one client
    // may drop others, so each is tested with isServing before it is touched.
    for (DirectCarrier* client : registeredCarriers()) {
        if (isServing(client))
            client->leaveServer(holder);
    }
    const unsigned int result = m_manager->makeLocalCarrier(this);
    std::lock_guard<std::recursive_mutex> clients(clientsMutex());
    m_registered.clear();
    return result;
}

// Only a client linked from both ends is told to leave and gives success. A registration without
// the matching m_server is still removed, but the answer is EvtRes_LpcPortError.
unsigned int DirectCarrier::disconnectRegisteredCarrier(unsigned int index, MemoryHolder* holder)
{
    DirectCarrier* client = registeredCarrier(index);
    if (!client)
        return EvtRes_OutOfIndex;
    unsigned int result = EvtRes_LpcPortError;
    if (isServing(client)) {
        client->leaveServer(holder);
        result = EvtRes_Success;
    }
    // The client may already be destroyed by leaveServer; the pointer is only compared here, never
    // followed.
    removeRegistration(client);
    return result;
}

unsigned int DirectCarrier::connect(const char* serverName, MemoryHolder* in, MemoryHolder* out, unsigned int)
{
    DirectCarrier* server = m_manager->findPublicCarrier(serverName);
    if (!server)
        return EvtRes_LpcPortError;
    const unsigned int result = server->registerCarrier(getName(), this, in, out);
    // Set only after acceptance, so while the server's receiveConnection runs isServing is still
    // false for this client.
    if (result == EvtRes_Success)
        m_server = server;
    return result;
}

unsigned int DirectCarrier::disconnect(MemoryHolder* holder)
{
    if (!m_server)
        return EvtRes_LpcPortError;
    DirectCarrier* server = m_server;
    // Cleared before the server's hook runs: if the server goes local inside it, isServing fails
    // and this carrier is not told to leave a second time.
    m_server = nullptr;
    if (server->isRegistered(this))
        server->unregisterCarrier(getName(), this, holder);
    return EvtRes_Success;
}

unsigned int DirectCarrier::getRegisteredCarriersSum() const
{
    std::lock_guard<std::recursive_mutex> clients(clientsMutex());
    return static_cast<unsigned int>(m_registered.size());
}

// The text belongs to the client carrier, so the pointer must not be kept beyond that carrier's
// life. An index out of range gives an empty string.
const char* DirectCarrier::getRegisteredCarrierName(unsigned int index) const
{
    const DirectCarrier* client = registeredCarrier(index);
    return client ? client->getName() : "";
}

const char* DirectCarrier::getConnectedCarrierName() const
{
    return m_server ? m_server->getName() : "";
}

unsigned int DirectCarrier::sendRegisteredCarrier(unsigned int index, unsigned int type, MemoryHolder* in,
                                                  MemoryHolder* out, unsigned int behave)
{
    // Held across the delivery: the client cannot leave while it is served.
    std::lock_guard<std::recursive_mutex> clients(clientsMutex());
    DirectCarrier* client = registeredCarrier(index);
    if (!client)
        return EvtRes_OutOfIndex;
    return deliver(client, type, in, out, behave);
}

unsigned int DirectCarrier::sendConnectedCarrier(unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                                 unsigned int behave)
{
    if (!m_server)
        return EvtRes_LpcPortError;
    return deliver(m_server, type, in, out, behave);
}

// Rewinds the input for the receiver and the output for the caller. Only EvtRes_Suspend is turned
// into success, by storing the event; EvtRes_Retry goes back so that the sending port can try
// again.
unsigned int DirectCarrier::deliver(DirectCarrier* peer, unsigned int type, MemoryHolder* in,
                                    MemoryHolder* out, unsigned int behave)
{
    // The receiver may drop this carrier; the sender's name stays valid
    // until the call returns.
    const std::shared_ptr<const std::string> sender = m_name;
    rewind(in);
    const unsigned int result = peer->m_port->receive(sender->c_str(), type, in, out, behave);
    rewind(out);
    if (result != EvtRes_Suspend)
        return result;
    m_manager->stackSuspendEvent(this, peer, type, in, behave);
    return EvtRes_Success;
}

// Entry point for replayed events. Unlike deliver it passes EvtRes_Suspend back unchanged, so the
// event is not stacked again from here.
unsigned int DirectCarrier::receiveData(const char* sender, unsigned int type, MemoryHolder* in,
                                        MemoryHolder* out, unsigned int behave)
{
    rewind(in);
    const unsigned int result = m_port->receive(sender, type, in, out, behave);
    rewind(out);
    return result;
}

unsigned int DirectCarrier::registerCarrier(const char* name, DirectCarrier* client, MemoryHolder* in,
                                            MemoryHolder* out)
{
    {
        // Listed before the hook, so that the port can look the client up while deciding on it.
        // The lock ends before the hook is called.
        std::lock_guard<std::recursive_mutex> clients(clientsMutex());
        m_registered.push_back(client);
    }
    rewind(in);
    const CarrierLife life = lifeOf();
    const unsigned int result = m_port->receiveConnection(name, in, out);
    rewind(out);
    // The port may have gone local inside its hook, taking this carrier or
    // the registration with it: then there is no server to connect to.
    if (!life.lasts() || !isRegistered(client))
        return EvtRes_LpcPortError;
    // A client that is not accepted keeps no registration, whatever the refusal.
    if (result != EvtRes_Success)
        removeRegistration(client);
    return result;
}

unsigned int DirectCarrier::unregisterCarrier(const char* name, DirectCarrier* client, MemoryHolder* holder)
{
    if (!isRegistered(client))
        return EvtRes_LpcPortError;
    rewind(holder);
    // Taken before the hook, because afterwards this carrier may no longer exist to be asked for
    // its id.
    const CarrierLife life = lifeOf();
    m_port->receiveDisconnection(name, holder);
    if (life.lasts()) // the port may have gone local inside its hook
        removeRegistration(client);
    return EvtRes_Success;
}

unsigned int DirectCarrier::receiveDisconnectedCarrier(const char* serverName, MemoryHolder* holder)
{
    if (!m_server || !serverName || *m_server->m_name != serverName)
        return EvtRes_LpcPortError;
    leaveServer(holder);
    return EvtRes_Success;
}

void DirectCarrier::leaveServer(MemoryHolder* holder)
{
    // The carrier is destroyed at the end: nothing of it is touched after the
    // port's hook, which may itself have dropped the carrier.
    EventPort* port = m_port;
    // Copied because the link is cut next and the hook may destroy the server, while the port
    // still needs the name.
    const std::string server = *m_server->m_name;
    m_server->removeRegistration(this);
    m_server = nullptr;
    rewind(holder);
    port->notifyDisconnectionFromServer(server.c_str(), holder);
    // The port looks for the pointer in its own list first, so a carrier dropped inside the hook
    // is not destroyed twice.
    port->destroyClientCarrier(this);
}

// An unknown carrier gets id 0, which no table entry has, so lasts then answers false.
DirectCarrier::CarrierLife DirectCarrier::lifeOf() const
{
    return {m_manager, m_manager->getCarrierId(this)};
}

// Uses only the copied manager and id, which is why it works after the carrier itself is gone.
bool DirectCarrier::CarrierLife::lasts() const
{
    return manager->findCarrierInfo(id) != nullptr;
}

std::recursive_mutex& DirectCarrier::clientsMutex() const
{
    return m_port->getClientsMutex();
}

std::vector<DirectCarrier*> DirectCarrier::registeredCarriers() const
{
    std::lock_guard<std::recursive_mutex> clients(clientsMutex());
    return m_registered;
}

DirectCarrier* DirectCarrier::registeredCarrier(unsigned int index) const
{
    std::lock_guard<std::recursive_mutex> clients(clientsMutex());
    return index < m_registered.size() ? m_registered[index] : nullptr;
}

bool DirectCarrier::isServing(const DirectCarrier* client) const
{
    std::lock_guard<std::recursive_mutex> clients(clientsMutex());
    // The order matters: the client is followed only once it is known to be listed, as an unlisted
    // pointer may be dead.
    return isRegistered(client) && client->m_server == this;
}

bool DirectCarrier::isRegistered(const DirectCarrier* client) const
{
    std::lock_guard<std::recursive_mutex> clients(clientsMutex());
    return std::find(m_registered.begin(), m_registered.end(), client) != m_registered.end();
}

// Removes the newest entry of a client, so a refused second registration takes back its own entry
// and leaves the earlier one. From A, B, A, removing A leaves A, B.
bool DirectCarrier::removeRegistration(const DirectCarrier* client)
{
    std::lock_guard<std::recursive_mutex> clients(clientsMutex());
    auto it = std::find(m_registered.rbegin(), m_registered.rend(), client);
    if (it == m_registered.rend())
        return false;
    // A reverse iterator's base lies one element further on, so it is advanced first: for a match
    // at index 2, it.base() is 3 and next(it).base() is 2.
    m_registered.erase(std::next(it).base());
    return true;
}

} // namespace EvtSrv_vst_kelta_keltb

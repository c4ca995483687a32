/*
 * Gives a port its connections and moves its events over carriers of whatever transports the
 * manager offers. m_carriers mixes server carriers, which hold registered clients, with client
 * carriers, each standing for one connection to a server, and port indices count through one kind
 * only. A send goes through a carrier to the peer's receive, where the hold count decides whether
 * receiveMain runs. Since hooks and receivers may change m_carriers during a call, loops search
 * afresh, walk copies or recheck with listsCarrier. A carrier leaves the list before it is
 * destroyed. Steps are reported to debug carriers while m_debugCount is positive.
 */
#include "servers/evtsrv/EventPort.h"

#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/Carrier.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

using WSTD_vst_kelta_keltb::WDebug;

namespace EvtSrv_vst_kelta_keltb {

namespace {

// Null matches nothing, not even another null.
bool sameName(const char* a, const char* b)
{
    return a && b && std::strcmp(a, b) == 0;
}

} // namespace

// A null manager is accepted; the port then stays unlisted, and calls that would need new carriers
// answer EvtRes_DoNothing.
EventPort::EventPort(EventPortManager* manager)
    : m_manager(manager), m_suspendable(1), m_holdCount(0), m_debugCount(0)
{
    if (m_manager)
        m_manager->addPort(this, "");
}

// Uses the non-virtual way out, because the derived part of the port no longer exists here. After
// finish there is nothing left to do.
EventPort::~EventPort()
{
    leaveManager(false);
}

// Meant for a port that is still whole, so that a derived disconnect takes part in the shutdown.
void EventPort::finish()
{
    leaveManager(true);
}

// Carriers go first, while the manager is still there to destroy them, and the port leaves the
// manager's list last. Clearing m_manager makes a second call return at once.
void EventPort::leaveManager(bool virtualDisconnect)
{
    if (!m_manager)
        return;
    if (virtualDisconnect)
        disconnect(nullptr, nullptr);
    else
        disconnectCarriers(nullptr, nullptr);
    makeLocal(nullptr);
    m_manager->removePort(this);
    m_manager = nullptr;
}

// ---- hooks -------------------------------------------------------------

unsigned int EventPort::getConnectionLimitInSync()
{
    return 1;
}

unsigned int EventPort::getDisconnectionLimitInSync()
{
    return 2;
}

const char* EventPort::getServerPortName()
{
    return "";
}

unsigned int EventPort::receiveMain(const char*, unsigned int, MemoryHolder*, MemoryHolder*)
{
    return EvtRes_Success;
}

unsigned int EventPort::receiveConnection(const char* client, MemoryHolder*, MemoryHolder*)
{
    // The kind can be looked up because the carrier lists the client before it calls this hook.
    // Returning anything but success refuses the client.
    reportName(EvtTyp_Debug_RegisteredPort, client, registeredKind(client));
    return EvtRes_Success;
}

void EventPort::receiveDisconnection(const char* client, MemoryHolder*)
{
    reportName(EvtTyp_Debug_UnregisteredPort, client, registeredKind(client));
}

void EventPort::notifyConnectCarrierKind(_CarrierKind) {}

void EventPort::notifyDisconnectionFromServer(const char* server, MemoryHolder*)
{
    const Carrier* carrier = findClientCarrier(server);
    reportName(EvtTyp_Debug_DisconnectedClientPort, server,
               carrier ? carrier->getCarrierKind() : CarrierKind_None);
}

void EventPort::finishActiveTerm(int) {}

// ---- naming --------------------------------------------------------------

unsigned int EventPort::makePublic(const char* name, MemoryHolder* holder)
{
    // The fallback name is empty by default, so a port without its own getServerPortName must be
    // given a name or gets EvtRes_InvalidName.
    if (!name)
        name = getServerPortName();
    if (!name || name[0] == '\0')
        return EvtRes_InvalidName;
    if (!m_manager)
        return EvtRes_DoNothing;
    holder = spareIn(holder);
    unsigned int result = EvtRes_Success;
    auto it = m_manager->beginCarrierManagerIterator();
    // Opens one server carrier for each transport the iterator yields. A failure does not stop the
    // loop or unlist its carrier; the answer is the last failure, so success, error, success gives
    // the error.
    while (Carrier* carrier = m_manager->createServerCarrier(it, this, name)) {
        m_carriers.push_back(carrier);
        const unsigned int made = carrier->makePublic(holder);
        if (made != EvtRes_Success)
            result = made;
    }
    return result;
}

unsigned int EventPort::makeLocal(MemoryHolder* holder)
{
    holder = spareIn(holder);
    unsigned int result = EvtRes_Success;
    // Searched anew each round, since the disconnection hooks run by makeLocal may change
    // m_carriers. Removing the carrier in each round is what ends the loop.
    while (Carrier* carrier = findServerCarrier()) {
        const unsigned int made = carrier->makeLocal(holder);
        if (made != EvtRes_Success)
            result = made;
        removeCarrier(carrier);
        if (m_manager)
            m_manager->destroyServerCarrier(this, carrier);
        else
            delete carrier;
    }
    return result;
}

// ---- connections -----------------------------------------------------------

void EventPort::sleepBetweenAttempts() const
{
    // Without a manager, or with a time of zero or less, the next attempt follows immediately.
    const int milliseconds = m_manager ? m_manager->getConnectRetrySleepTime() : 0;
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// Works in two phases, getting a carrier and then connecting it, which share one budget of
// attempts. A null server name falls back to getServerPortName, and a port holds at most one
// connection made here per server name.
unsigned int EventPort::connect(const char* serverName, const char* clientName, MemoryHolder* in,
                                MemoryHolder* out, unsigned int behave)
{
    if (!serverName)
        serverName = getServerPortName();
    if (!serverName || serverName[0] == '\0')
        return EvtRes_InvalidName;
    if (findClientCarrier(serverName)) {
        WDebug::dumpError("EventPort::connect:: already connected to [%s].\n", serverName);
        return EvtRes_AlreadyConnected;
    }
    if (!m_manager)
        return EvtRes_DoNothing;

    const int retries = m_manager->getConnectRetryTimes();
    int attempts = 1;
    Carrier* carrier = m_manager->createClientCarrier(this, serverName, clientName, behave);
    while (!carrier) {
        sleepBetweenAttempts();
        // With 3 retries the carrier is asked for three times at most, with a pause after each
        // failure.
        if (attempts >= retries) {
            WDebug::dumpError("EventPort::connect:: can't get a server from [%s] to [%s].\n",
                              clientName ? clientName : "", serverName);
            return EvtRes_CanNotConnect;
        }
        ++attempts;
        carrier = m_manager->createClientCarrier(this, serverName, clientName, behave);
    }
    notifyConnectCarrierKind(carrier->getCarrierKind());

    in = spareIn(in);
    out = spareOut(out);
    unsigned int result = carrier->connect(serverName, in, out, behave);
    // Failed attempts at getting a carrier count here too. With 3 retries and a carrier obtained
    // on the second attempt, tries starts at 1 and connect is called at most twice; obtained on
    // the first, at most three times.
    int tries = attempts - 1;
    while (result != EvtRes_Success) {
        if (++tries >= retries) {
            WDebug::dumpError("EventPort::connect:: can't connect to [%s] - %s(%d).\n", serverName,
                              cvn_get_result_message(result), static_cast<int>(result));
            // The carrier has not been put in m_carriers yet, so there is nothing to unlist.
            m_manager->destroyClientCarrier(this, carrier);
            return result;
        }
        sleepBetweenAttempts();
        result = carrier->connect(serverName, in, out, behave);
    }

    // Listed only once connected, so index lookups and sends to all servers never meet a half-made
    // connection from here.
    m_carriers.push_back(carrier);
    reportName(EvtTyp_Debug_ConnectedPort, serverName, carrier->getCarrierKind());
    return EvtRes_Success;
}

unsigned int EventPort::disconnect(const char* serverName, MemoryHolder* holder)
{
    // The work sits in a separate method so that the destructor can reach it without going through
    // this one.
    return disconnectCarriers(serverName, holder);
}

// A name drops one connection, null drops them all. The carrier is destroyed even when every
// attempt to disconnect failed, and the last such failure becomes the answer.
unsigned int EventPort::disconnectCarriers(const char* serverName, MemoryHolder* holder)
{
    holder = spareIn(holder);
    const int retries = m_manager ? m_manager->getConnectRetryTimes() : 1;
    unsigned int result = EvtRes_Success;
    while (Carrier* carrier = findClientCarrier(serverName)) {
        // Reported before the call, because a disconnected carrier no longer knows its server's
        // name.
        reportName(EvtTyp_Debug_DisconnectedPort, carrier->getConnectedCarrierName(),
                   carrier->getCarrierKind());
        unsigned int left = carrier->disconnect(holder);
        // The first call counts as one attempt, so 3 retries mean three calls in total.
        for (int failures = 1; left != EvtRes_Success && failures < retries; ++failures) {
            sleepBetweenAttempts();
            left = carrier->disconnect(holder);
        }
        if (left != EvtRes_Success)
            result = left;
        removeCarrier(carrier);
        if (m_manager)
            m_manager->destroyClientCarrier(this, carrier);
        else
            delete carrier;
        if (serverName)
            break;
    }
    return result;
}

// Null drops every client; a name drops at most one client from each server carrier, as the break
// leaves only the inner loop.
unsigned int EventPort::disconnectClient(const char* client, MemoryHolder* holder)
{
    holder = spareIn(holder);
    unsigned int result = EvtRes_Success;
    for (std::size_t c = 0; c < m_carriers.size(); ++c) {
        Carrier* carrier = m_carriers[c];
        if (!carrier->isServerCarrier())
            continue;
        // Counts down so that removing a client does not shift those still to come: with three
        // clients the order is 2, 1, 0.
        for (unsigned int i = carrier->getRegisteredCarriersSum(); i-- > 0;) {
            // A hook may have removed further clients, leaving this index past the end.
            if (i >= carrier->getRegisteredCarriersSum())
                continue;
            if (client && !sameName(carrier->getRegisteredCarrierName(i), client))
                continue;
            const unsigned int dropped = carrier->disconnectRegisteredCarrier(i, holder);
            if (dropped != EvtRes_Success)
                result = dropped;
            if (client)
                break;
        }
    }
    return result;
}

void EventPort::destroyClientCarrier(Carrier* carrier)
{
    // The pointer is only compared with the list, so a carrier that was destroyed earlier can be
    // passed in.
    if (!listsCarrier(carrier))
        return; // already dropped
    removeCarrier(carrier);
    if (m_manager)
        m_manager->destroyClientCarrier(this, carrier);
    else
        delete carrier;
}

// ---- sending ---------------------------------------------------------------

template <typename Send> unsigned int EventPort::sendRetryingHeld(Send send) const
{
    // EvtRes_Retry comes from a held peer that was asked for an answer. The send is repeated
    // without a pause, up to the manager's limit: a limit of 3 means three calls at most, and
    // without a manager there is one.
    const int times = m_manager ? m_manager->getSendSyncRetryTimes() : 1;
    unsigned int result = send();
    for (int calls = 1; result == EvtRes_Retry && calls < times; ++calls)
        result = send();
    return result;
}

unsigned int EventPort::sendClientPort(unsigned int index, unsigned int type, MemoryHolder* in,
                                       MemoryHolder* out, unsigned int behave)
{
    in = spareIn(in);
    sendDebugPort(EvtTyp_Debug_SendRegisteredPort, in);
    unsigned int result = EvtRes_OutOfIndex;
    std::string name;
    {
        // Covers both the lookup and the delivery, so the index cannot come to mean another client
        // in between. The mutex is recursive because the direct carrier locks it again.
        std::lock_guard<std::recursive_mutex> clients(m_clientsMutex);
        ClientSlot slot{};
        if (findClientSlot(index, slot)) {
            // Copied, since the client may be gone by the time the result is reported.
            name = slot.carrier->getRegisteredCarrierName(slot.index);
            result = sendRetryingHeld(
                [&] { return slot.carrier->sendRegisteredCarrier(slot.index, type, in, out, behave); });
            if (result == EvtRes_Retry)
                WDebug::dumpError("EventPort::sendClientPort:: can't send a synchronous event to [%s].\n",
                                  name.c_str());
        }
    }
    reportResult(EvtTyp_Debug_SendRegisteredPortResult, name.c_str(), type, behave, result, out);
    return result;
}

unsigned int EventPort::sendClientPort(unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                       unsigned int behave)
{
    in = spareIn(in);
    sendDebugPort(EvtTyp_Debug_SendRegisteredPort, in);
    unsigned int result = EvtRes_Success;
    // A copy, as a receiver that makes this port go local empties m_carriers during the loop.
    for (Carrier* carrier : serverCarriers()) {
        // A receiver may make clients leave or this port go local: a carrier
        // that is gone ends its part, and the index moves on only while the
        // client just served still stands at it. Clients leaving on other
        // threads wait for the step under way.
        for (unsigned int i = 0;;) {
            std::lock_guard<std::recursive_mutex> clients(m_clientsMutex);
            if (!listsCarrier(carrier) || i >= carrier->getRegisteredCarriersSum())
                break;
            const std::string name = carrier->getRegisteredCarrierName(i);
            const unsigned int sent =
                sendRetryingHeld([&] { return carrier->sendRegisteredCarrier(i, type, in, out, behave); });
            if (sent == EvtRes_Retry)
                WDebug::dumpError("EventPort::sendClientPort:: can't send a synchronous event to [%s].\n",
                                  name.c_str());
            // The remaining clients are still served after a failure, and the last failure is the
            // answer.
            if (sent != EvtRes_Success)
                result = sent;
            // If A leaves while it is served at index 0 of A, B, C, then B moves to 0; the names
            // differ, so i stays and B is served next.
            if (listsCarrier(carrier) && i < carrier->getRegisteredCarriersSum() &&
                name == carrier->getRegisteredCarrierName(i))
                ++i;
        }
    }
    reportResult(EvtTyp_Debug_SendRegisteredPortResult, "", type, behave, result, out);
    return result;
}

unsigned int EventPort::sendClientPortReturn(unsigned int index, unsigned int type, MemoryHolder* holder)
{
    holder = spareIn(holder);
    sendDebugPort(EvtTyp_Debug_SendRegisteredPortReturn, holder);
    ClientSlot slot{};
    unsigned int result = EvtRes_OutOfIndex;
    const char* name = "";
    if (findClientSlot(index, slot)) {
        name = slot.carrier->getRegisteredCarrierName(slot.index);
        result = slot.carrier->sendRegisteredCarrierReturn(slot.index, type, holder);
    }
    reportResult(EvtTyp_Debug_SendRegisteredPortReturnResult, name, type, 0, result, nullptr);
    return result;
}

unsigned int EventPort::sendServerPort(unsigned int index, unsigned int type, MemoryHolder* in,
                                       MemoryHolder* out, unsigned int behave)
{
    in = spareIn(in);
    sendDebugPort(EvtTyp_Debug_SendConnectedPort, in);
    // The index counts client carriers only, in the numbering that getServerPortIndex returns.
    Carrier* carrier = clientCarrierAt(index);
    unsigned int result = EvtRes_OutOfIndex;
    const char* name = "";
    if (carrier) {
        name = carrier->getConnectedCarrierName();
        result = sendRetryingHeld([&] { return carrier->sendConnectedCarrier(type, in, out, behave); });
        if (result == EvtRes_Retry)
            WDebug::dumpError("EventPort::sendServerPort:: can't send a synchronous event to [%s].\n", name);
    }
    reportResult(EvtTyp_Debug_SendConnectedPortResult, name, type, behave, result, out);
    return result;
}

unsigned int EventPort::sendServerPort(unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                       unsigned int behave)
{
    in = spareIn(in);
    sendDebugPort(EvtTyp_Debug_SendConnectedPort, in);
    // Stays so if the port has no connection. Otherwise the answer is that of the last server sent
    // to, whatever the earlier ones gave.
    unsigned int result = EvtRes_DoNothing;
    for (Carrier* carrier : clientCarriers()) {
        if (!listsCarrier(carrier))
            continue; // dropped by an event sent before
        result = sendRetryingHeld([&] { return carrier->sendConnectedCarrier(type, in, out, behave); });
        if (result == EvtRes_Retry)
            WDebug::dumpError("EventPort::sendServerPort:: can't send a synchronous event to [%s].\n",
                              carrier->getConnectedCarrierName());
    }
    reportResult(EvtTyp_Debug_SendConnectedPortResult, "", type, behave, result, out);
    return result;
}

// ---- receiving and holding -----------------------------------------------

unsigned int EventPort::receive(const char* sender, unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                unsigned int behave)
{
    sendDebugPort(EvtTyp_Debug_Receive, in);
    unsigned int result;
    // A port that is not held runs the event, and so does a held one if the event has the bypass
    // flag without the discard flag. With both flags set, discard wins while the port is held.
    if (m_holdCount == 0 || (behave & EvtBehave_BypassSuspend && !(behave & EvtBehave_DiscardSuspend)))
        result = receiveMain(sender, type, in, out);
    else if (behave & EvtBehave_DiscardSuspend)
        result = EvtRes_Discard;
    else
        result = out ? EvtRes_Retry : EvtRes_Suspend;
    reportResult(EvtTyp_Debug_ReceiveResult, sender, type, behave, result, out);
    return result;
}

unsigned int EventPort::holdReceive()
{
    // Holds nest, so two of them need two releases. The count stops at its maximum, because
    // wrapping to 0 would let events through.
    if (m_holdCount < UINT8_MAX)
        ++m_holdCount;
    reportState(EvtTyp_Debug_Hold);
    return EvtRes_Success;
}

unsigned int EventPort::releaseReceive()
{
    // A release without a hold is ignored. This only lowers the count; events kept in the meantime
    // are not replayed from here.
    if (m_holdCount > 0)
        --m_holdCount;
    reportState(EvtTyp_Debug_Activate);
    return EvtRes_Success;
}

void EventPort::suspendOther()
{
    if (m_manager)
        m_manager->suspend(this);
}

unsigned int EventPort::resume() const
{
    return m_manager ? m_manager->resume() : EvtRes_DoNothing;
}

// ---- queries -----------------------------------------------------------------

unsigned int EventPort::getClientPortsSum() const
{
    unsigned int sum = 0;
    for (const Carrier* carrier : m_carriers) {
        if (carrier->isServerCarrier())
            sum += carrier->getRegisteredCarriersSum();
    }
    return sum;
}

// Each client carrier stands for one server, so counting them gives the number of servers this
// port is connected to.
unsigned int EventPort::getServerPortsSum() const
{
    return static_cast<unsigned int>(std::count_if(m_carriers.begin(), m_carriers.end(),
                                                   [](const Carrier* c) { return !c->isServerCarrier(); }));
}

// The index runs on across all server carriers, as findClientSlot resolves it; past the end the
// name is empty.
const char* EventPort::getClientPortName(unsigned int index) const
{
    ClientSlot slot{};
    return findClientSlot(index, slot) ? slot.carrier->getRegisteredCarrierName(slot.index) : "";
}

const char* EventPort::getServerPortName(unsigned int index) const
{
    const Carrier* carrier = clientCarrierAt(index);
    return carrier ? carrier->getConnectedCarrierName() : "";
}

unsigned int EventPort::getClientPortIndex(const char* name) const
{
    // Keeps the counts and the names consistent while clients join or leave on other threads.
    std::lock_guard<std::recursive_mutex> clients(m_clientsMutex);
    unsigned int found = EvtPortIndex_Max;
    unsigned int start = 0;
    for (const Carrier* carrier : m_carriers) {
        if (!carrier->isServerCarrier())
            continue;
        const unsigned int count = carrier->getRegisteredCarriersSum();
        for (unsigned int i = 0; i < count; ++i) {
            if (sameName(carrier->getRegisteredCarrierName(i), name)) {
                // Turns a place within one carrier into a port-wide index: if the first carrier
                // has 2 clients, a match at 1 in the second gives 3. The break leaves only the
                // inner loop, so a match in a later carrier replaces this one.
                found = start + i;
                break;
            }
        }
        start += count;
    }
    return found;
}

unsigned int EventPort::getServerPortIndex(const char* name) const
{
    const std::vector<Carrier*> servers = clientCarriers();
    for (unsigned int i = 0; i < servers.size(); ++i) {
        if (sameName(servers[i]->getConnectedCarrierName(), name))
            return i;
    }
    // Means that no server of this name is connected; a null name ends here too.
    return EvtPortIndex_Max;
}

void EventPort::flush(int mode)
{
    for (Carrier* carrier : m_carriers)
        carrier->flush(mode);
}

// ---- debuggers ---------------------------------------------------------------

void EventPort::receiveDebugConnection()
{
    // Counted afresh from the carriers instead of being raised by one.
    unsigned int sum = 0;
    for (const Carrier* carrier : m_carriers)
        sum += carrier->getDebugCarriersSum();
    m_debugCount = static_cast<int8_t>(sum);
    if (m_debugCount < 1)
        return;

    // Brings the debuggers up to date with what happened before: registered clients, then
    // connections, then the hold state. The holder is reused, so it has to be cleared before each
    // event.
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    for (Carrier* carrier : m_carriers) {
        for (unsigned int i = 0; i < carrier->getRegisteredCarriersSum(); ++i) {
            holder.clear();
            holder.writeString(carrier->getRegisteredCarrierName(i));
            holder.write<uint32_t>(carrier->getCarrierKind());
            sendDebugPort(EvtTyp_Debug_RegisteredPort, &holder);
        }
    }
    for (Carrier* carrier : clientCarriers()) {
        holder.clear();
        holder.writeString(carrier->getConnectedCarrierName());
        holder.write<uint32_t>(carrier->getCarrierKind());
        sendDebugPort(EvtTyp_Debug_ConnectedPort, &holder);
    }
    reportState(m_holdCount != 0 ? EvtTyp_Debug_Hold : EvtTyp_Debug_Activate);
}

void EventPort::receiveDebugDisconnection()
{
    unsigned int sum = 0;
    for (const Carrier* carrier : m_carriers)
        sum += carrier->getDebugCarriersSum();
    // One is taken off the sum, so a sum of 1 gives 0 and the reports stop.
    m_debugCount = static_cast<int8_t>(sum - 1);
}

void EventPort::sendDebugPort(unsigned int type, MemoryHolder* holder)
{
    // This check stands in the report helpers as well, so that no holder is built when nobody
    // listens.
    if (m_debugCount < 1)
        return;
    for (Carrier* carrier : m_carriers)
        carrier->sendDebugCarrier(type, holder);
}

void EventPort::reportName(unsigned int type, const char* name, _CarrierKind kind)
{
    if (m_debugCount < 1)
        return;
    // The payload is the name followed by the carrier kind as 32 bits, the same layout that
    // receiveDebugConnection writes.
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    holder.writeString(name ? name : "");
    holder.write<uint32_t>(kind);
    sendDebugPort(type, &holder);
}

void EventPort::reportResult(unsigned int type, const char* name, unsigned int eventType, unsigned int behave,
                             unsigned int result, MemoryHolder* out)
{
    if (m_debugCount < 1)
        return;
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    holder.writeString(name ? name : "", false);
    holder.write<uint32_t>(eventType);
    holder.write<uint32_t>(behave);
    holder.write<uint32_t>(result);
    sendDebugPort(type, &holder);
    // The answer's content follows as an event of its own, after the result it belongs to.
    if (out)
        sendDebugPort(EvtTyp_Debug_PortReturn, out);
}

void EventPort::reportState(unsigned int type)
{
    if (m_debugCount < 1)
        return;
    // The event type alone carries the news; the holder is there only because an event is sent
    // with one.
    if (m_manager) {
        sendDebugPort(type, m_manager->getSpareInHolder());
    } else {
        MemoryHolder empty(0);
        sendDebugPort(type, &empty);
    }
}

// ---- carrier bookkeeping -----------------------------------------------------

_CarrierKind EventPort::registeredKind(const char* client) const
{
    for (const Carrier* carrier : m_carriers) {
        if (carrier->getCarrierKind() == CarrierKind_None)
            continue;
        for (unsigned int i = 0; i < carrier->getRegisteredCarriersSum(); ++i) {
            if (sameName(carrier->getRegisteredCarrierName(i), client))
                return carrier->getCarrierKind();
        }
    }
    return CarrierKind_None;
}

Carrier* EventPort::findClientCarrier(const char* serverName) const
{
    for (Carrier* carrier : m_carriers) {
        if (carrier->isServerCarrier())
            continue;
        // Null matches any client carrier, which is how disconnectCarriers empties the list one by
        // one.
        if (!serverName || sameName(carrier->getConnectedCarrierName(), serverName))
            return carrier;
    }
    return nullptr;
}

Carrier* EventPort::findServerCarrier() const
{
    for (Carrier* carrier : m_carriers) {
        if (carrier->isServerCarrier())
            return carrier;
    }
    return nullptr;
}

// Turns a port-wide client index into a carrier and a place within it. With carriers of 2 and 3
// clients, index 3 fails against the first (3 is not below 2), then 3 - 2 = 1 fits the second.
bool EventPort::findClientSlot(unsigned int index, ClientSlot& slot) const
{
    unsigned int start = 0;
    for (Carrier* carrier : m_carriers) {
        if (!carrier->isServerCarrier())
            continue;
        const unsigned int count = carrier->getRegisteredCarriersSum();
        // Start never passes index, because a carrier is skipped only if the index lies beyond its
        // clients, so the unsigned difference cannot wrap.
        if (index - start < count) {
            slot = {carrier, index - start};
            return true;
        }
        start += count;
    }
    return false;
}

Carrier* EventPort::clientCarrierAt(unsigned int index) const
{
    for (Carrier* carrier : m_carriers) {
        // The index is lowered only at client carriers, as the first test guards the second. For a
        // server carrier, then clients A and B, index 1 becomes 0 at A and matches at B.
        if (!carrier->isServerCarrier() && index-- == 0)
            return carrier;
    }
    return nullptr;
}

// Returns a copy, so callers can send through the carriers while m_carriers changes. Its entries
// may die meanwhile and need listsCarrier before use.
std::vector<Carrier*> EventPort::clientCarriers() const
{
    std::vector<Carrier*> servers;
    for (Carrier* carrier : m_carriers) {
        if (!carrier->isServerCarrier())
            servers.push_back(carrier);
    }
    return servers;
}

std::vector<Carrier*> EventPort::serverCarriers() const
{
    std::vector<Carrier*> carriers;
    for (Carrier* carrier : m_carriers) {
        if (carrier->isServerCarrier())
            carriers.push_back(carrier);
    }
    return carriers;
}

// Compares addresses only, which makes it usable on a pointer whose carrier may be gone.
bool EventPort::listsCarrier(const Carrier* carrier) const
{
    return std::find(m_carriers.begin(), m_carriers.end(), carrier) != m_carriers.end();
}

// Only unlists the carrier; destroying it is left to the caller.
void EventPort::removeCarrier(Carrier* carrier)
{
    auto it = std::find(m_carriers.begin(), m_carriers.end(), carrier);
    if (it != m_carriers.end())
        m_carriers.erase(it);
}

// Lets callers omit a holder by lending the manager's spare one. Without a manager null stays
// null.
MemoryHolder* EventPort::spareIn(MemoryHolder* holder) const
{
    return holder || !m_manager ? holder : m_manager->getSpareInHolder();
}

MemoryHolder* EventPort::spareOut(MemoryHolder* holder) const
{
    return holder || !m_manager ? holder : m_manager->getSpareOutHolder();
}

} // namespace EvtSrv_vst_kelta_keltb

/*
 * Carries events between threads of one process through a queue per manager, with a pipe to wake
 * the receiving thread's poll. sendEvent() duplicates the data, fills in the header, appends it to
 * the receiver's queue and writes a wake byte; the receiving side takes it with readEvent() and
 * runs it by execEvent() or execEventInSync(). One process-wide registry, under its own mutex,
 * lists living managers and carriers and is consulted before a foreign manager is touched. The
 * registry mutex is taken before a queue mutex, not the other way round.
 */
#include "servers/evtsrv/ThreadCarrierManager.h"

#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/CarrierCommand.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventHeader.h"
#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/evtsrv/PollSet.h"
#include "servers/evtsrv/ProcessId.h"
#include "servers/evtsrv/ThreadCarrier.h"
#include "servers/evtsrv/WireValues.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

using WSTD_vst_kelta_keltb::WDebug;

namespace EvtSrv_vst_kelta_keltb {

namespace {

constexpr int drainChunk = 256;

struct CarrierEntry {
    // Copied here so other threads can read the name without touching the carrier object.
    std::string name;
    ThreadCarrierManager* manager;
};

// Every thread carrier manager and carrier of the process, under one mutex.
struct Registry {
    std::mutex mutex;
    std::vector<ThreadCarrierManager*> managers;
    std::map<uint64_t, CarrierEntry> carriers;
    uint64_t nextId = 1;

    // Compares the pointer without following it, so it may be asked about a manager that has been
    // destroyed. The caller must hold the mutex.
    bool isRegistered(const ThreadCarrierManager* manager) const
    {
        return std::find(managers.begin(), managers.end(), manager) != managers.end();
    }
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

} // namespace

ThreadCarrierManager::ThreadCarrierManager(EventPortManager* manager) : m_manager(manager), m_pipe{-1, -1}
{
    // Both ends are non-blocking: readEvent() can drain until nothing is left, and a sender
    // holding the registry mutex can't get stuck on a full pipe.
    if (pipe2(m_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        WDebug::dumpError("!!! ThreadCarrierManager:ThreadCarrierManager) pid = %d pipe error = %s.\n",
                          processId(), std::strerror(errno));
        m_pipe[0] = m_pipe[1] = -1;
    }
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.managers.push_back(this);
}

ThreadCarrierManager::~ThreadCarrierManager()
{
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        // Leaving the registry comes first. Senders check it and push under the same mutex, so
        // after this no new event or wake byte can arrive while the pipe and queue are taken down.
        std::erase(r.managers, this);
    }
    for (int fd : m_pipe) {
        if (fd >= 0)
            close(fd);
    }
    for (MemoryHolder* event : m_queue)
        delete event;
}

_CarrierKind ThreadCarrierManager::getCarrierKind() const
{
    return CarrierKind_Thread;
}

Carrier* ThreadCarrierManager::createCarrier(EventPort* port, const char* name)
{
    return new ThreadCarrier(this, port, name);
}

uint64_t ThreadCarrierManager::enterCarrier(ThreadCarrierManager* manager, const std::string& name)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const uint64_t id = r.nextId++;
    r.carriers.emplace(id, CarrierEntry{name, manager});
    return id;
}

void ThreadCarrierManager::leaveCarrier(uint64_t id)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.carriers.find(id);
    if (it == r.carriers.end())
        return;
    // The manager may have been destroyed before its carrier; its public list is touched only if
    // it is still registered.
    if (r.isRegistered(it->second.manager))
        std::erase(it->second.manager->m_public, id);
    r.carriers.erase(it);
}

bool ThreadCarrierManager::findCarrier(uint64_t id, std::string& name, Address& address)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.carriers.find(id);
    if (it == r.carriers.end())
        return false;
    name = it->second.name;
    address = {id, it->second.manager};
    return true;
}

bool ThreadCarrierManager::canConnectCarrier(const char* serverName, unsigned int behave)
{
    if (behave & ConBehave_DisableOtherThread)
        return false;
    return getConnectEnableCarrier(serverName).id != 0;
}

// Searches the public carriers of all managers, this one included, in the order the managers were
// created, and returns the first with that name. An id of 0 means none. The address may be
// outdated once the lock is released, which sendEvent() allows for.
ThreadCarrierManager::Address ThreadCarrierManager::getConnectEnableCarrier(const char* name) const
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (ThreadCarrierManager* manager : r.managers) {
        for (uint64_t id : manager->m_public) {
            auto it = r.carriers.find(id);
            if (it != r.carriers.end() && it->second.name == name)
                return {id, manager};
        }
    }
    return {};
}

// A name is public once per manager, and the newest carrier wins. If id 5 is public as "A" and id
// 9 comes with the same name, 5 loses its public and receiver entries, 9 takes its place, and the
// result is EvtRes_AlreadyPublic although 9 is now public.
unsigned int ThreadCarrierManager::makePublic(ThreadCarrier* carrier)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    unsigned int result = EvtRes_Success;
    for (auto it = m_public.begin(); it != m_public.end(); ++it) {
        auto entry = r.carriers.find(*it);
        if (entry != r.carriers.end() && entry->second.name == carrier->getName()) {
            m_receivers.erase(*it);
            m_public.erase(it);
            WDebug::dumpError("ThreadCarrierManager::already public [ %s ].\n", carrier->getName().c_str());
            result = EvtRes_AlreadyPublic;
            // Needed right after the erase, which makes the iterator invalid.
            break;
        }
    }
    m_public.push_back(carrier->getId());
    m_receivers[carrier->getId()] = carrier;
    return result;
}

unsigned int ThreadCarrierManager::makeLocal(ThreadCarrier* carrier)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = std::find(m_public.begin(), m_public.end(), carrier->getId());
    if (it == m_public.end()) {
        WDebug::dumpError("ThreadCarrierManager::already local [ %s ].\n", carrier->getName().c_str());
        return EvtRes_AlreadyLocal;
    }
    m_public.erase(it);
    m_receivers.erase(carrier->getId());
    return EvtRes_Success;
}

// Takes no lock: apart from public carriers, the receiver table is meant for use on the manager's
// own thread.
void ThreadCarrierManager::addReceiveCarrier(ThreadCarrier* carrier)
{
    m_receivers[carrier->getId()] = carrier;
}

void ThreadCarrierManager::removeReceiveCarrier(ThreadCarrier* carrier)
{
    m_receivers.erase(carrier->getId());
}

bool ThreadCarrierManager::isReceiveCarrier(uint64_t id) const
{
    return m_receivers.count(id) != 0;
}

int ThreadCarrierManager::preSelect(PollSet& set)
{
    if (m_pipe[0] < 0)
        return 0;
    set.add(m_pipe[0]);
    return m_pipe[0];
}

int ThreadCarrierManager::postSelect(const PollSet& set)
{
    return m_pipe[0] >= 0 && set.isReadable(m_pipe[0]) ? m_pipe[0] : Fd_Void;
}

// Takes ownership of the event. The returned size includes it and lets sendEvent() notice a
// receiver that falls behind.
std::size_t ThreadCarrierManager::pushEvent(MemoryHolder* event)
{
    std::lock_guard lock(m_queueMutex);
    m_queue.push_back(event);
    return m_queue.size();
}

std::size_t ThreadCarrierManager::getQueueSize() const
{
    std::lock_guard lock(m_queueMutex);
    return m_queue.size();
}

// Hands out one queued event per call and turns to the pipe only when the queue is empty. With
// three events and three wake bytes, three calls return events while the pipe stays readable; the
// fourth drains the bytes and returns EvtRes_DoNothing.
unsigned int ThreadCarrierManager::readEvent(int, MemoryHolder& holder)
{
    std::unique_ptr<MemoryHolder> event;
    {
        std::lock_guard lock(m_queueMutex);
        if (!m_queue.empty()) {
            event.reset(m_queue.front());
            m_queue.pop_front();
        }
    }
    if (event) {
        holder.share(*event);
        return EvtRes_Success;
    }
    char drain[drainChunk];
    for (;;) {
        const ssize_t got = read(m_pipe[0], drain, sizeof(drain));
        if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            WDebug::dumpError(
                "!!! ThreadCarrierManager::readEvent:: can't read a data to exit select / error = %s.\n",
                std::strerror(errno));
        // A short read, an error or an empty pipe ends the draining, and a full chunk means there
        // may be more. For 300 bytes the reads give 256 and then 44.
        if (got < drainChunk)
            return EvtRes_DoNothing;
    }
}

// Null when the carrier has gone or is no longer a receiver; events that were still queued for it
// are then passed over.
ThreadCarrier* ThreadCarrierManager::receiverOf(const MemoryHolder& holder) const
{
    auto it = m_receivers.find(EventHeader::getReceiver(holder));
    return it == m_receivers.end() ? nullptr : it->second;
}

unsigned int ThreadCarrierManager::execEvent(MemoryHolder& holder)
{
    ThreadCarrier* receiver = receiverOf(holder);
    if (!receiver)
        return EvtRes_DoNothing;
    const uint64_t sender = EventHeader::getSender(holder);
    switch (EventHeader::getCommand(holder)) {
    case CarrierCommand_Disconnect:
        return receiver->unregisterCarrier(sender, &holder);
    case CarrierCommand_Connect:
        return receiver->registerCarrier(sender, &holder, nullptr);
    default:
        return receiver->receive(sender, &holder);
    }
}

// Sends a Return event with the roles swapped: the receiver named in holder becomes the sender,
// and the result is carried in the type field. Does nothing if the original sender has left the
// registry.
unsigned int ThreadCarrierManager::answer(const MemoryHolder& holder, unsigned int result)
{
    std::string name;
    Address sender;
    if (!findCarrier(EventHeader::getSender(holder), name, sender))
        return EvtRes_DoNothing;
    MemoryHolder empty(0);
    return sendEvent(EventHeader::getReceiver(holder), sender, CarrierCommand_Return, result, &empty, nullptr,
                     EvtBehave_Void);
}

// Like execEvent(), but the receiver's port decides through its limits how far connects and
// disconnects may go. A Connect also requires the receiver to be public at this moment.
unsigned int ThreadCarrierManager::execEventInSync(unsigned short command, MemoryHolder& holder)
{
    ThreadCarrier* receiver = receiverOf(holder);
    if (!receiver)
        return EvtRes_DoNothing;
    const uint64_t sender = EventHeader::getSender(holder);
    if (command == CarrierCommand_Connect) {
        if (std::find(m_public.begin(), m_public.end(), receiver->getId()) == m_public.end()) {
            std::string client;
            Address unused;
            findCarrier(sender, client, unused);
            WDebug::dumpError("ThreadCarrierManager::execEventInSync:: can't find a sever carrier [ %s -> %s ].\n",
                              client.c_str(), receiver->getName().c_str());
            return EvtRes_DoNothing;
        }
        // With 0 the connection is made at once. With 2 the client gets success now, while the
        // same holder is turned into a delayed connect and EvtRes_Delay is returned. Other values
        // tell the client to retry.
        switch (receiver->getPort()->getConnectionLimitInSync()) {
        case 0:
            return receiver->registerCarrier(sender, &holder, nullptr);
        case 2:
            receiver->registerCarrier(sender, &holder, &holder);
            return EvtRes_Delay;
        default: {
            std::string client;
            Address unused;
            findCarrier(sender, client, unused);
            WDebug::dumpError("ThreadCarrierManager::execEventInSync:: can't connect [ %s -> %s ].\n",
                              client.c_str(), receiver->getName().c_str());
            return answer(holder, EvtRes_Retry);
        }
        }
    }
    if (command == CarrierCommand_Disconnect) {
        return WireValues::disconnectInSync(receiver->getPort()->getDisconnectionLimitInSync(), holder,
                                            [&] { return receiver->unregisterCarrier(sender, &holder); });
    }
    return WireValues::dispatchInSync(
        command == CarrierCommand_Sync, EventHeader::getBehave(holder), true,
        [&](unsigned int result) { return answer(holder, result); },
        [&] { return receiver->receive(sender, &holder); });
}

unsigned int ThreadCarrierManager::sendEvent(uint64_t sender, const Address& receiver, uint16_t command,
                                             unsigned int type, MemoryHolder* in, MemoryHolder* out,
                                             unsigned int behave)
{
    m_manager->preSendEvent(out != nullptr);
    // The header is written to a duplicate, so the caller's holder stays unchanged and may be
    // reused or freed after the call.
    std::unique_ptr<MemoryHolder> event(in->duplicate());
    event->setByteOrder(0);
    EventHeader::setCommand(*event, command);
    EventHeader::setBehave(*event, behave);
    EventHeader::setReceiver(*event, receiver.id);
    EventHeader::setSender(*event, sender);
    // The length excludes the header: a used size of Header_Size + 20 gives 20.
    EventHeader::setPayloadLength(*event, event->getUsedSize() - MemoryHolder::Header_Size);
    EventHeader::setType(*event, type);

    // Only an Async event may go without a wake byte, as nobody waits for its answer. Such events
    // are counted per receiver until flush() or a later undelayed send wakes it.
    const bool delay = command == CarrierCommand_Async && (behave & EvtBehave_CanDelay);
    std::size_t queued = 0;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        // The check, the push and the wake share one lock, so the receiving manager can't be
        // destroyed between them. If it is gone, the unique_ptr frees the event.
        if (!r.isRegistered(receiver.manager)) {
            m_manager->postSendEvent(out != nullptr);
            return EvtRes_ThreadPortError;
        }
        queued = receiver.manager->pushEvent(event.release());
        if (!delay)
            receiver.manager->exitSelect();
    }
    // Beyond the lock on purpose: findCarrier() takes the registry mutex itself. The event is
    // already queued; the pause slows this sender to give the receiver time to catch up.
    if (queued > Queue_Warning) {
        std::string from, to;
        Address unused;
        findCarrier(sender, from, unused);
        findCarrier(receiver.id, to, unused);
        WDebug::dumpError("ThreadCarrierManager::sendEvent:: write buffer full / count = %d [ %s -> %s ].\n",
                          static_cast<int>(queued), from.c_str(), to.c_str());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    unsigned int result = EvtRes_Success;
    if (delay) {
        ++m_delayedWakeUps[receiver.manager];
    } else {
        // The wake byte just sent serves the delayed events in the same queue too. After two
        // delayed sends the count is 2; a Sync send sets it to 0 and flush() then skips this
        // receiver.
        if (auto it = m_delayedWakeUps.find(receiver.manager); it != m_delayedWakeUps.end())
            it->second = 0;
        if (out)
            result = m_manager->waitReturnEvent(*out);
    }
    m_manager->postSendEvent(out != nullptr);
    return result;
}

void ThreadCarrierManager::exitSelect()
{
    const char wake = 0;
    const ssize_t written = m_pipe[1] >= 0 ? write(m_pipe[1], &wake, 1) : -1;
    // A full pipe counts as success, because bytes already in it make the receiver's poll return
    // anyway.
    if (written == 1 || (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)))
        return;
    if (written < 0)
        WDebug::dumpError(
            "!!! ThreadCarrierManager::exitSelect:: can't write a data to exit select / error = %s.\n",
            std::strerror(errno));
    else
        WDebug::dumpError("!!! ThreadCarrierManager::exitSelect:: can't write a data to exit select.\n");
}

// Wakes the receivers of delayed events, with one byte each however many are pending: a count of 3
// still means one wake, as readEvent() works through the queue. The mode is ignored.
void ThreadCarrierManager::flush(int)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (auto& [manager, count] : m_delayedWakeUps) {
        if (count == 0)
            continue;
        count = 0;
        // The count is reset either way, but a manager that has been destroyed since the delayed
        // send must not be called.
        if (r.isRegistered(manager))
            manager->exitSelect();
    }
}

} // namespace EvtSrv_vst_kelta_keltb

/*
 * Runs the event traffic of the ports registered with it: it picks the carrier manager for each
 * connection, waits on the managers' descriptors and has them execute what arrives. receiveEvent
 * is the ordinary loop, while waitReturnEvent waits for one reply and waitWriteAvailable for one
 * writable descriptor, so other events can arrive in the middle of a send. Those that cannot run
 * then are copied to the wait-return stack, and those whose receiver is held go to the suspend
 * stack. The loops share the select pipe and m_inSelect, through which cancelSelect ends a wait
 * early.
 */
#include "servers/evtsrv/EventPortManager.h"

#include "foundation/wstd/WDebug.h"
#include "servers/evtsrv/Carrier.h"
#include "servers/evtsrv/CarrierManager.h"
#include "servers/evtsrv/CgcpCarrierManager.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/DirectCarrierManager.h"
#include "servers/evtsrv/EventHeader.h"
#include "servers/evtsrv/EventPort.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/FifoCarrierManager.h"
#include "servers/evtsrv/PollSet.h"
#include "servers/evtsrv/PortFinder.h"
#include "servers/evtsrv/ProcessId.h"
#include "servers/evtsrv/SocketCarrierManager.h"
#include "servers/evtsrv/ThreadCarrierManager.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

using WSTD_vst_kelta_keltb::WDebug;

namespace EvtSrv_vst_kelta_keltb {

namespace {

// Bytes finishSelect takes per read. A shorter read means the pipe is drained, a full one means
// another read is needed.
constexpr int drainChunk = 16;
// Command by which waitReturnEvent recognises the reply it waits for; events with other commands
// are handled or kept meanwhile.
constexpr uint16_t returnCommand = 6;

// The body is empty because delivery alone does the job: a caught signal interrupts a blocking
// system call, an ignored one does not.
void ignoreWakeSignal(int) {}

// Installs the empty SIGUSR1 handler once per process, leaving a handler
// the host installed alone.
void installWakeSignalHandler()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        struct sigaction current {};
        if (sigaction(SIGUSR1, nullptr, &current) != 0)
            return;
        // With SA_SIGINFO the host's function sits in sa_sigaction, so the flag alone counts as a
        // handler. SIG_IGN does not count and is replaced, since an ignored signal would wake
        // nobody.
        const bool hostHandler = (current.sa_flags & SA_SIGINFO) ||
                                 (current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN);
        if (hostHandler)
            return;
        // The flags stay zero, without SA_RESTART, so that interrupted calls return EINTR instead
        // of resuming.
        struct sigaction action {};
        action.sa_handler = ignoreWakeSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGUSR1, &action, nullptr);
    });
}

using Clock = std::chrono::steady_clock;

int millisecondsLeft(Clock::time_point deadline)
{
    // The cast drops fractions: with 0.9 ms left the result is 0, which makes the next wait a mere
    // poll. A passed deadline also gives 0, never a negative number, which would mean waiting
    // without limit.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

EventPortManager::StackEvent::StackEvent(const MemoryHolder& event, CarrierManager* manager)
    : m_manager(manager)
{
    // A private copy: the sender may refill its holder, and one holder sent
    // to several held receivers carries a different header for each.
    m_capacity = event.getUsedSize();
    // The capacity is exactly the event's used size, so a kept event takes no more room than its
    // content.
    m_growthStep = m_capacity;
    allocProperties();
    std::memcpy(m_buffer, event.getBuffer(), m_capacity);
    m_usedSize = m_capacity;
}

// The pipe ends start at -1 so that the destructor and the select methods can tell a missing pipe.
// The carrier managers are created last because they receive this object, whose tunables, name and
// pipe are set by then.
EventPortManager::EventPortManager(unsigned int conBehave)
    : m_spareIn(MemoryHolder::PayloadSize_Default), m_spareOut(MemoryHolder::PayloadSize_Default),
      m_receiveHolder(MemoryHolder::PayloadSize_Default), m_waitHolder(MemoryHolder::PayloadSize_Default),
      m_inSelect(false), m_pipe{-1, -1}, m_connectRetryTimes(10), m_connectRetrySleepTime(100),
      m_sendSyncRetryTimes(10), m_syncTimeOutTime(1000), m_dispatchEventCount(5000),
      m_carrierManagersChanged(false), m_suspendCount(0), m_portFinder(nullptr)
{
    readTunables();
    buildName();
    openSelfPipe();
    createCarrierManagers(conBehave);
}

EventPortManager::~EventPortManager()
{
    // Ports go first, since finishing them still uses carriers and carrier managers. The list is
    // re-read from the front each time because finishing a port changes it.
    while (!m_ports.empty()) {
        EventPort* port = m_ports.front().port;
        port->finish();
        // finish() removes one record; a port registered again under
        // another name leaves the others, which must not be finished again.
        std::erase_if(m_ports, [port](const PortRecord& record) { return record.port == port; });
    }
    // After the ports: their last disconnections may keep events too.
    reportLeftEvents(m_waitReturnStack, "wait return");
    // Kept events point to their carrier manager, so both stacks are emptied before the managers
    // are deleted.
    reportLeftEvents(m_suspendStack, "suspend");
    for (CarrierManager* manager : m_carrierManagers)
        delete manager;
    for (int fd : m_pipe) {
        if (fd >= 0)
            close(fd);
    }
}

// Deletes the events without executing them; the log line is the only trace they leave.
void EventPortManager::reportLeftEvents(std::deque<StackEvent*>& stack, const char* what)
{
    for (StackEvent* event : stack) {
        WDebug::dumpError("!!! EventPortManager:~EventPortManager) pid = %d left a %s stack event.\n",
                          processId(), what);
        delete event;
    }
    stack.clear();
}

void EventPortManager::readTunables()
{
    const std::pair<const char*, int*> tunables[] = {
        {"EVTSRV_CONNECT_RETRY_TIMES", &m_connectRetryTimes},
        {"EVTSRV_CONNECT_RETRY_SLEEP_TIME", &m_connectRetrySleepTime},
        {"EVTSRV_SEND_SYNC_RETRY_TIMES", &m_sendSyncRetryTimes},
        {"EVTSRV_SYNC_TIME_OUT_TIME", &m_syncTimeOutTime},
        {"EVTSRV_DISPATCH_EVENT_COUNT", &m_dispatchEventCount},
    };
    // A variable that is set but holds no leading number yields 0, because atoi reports no error.
    // A negative EVTSRV_SYNC_TIME_OUT_TIME makes waitReturnEvent wait without a time limit.
    for (const auto& [variable, value] : tunables) {
        if (const char* text = std::getenv(variable))
            *value = std::atoi(text);
    }
}

// Builds the prefix of generated client names: host "alpha" and process 1234 give "alpha-1234-",
// and the first generated client is then "alpha-1234-0". Without a usable host name the prefix is
// just "1234-".
void EventPortManager::buildName()
{
    char host[32] = {};
    // The buffer is zeroed and its last byte withheld from the call, so the text is terminated
    // whatever the host name's length.
    if (gethostname(host, sizeof(host) - 1) == 0 && host[0] != '\0') {
        m_name = host;
        m_name += '-';
    }
    m_name += std::to_string(getpid());
    m_name += '-';
}

void EventPortManager::openSelfPipe()
{
    // Non-blocking on both ends: finishSelect reads until nothing is left, and exitSelect must not
    // hang on a full pipe. Close-on-exec keeps the descriptors out of programs the process starts.
    if (pipe2(m_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        WDebug::dumpError("!!! EventPortManager:EventPortManager) pid = %d pipe error = %s.\n", processId(),
                          std::strerror(errno));
        // Work goes on without a pipe: startSelect then adds no descriptor, and a wait can no
        // longer be cut short through exitSelect.
        m_pipe[0] = m_pipe[1] = -1;
    }
}

void EventPortManager::createCarrierManagers(unsigned int conBehave)
{
    struct Choice {
        unsigned int flag;
        const char* variable;
        CarrierManager* (*create)(EventPortManager* manager, unsigned int conBehave);
    };
    // The order is the order of preference, because createClientCarrier takes the first manager
    // that can reach the server: direct before thread, fifo, socket and cgcp.
    const Choice choices[] = {
        {ConBehave_DisableSameAddressArea, "EVTSRV_STOP_DIRECT",
         [](EventPortManager* m, unsigned int) -> CarrierManager* { return new DirectCarrierManager(m); }},
        {ConBehave_DisableOtherThread, "EVTSRV_STOP_THREAD",
         [](EventPortManager* m, unsigned int) -> CarrierManager* { return new ThreadCarrierManager(m); }},
        {ConBehave_DisableOtherProcess, "EVTSRV_STOP_FIFO",
         [](EventPortManager* m, unsigned int) -> CarrierManager* { return new FifoCarrierManager(m); }},
        {ConBehave_DisableOverNetwork, "EVTSRV_STOP_SOCKET",
         [](EventPortManager* m, unsigned int b) -> CarrierManager* { return new SocketCarrierManager(m, b); }},
        {ConBehave_DisableCgcp, "EVTSRV_STOP_CGCP",
         [](EventPortManager* m, unsigned int) -> CarrierManager* { return new CgcpCarrierManager(m); }},
    };
    for (const Choice& choice : choices) {
        // All bits of the flag must be set to disable a kind. For the environment the mere
        // presence of the variable counts, so EVTSRV_STOP_FIFO=0 disables fifo carriers too.
        if ((conBehave & choice.flag) == choice.flag || std::getenv(choice.variable))
            continue;
        addCarrierManager(choice.create(this, conBehave));
    }
}

// ---- carrier managers ------------------------------------------------------

void EventPortManager::addCarrierManager(CarrierManager* manager)
{
    m_carrierManagers.push_back(manager);
}

// Only takes the manager off the list and does not delete it. The flag tells dispatchReadyEvents,
// which may be iterating over the list further up the call stack, that its iterator is no longer
// usable.
void EventPortManager::removeCarrierManager(CarrierManager* manager)
{
    auto it = std::find(m_carrierManagers.begin(), m_carrierManagers.end(), manager);
    if (it == m_carrierManagers.end())
        return;
    m_carrierManagers.erase(it);
    m_carrierManagersChanged = true;
}

// ---- port registry ---------------------------------------------------------

EventPortManager::PortRecord* EventPortManager::findRecord(EventPort* port)
{
    for (PortRecord& record : m_ports) {
        if (record.port == port)
            return &record;
    }
    return nullptr;
}

// Adds a record without looking for an earlier one, so a port can have several; findRecord and
// removePort act on the first.
void EventPortManager::addPort(EventPort* port, const char* name)
{
    m_ports.push_back({port, {}, name ? name : ""});
}

void EventPortManager::removePort(EventPort* port)
{
    auto it =
        std::find_if(m_ports.begin(), m_ports.end(), [port](const PortRecord& r) { return r.port == port; });
    if (it != m_ports.end())
        m_ports.erase(it);
}

void EventPortManager::registerPortInfo(EventPort* port, Carrier* carrier, const char* name)
{
    // The new name replaces the record's old one. A port without a record is ignored, and its
    // carrier is then not listed here.
    if (PortRecord* record = findRecord(port)) {
        record->carriers.push_back(carrier);
        record->name = name ? name : "";
    }
}

void EventPortManager::unregisterPortInfo(EventPort* port)
{
    removePort(port);
}

// Client ports are recorded under the name of the server they connect to, so a name can match a
// server or one of its clients. The first record wins.
EventPort* EventPortManager::getServerOrClientPort(const char* name) const
{
    if (!name)
        return nullptr;
    for (const PortRecord& record : m_ports) {
        if (record.name == name)
            return record.port;
    }
    return nullptr;
}

// Makes one carrier per call, and the caller repeats it with the same iterator to go through the
// managers. A null result has two meanings: at the end the iterator stays put, whereas a manager
// that made no carrier has still been stepped over.
Carrier* EventPortManager::createServerCarrier(CarrierManagerIterator& it, EventPort* port, const char* name)
{
    if (it == m_carrierManagers.end())
        return nullptr;
    Carrier* carrier = (*it)->createCarrier(port, name);
    if (carrier)
        registerPortInfo(port, carrier, name);
    ++it;
    return carrier;
}

Carrier* EventPortManager::createClientCarrier(EventPort* port, const char* serverName,
                                               const char* clientName, unsigned int behave)
{
    if (!clientName) {
        // One counter for the process: port managers of one process share
        // their name, and their clients must still differ.
        static std::atomic<unsigned int> clientNameCounter{0};
        // The string is stored in the manager because the carrier is handed only a pointer to its
        // characters, which must outlive this call.
        m_generatedNames.push_back(m_name + std::to_string(clientNameCounter++));
        clientName = m_generatedNames.back().c_str();
    }
    for (CarrierManager* manager : m_carrierManagers) {
        if (!manager->canConnectCarrier(serverName, behave))
            continue;
        // The first manager that can connect decides. If it fails to make a carrier the result is
        // null, and later managers are not tried.
        Carrier* carrier = manager->createCarrier(port, clientName);
        if (carrier)
            registerPortInfo(port, carrier, serverName);
        return carrier;
    }
    return nullptr;
}

void EventPortManager::forgetCarrier(EventPort* port, Carrier* carrier)
{
    if (PortRecord* record = findRecord(port)) {
        auto it = std::find(record->carriers.begin(), record->carriers.end(), carrier);
        if (it != record->carriers.end())
            record->carriers.erase(it);
    }
}

void EventPortManager::destroyServerCarrier(EventPort* port, Carrier* carrier)
{
    // Forgotten before it is deleted, so that the record never lists a freed carrier.
    forgetCarrier(port, carrier);
    delete carrier;
}

void EventPortManager::destroyClientCarrier(EventPort* port, Carrier* carrier)
{
    forgetCarrier(port, carrier);
    delete carrier;
}

// ---- suspension ------------------------------------------------------------

void EventPortManager::suspend(EventPort* port)
{
    // Stops at 255 instead of wrapping to 0, which would make a deeply nested suspension look like
    // none.
    if (m_suspendCount < UINT8_MAX)
        ++m_suspendCount;
    // An index is used here, as in resume and finishActiveTerm, because calls into a port may
    // change m_ports, which would invalidate iterators.
    for (std::size_t i = 0; i < m_ports.size(); ++i) {
        EventPort* other = m_ports[i].port;
        if (other != port && other->isSuspendable())
            other->holdReceive();
    }
}

unsigned int EventPortManager::resume()
{
    if (m_suspendCount > 0)
        --m_suspendCount;
    // Releases every port, including the one that asked for the suspension and those not
    // suspendable. Kept events run only once no port is held any more; until then the answer is
    // EvtRes_DoNothing.
    for (std::size_t i = 0; i < m_ports.size(); ++i)
        m_ports[i].port->releaseReceive();
    const bool anyHeld = std::any_of(m_ports.begin(), m_ports.end(), [](const PortRecord& record) {
        return record.port->getHoldCount() != 0;
    });
    return anyHeld ? EvtRes_DoNothing : executeSuspendEvent();
}

unsigned int EventPortManager::executeSuspendEvent()
{
    // Events whose receiver is held again stay kept, in order, and so do the
    // later events for that receiver.
    std::deque<StackEvent*> pending;
    // Works on a swapped-out list because executing an event can run receivers that keep new
    // events, which would disturb an iteration over m_suspendStack itself.
    pending.swap(m_suspendStack);
    std::deque<StackEvent*> kept;
    std::set<std::pair<CarrierManager*, uint64_t>> heldReceivers;
    for (StackEvent* event : pending) {
        CarrierManager* manager = event->getCarrierManager();
        // The manager is part of the key, so equal receiver numbers under two managers are not
        // confused.
        const auto receiver = std::make_pair(manager, EventHeader::getReceiver(*event));
        if (heldReceivers.count(receiver) == 0) {
            if (manager->execEvent(*event) != EvtRes_Suspend) {
                delete event;
                continue;
            }
            WDebug::dumpError(
                "!!! EventPortManager:executeSuspendEvent) pid = %d can't execute while suspend.\n",
                processId());
            heldReceivers.insert(receiver);
        }
        kept.push_back(event);
    }
    // Older events come before those kept during the run. Example: A1, B1, A2 are pending and A is
    // held; A1 is refused, B1 runs, A2 is kept untried, and a C1 added meanwhile gives A1, A2, C1.
    kept.insert(kept.end(), m_suspendStack.begin(), m_suspendStack.end());
    m_suspendStack.swap(kept);
    return EvtRes_Success;
}

void EventPortManager::stackSuspendEvent(const MemoryHolder& event, CarrierManager* manager)
{
    m_suspendStack.push_back(new StackEvent(event, manager));
}

void EventPortManager::stackWaitReturnEvent(const MemoryHolder& event, CarrierManager* manager)
{
    // The stack owns the copy until executeWaitReturnEvent runs it, hands it to the suspend stack,
    // or the destructor reports it.
    m_waitReturnStack.push_back(new StackEvent(event, manager));
}

unsigned int EventPortManager::executeWaitReturnEvent()
{
    while (!m_waitReturnStack.empty()) {
        std::unique_ptr<StackEvent> event(m_waitReturnStack.front());
        // Removed before it is executed, since its receiver may send, wait for a reply and so
        // change this stack. Events added that way are run by the same loop.
        m_waitReturnStack.pop_front();
        // A held receiver moves the event, with its ownership, to the suspend stack, where it
        // waits for resume.
        if (event->getCarrierManager()->execEvent(*event) == EvtRes_Suspend)
            m_suspendStack.push_back(event.release());
    }
    return EvtRes_Success;
}

// ---- select loop -------------------------------------------------------------

int EventPortManager::startSelect(PollSet& set, int& highest)
{
    if (m_pipe[0] >= 0) {
        set.add(m_pipe[0]);
        highest = std::max(highest, m_pipe[0]);
    }
    // Set before the wait begins, so a cancelSelect arriving in between still writes its byte, and
    // the wait then returns at once.
    m_inSelect = true;
    return m_pipe[0];
}

// Must follow each buildReadSet, also after a timeout or an error, so that m_inSelect does not
// stay set. An undrained byte would make the next wait return immediately.
void EventPortManager::finishSelect(const PollSet& set, bool ready)
{
    m_inSelect = false;
    if (!ready || m_pipe[0] < 0 || !set.isReadable(m_pipe[0]))
        return;
    char drain[drainChunk];
    for (;;) {
        // With 20 bytes waiting the reads give 16 and 4, and the short one ends the loop. With
        // exactly 16 a second read fails with EAGAIN, which is the normal end and is not logged.
        const ssize_t got = read(m_pipe[0], drain, sizeof(drain));
        if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            WDebug::dumpError("!!! EventPortManager:finishSelect) pid = %d ", processId());
            WDebug::dumpError("read select exit data error = %s.\n", std::strerror(errno));
        }
        if (got < drainChunk)
            return;
    }
}

void EventPortManager::exitSelect()
{
    const char wake = 0;
    const ssize_t written = m_pipe[1] >= 0 ? write(m_pipe[1], &wake, 1) : -1;
    if (written == 1)
        return;
    WDebug::dumpError("!!! EventPortManager:exitSelect) pid = %d ", processId());
    if (written < 0)
        WDebug::dumpError("write select exit data error = %s.\n",
                          std::strerror(m_pipe[1] >= 0 ? errno : EBADF));
    else
        WDebug::dumpError("can't write select exit data.\n");
}

// Writes only while a wait is prepared or running, so that no stray byte is left to cut a later
// wait short.
void EventPortManager::cancelSelect()
{
    if (m_inSelect)
        exitSelect();
}

int EventPortManager::buildReadSet(PollSet& set)
{
    set.clear();
    int highest = 0;
    for (CarrierManager* manager : m_carrierManagers)
        highest = std::max(highest, manager->preSelect(set));
    // Comes after the managers' descriptors because set.clear() at the top would otherwise drop
    // the pipe.
    startSelect(set, highest);
    return highest;
}

// Gives each manager its turn on the descriptors found ready. False means the event limit was
// reached and receiveEvent should return to its caller.
bool EventPortManager::dispatchReadyEvents(const PollSet& set, int& executed)
{
    m_carrierManagersChanged = false;
    for (auto it = m_carrierManagers.begin(); it != m_carrierManagers.end();) {
        CarrierManager* manager = *it;
        const int fd = manager->postSelect(set);
        bool restart = false;
        while (fd != CarrierManager::Fd_Void) {
            // Events kept during an earlier synchronous wait are older than what is about to be
            // read, so they run first. This is repeated before each read because the event just
            // executed may have kept more.
            executeWaitReturnEvent();
            m_receiveHolder.clear();
            if (manager->readEvent(fd, m_receiveHolder) != EvtRes_Success)
                break;
            if (manager->execEvent(m_receiveHolder) == EvtRes_Suspend)
                stackSuspendEvent(m_receiveHolder, manager);
            // The count spans all rounds of one receiveEvent call, which keeps a steady stream of
            // events from holding the caller forever.
            if (executed++ > m_dispatchEventCount) {
                WDebug::dumpError("EventPortManager::receiveEvent) pthread_id = %d read events over %d.\n",
                                  static_cast<int>(gettid()), m_dispatchEventCount);
                return false;
            }
            // Tested before the manager is used again, since the event may have removed that very
            // manager. The pass restarts at the front with the same ready set.
            if (m_carrierManagersChanged) {
                restart = true;
                break;
            }
            if (!manager->canReadMultipleEvent())
                break;
        }
        if (restart) {
            m_carrierManagersChanged = false;
            it = m_carrierManagers.begin();
        } else {
            ++it;
        }
    }
    return true;
}

// The caller must hold m_mutex, which is released only around the wait. A limit of 0 or less still
// handles what is ready now, and the loop goes on until a wait finds nothing, fails, or the event
// limit is hit. A wake through the pipe does not end it: the set is rebuilt and the remaining time
// waited.
void EventPortManager::receiveEvent(int timeLimit)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(timeLimit, 0));
    int executed = 0;
    PollSet set;
    for (;;) {
        executeWaitReturnEvent();
        buildReadSet(set);
        const int wait = millisecondsLeft(deadline);
        m_mutex.unlock();
        const int ready = set.wait(wait);
        m_mutex.lock();
        finishSelect(set, ready > 0);
        if (ready <= 0)
            return;
        if (!dispatchReadyEvents(set, executed))
            return;
    }
}

// Returns the type field of the reply, which carries the sender's result, or EvtRes_TimeOut.
// Unlike receiveEvent it keeps m_mutex as it finds it during the wait.
unsigned int EventPortManager::waitReturnEvent(MemoryHolder& out)
{
    const bool bounded = m_syncTimeOutTime >= 0;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(std::max(m_syncTimeOutTime, 0));
    PollSet set;
    for (;;) {
        buildReadSet(set);
        // The deadline is fixed on entry, so other events do not extend it: with 1000 ms allowed
        // and 300 spent on them, the next wait gets at most 700.
        const int ready = set.wait(bounded ? millisecondsLeft(deadline) : -1);
        finishSelect(set, ready > 0);
        if (ready == 0)
            return EvtRes_TimeOut;
        // A failed wait, such as one interrupted by a signal, is retried while time remains.
        if (ready < 0) {
            if (bounded && millisecondsLeft(deadline) == 0)
                return EvtRes_TimeOut;
            continue;
        }
        for (CarrierManager* manager : m_carrierManagers) {
            const int fd = manager->postSelect(set);
            while (fd != CarrierManager::Fd_Void) {
                m_waitHolder.clear();
                if (manager->readEvent(fd, m_waitHolder) != EvtRes_Success)
                    break;
                const uint16_t command = EventHeader::getCommand(m_waitHolder);
                if (command == returnCommand) {
                    // The reply's holder is shared with the caller's, so this must be the last use
                    // of m_waitHolder before returning.
                    out.share(m_waitHolder);
                    return EventHeader::getType(m_waitHolder);
                }
                const unsigned int handled = manager->execEventInSync(command, m_waitHolder);
                // An event that may not run during the wait is copied, as m_waitHolder is cleared
                // for the next read. executeWaitReturnEvent runs it later.
                if (handled == EvtRes_Delay || handled == EvtRes_Suspend)
                    stackWaitReturnEvent(m_waitHolder, manager);
                if (!manager->canReadMultipleEvent())
                    break;
            }
        }
    }
}

// Reads events without executing them, because the caller is in the middle of a write. Taking them
// in still frees the channel for peers that may themselves be blocked writing to this process.
void EventPortManager::keepWhileWaiting(CarrierManager* manager, int fd, MemoryHolder& holder)
{
    for (;;) {
        holder.clear();
        if (manager->readEvent(fd, holder) != EvtRes_Success)
            return;
        stackWaitReturnEvent(holder, manager);
        if (!manager->canReadMultipleEvent())
            return;
    }
}

unsigned int EventPortManager::waitWriteAvailable(int fd)
{
    // A holder of its own, since m_receiveHolder and m_waitHolder may contain the event whose
    // handling led to this write.
    MemoryHolder holder(MemoryHolder::PayloadSize_Default);
    PollSet set;
    for (;;) {
        buildReadSet(set);
        // Added after buildReadSet, which clears the set, and therefore again in every round.
        set.add(fd, POLLOUT);
        // No time limit applies: the loop ends only when the descriptor becomes writable.
        const int ready = set.wait(-1);
        finishSelect(set, ready > 0);
        if (ready < 0)
            continue;
        if (set.isWritable(fd)) {
            WDebug::dumpError("!!! EventPortManager::waitWriteAvailable) pid = %d write ok!\n", processId());
            return EvtRes_Success;
        }
        for (CarrierManager* manager : m_carrierManagers) {
            const int readyFd = manager->postSelect(set);
            if (readyFd != CarrierManager::Fd_Void)
                keepWhileWaiting(manager, readyFd, holder);
        }
    }
}

void EventPortManager::preSendEvent(bool) {}

void EventPortManager::postSendEvent(bool) {}

// ---- other services ----------------------------------------------------------

void EventPortManager::finishActiveTerm(int n)
{
    // Carriers are flushed before the ports' hooks run.
    for (CarrierManager* manager : m_carrierManagers)
        manager->flush(n);
    for (std::size_t i = 0; i < m_ports.size(); ++i)
        m_ports[i].port->finishActiveTerm(n);
}

bool EventPortManager::addServerAddress(const char* name, char* address, unsigned short port)
{
    // The first manager that accepts the address ends the search, in the order of
    // createCarrierManagers; false means none took it.
    for (CarrierManager* manager : m_carrierManagers) {
        if (manager->addAddress(name, address, port))
            return true;
    }
    return false;
}

void EventPortManager::setPortFinder(PortFinder* finder)
{
    m_portFinder = finder;
}

void EventPortManager::clearPortFinder(PortFinder* finder)
{
    // Only the finder still in place is cleared, so a late call for a replaced finder does not
    // remove its successor. The manager does not delete finders.
    if (m_portFinder == finder)
        m_portFinder = nullptr;
}

PortFinder* EventPortManager::getPortFinder(_CarrierKind kind) const
{
    // A finder serves a single carrier kind; managers of other kinds get null, as they do when
    // none is set.
    return m_portFinder && m_portFinder->getCarrierKind() == kind ? m_portFinder : nullptr;
}

void EventPortManager::sendSignal(pthread_t thread)
{
    // Has to come first: the default action of SIGUSR1 ends the process.
    installWakeSignalHandler();
    pthread_kill(thread, SIGUSR1);
}

} // namespace EvtSrv_vst_kelta_keltb

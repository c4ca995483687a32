#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/CarrierKind.h"
#include "servers/evtsrv/MemoryHolder.h"

#include <pthread.h>

#include <atomic>
#include <deque>
#include <list>
#include <mutex>
#include <string>
#include <vector>

namespace EvtSrv_vst_kelta_keltb {

class Carrier;
class CarrierManager;
class EventPort;
class PollSet;
class PortFinder;

// The event server's machinery of one process (or one thread of a threaded
// setup): carrier managers chosen by the ConBehave_* flags and the
// "EVTSRV_STOP_*" variables, the registry of ports, the tunables, the spare
// holders, the stacks of kept events and the select loop.
class ORV_SYSSRV_EXPORT EventPortManager {
public:
    // A kept event: its own copy of the event, and who replays it.
    class ORV_SYSSRV_EXPORT StackEvent : public MemoryHolder {
    public:
        StackEvent(const MemoryHolder& event, CarrierManager* manager);
        CarrierManager* getCarrierManager() const { return m_manager; }

    private:
        CarrierManager* m_manager;
    };

    using CarrierManagerIterator = std::list<CarrierManager*>::iterator;

    explicit EventPortManager(unsigned int conBehave);
    ~EventPortManager();

    EventPortManager(const EventPortManager&) = delete;
    EventPortManager& operator=(const EventPortManager&) = delete;

    // Carrier managers.
    void addCarrierManager(CarrierManager* manager);
    void removeCarrierManager(CarrierManager* manager);
    unsigned int getCarrierManagerSum() const { return static_cast<unsigned int>(m_carrierManagers.size()); }
    CarrierManagerIterator beginCarrierManagerIterator() { return m_carrierManagers.begin(); }

    // Port registry.
    void addPort(EventPort* port, const char* name);
    void removePort(EventPort* port);
    void registerPortInfo(EventPort* port, Carrier* carrier, const char* name);
    void unregisterPortInfo(EventPort* port);
    EventPort* getServerOrClientPort(const char* name) const;
    unsigned int getPortSum() const { return static_cast<unsigned int>(m_ports.size()); }
    Carrier* createServerCarrier(CarrierManagerIterator& it, EventPort* port, const char* name);
    Carrier* createClientCarrier(EventPort* port, const char* serverName, const char* clientName,
                                 unsigned int behave);
    void destroyServerCarrier(EventPort* port, Carrier* carrier);
    void destroyClientCarrier(EventPort* port, Carrier* carrier);

    // Suspension and kept events.
    void suspend(EventPort* port);
    unsigned int resume();
    unsigned int executeSuspendEvent();
    void stackSuspendEvent(const MemoryHolder& event, CarrierManager* manager);
    void stackWaitReturnEvent(const MemoryHolder& event, CarrierManager* manager);
    unsigned int executeWaitReturnEvent();
    unsigned int getSuspendCount() const { return m_suspendCount; }
    std::size_t getSuspendStackSize() const { return m_suspendStack.size(); }
    std::size_t getWaitReturnStackSize() const { return m_waitReturnStack.size(); }

    // The loop (poll, so descriptors of any number take part).
    int startSelect(PollSet& set, int& highest);
    void finishSelect(const PollSet& set, bool ready);
    void exitSelect();
    void cancelSelect();
    void receiveEvent(int timeLimit);
    unsigned int waitReturnEvent(MemoryHolder& out);
    unsigned int waitWriteAvailable(int fd);
    void preSendEvent(bool sync);
    void postSendEvent(bool sync);
    std::mutex& getMutex() { return m_mutex; }

    // Other services.
    void finishActiveTerm(int n);
    bool addServerAddress(const char* name, char* address, unsigned short port);
    void setPortFinder(PortFinder* finder);
    void clearPortFinder(PortFinder* finder);
    PortFinder* getPortFinder(_CarrierKind kind) const;
    // Interrupts a blocking call in `thread` with SIGUSR1; the empty handler
    // is installed on first use unless the host has a handler of its own.
    void sendSignal(pthread_t thread);

    MemoryHolder* getSpareInHolder() { return &m_spareIn; }
    MemoryHolder* getSpareOutHolder() { return &m_spareOut; }
    const std::string& getName() const { return m_name; }
    // The prefix of the client names this manager invents.
    void setName(const std::string& name) { m_name = name; }
    int getConnectRetryTimes() const { return m_connectRetryTimes; }
    int getConnectRetrySleepTime() const { return m_connectRetrySleepTime; }
    int getSendSyncRetryTimes() const { return m_sendSyncRetryTimes; }
    int getSyncTimeOutTime() const { return m_syncTimeOutTime; }
    int getDispatchEventCount() const { return m_dispatchEventCount; }

private:
    struct PortRecord {
        EventPort* port;
        std::vector<Carrier*> carriers;
        std::string name;
    };

    void readTunables();
    void buildName();
    void openSelfPipe();
    void createCarrierManagers(unsigned int conBehave);
    PortRecord* findRecord(EventPort* port);
    void forgetCarrier(EventPort* port, Carrier* carrier);
    int buildReadSet(PollSet& set);
    bool dispatchReadyEvents(const PollSet& set, int& executed);
    void keepWhileWaiting(CarrierManager* manager, int fd, MemoryHolder& holder);
    void reportLeftEvents(std::deque<StackEvent*>& stack, const char* what);

    MemoryHolder m_spareIn;
    MemoryHolder m_spareOut;
    MemoryHolder m_receiveHolder;
    MemoryHolder m_waitHolder;
    std::deque<StackEvent*> m_waitReturnStack;
    std::deque<StackEvent*> m_suspendStack;
    std::atomic<bool> m_inSelect;
    int m_pipe[2];
    std::mutex m_mutex;
    int m_connectRetryTimes;
    int m_connectRetrySleepTime;
    int m_sendSyncRetryTimes;
    int m_syncTimeOutTime;
    int m_dispatchEventCount;
    std::string m_name;
    std::list<CarrierManager*> m_carrierManagers;
    bool m_carrierManagersChanged;
    std::list<std::string> m_generatedNames;
    std::vector<PortRecord> m_ports;
    unsigned char m_suspendCount;
    PortFinder* m_portFinder;
};

} // namespace EvtSrv_vst_kelta_keltb

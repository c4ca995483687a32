#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/CarrierManager.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace EvtSrv_vst_kelta_keltb {

class EventPortManager;
class ThreadCarrier;

// Carries events between ports whose port managers run on different threads
// of one process. A send copies the event into the receiving manager's queue
// and wakes its loop through a pipe; a synchronous send then waits in the
// sender's own manager for the return queued back to it.
//
// Carriers are known by ids that are never reused; a process-wide registry
// (one mutex) maps them to their names and managers and lists the public
// ones, so no thread ever follows a pointer to another thread's carrier. A
// manager is reached only while it is registered: events to a manager that
// has gone fail instead of touching freed memory.
class ORV_SYSSRV_EXPORT ThreadCarrierManager : public CarrierManager {
public:
    // Where a carrier can be reached: its id and its manager.
    struct Address {
        uint64_t id = 0;
        ThreadCarrierManager* manager = nullptr;
    };
    static constexpr std::size_t Queue_Warning = 10000;

    explicit ThreadCarrierManager(EventPortManager* manager);
    ~ThreadCarrierManager() override;

    _CarrierKind getCarrierKind() const override;
    Carrier* createCarrier(EventPort* port, const char* name) override;
    bool canConnectCarrier(const char* serverName, unsigned int behave) override;
    int preSelect(PollSet& set) override;
    int postSelect(const PollSet& set) override;
    unsigned int readEvent(int fd, MemoryHolder& holder) override;
    unsigned int execEvent(MemoryHolder& holder) override;
    unsigned int execEventInSync(unsigned short command, MemoryHolder& holder) override;
    void flush(int mode) override;

    // Registry of the process.
    static uint64_t enterCarrier(ThreadCarrierManager* manager, const std::string& name);
    static void leaveCarrier(uint64_t id);
    static bool findCarrier(uint64_t id, std::string& name, Address& address);
    Address getConnectEnableCarrier(const char* name) const;
    unsigned int makePublic(ThreadCarrier* carrier);
    unsigned int makeLocal(ThreadCarrier* carrier);

    void addReceiveCarrier(ThreadCarrier* carrier);
    void removeReceiveCarrier(ThreadCarrier* carrier);
    bool isReceiveCarrier(uint64_t id) const;

    // Sends one command to the carrier at `receiver`; with `out` waits for
    // the return. EvtRes_ThreadPortError when that manager is gone.
    unsigned int sendEvent(uint64_t sender, const Address& receiver, uint16_t command, unsigned int type,
                           MemoryHolder* in, MemoryHolder* out, unsigned int behave);
    EventPortManager* getPortManager() const { return m_manager; }
    std::size_t getQueueSize() const;

private:
    std::size_t pushEvent(MemoryHolder* event);
    void exitSelect();
    ThreadCarrier* receiverOf(const MemoryHolder& holder) const;
    unsigned int answer(const MemoryHolder& holder, unsigned int result);

    EventPortManager* m_manager;
    std::vector<uint64_t> m_public; // guarded by the registry's mutex
    std::map<uint64_t, ThreadCarrier*> m_receivers;
    std::deque<MemoryHolder*> m_queue;
    mutable std::mutex m_queueMutex;
    int m_pipe[2];
    std::map<ThreadCarrierManager*, unsigned int> m_delayedWakeUps;
};

} // namespace EvtSrv_vst_kelta_keltb

#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/EventPort.h"

#include <cstdint>
#include <map>

namespace StmcSrv_vst_kelta_keltb {

class State;

// What machines and managers share: a current state, the states registered
// with their objects and selectors, and the action events between a
// machine and its manager (payload u32 machine id, u32 state, u8 force).
// A state machine keeps receiving while other ports are suspended.
class ORV_SYSSRV_EXPORT StateMachineBase : public EvtSrv_vst_kelta_keltb::EventPort {
public:
    struct _StateInfo {
        State* object = nullptr; // owned
        uint8_t selector = 0;
    };

    StateMachineBase(EvtSrv_vst_kelta_keltb::EventPortManager* manager, uint32_t initialState);
    ~StateMachineBase() override;

    using EvtSrv_vst_kelta_keltb::EventPort::getServerPortName;
    const char* getServerPortName() override;
    unsigned int receiveMain(const char* sender, unsigned int type, EvtSrv_vst_kelta_keltb::MemoryHolder* in,
                             EvtSrv_vst_kelta_keltb::MemoryHolder* out) override;
    void notifyDisconnectionFromServer(const char* server, EvtSrv_vst_kelta_keltb::MemoryHolder* holder) override;

    virtual uint32_t registerToManager(const char* managerName, const char* address);
    virtual State* deregisterStateObject(uint32_t state);
    virtual uint32_t checkAndCritical(uint32_t state, bool force) = 0;
    virtual uint32_t exit(uint32_t state) = 0;
    virtual uint32_t entry(uint32_t state) = 0;
    virtual uint32_t finishCritical() = 0;
    virtual uint32_t changeState(uint32_t state, bool force);
    virtual uint32_t changeStateReserved(uint32_t state, bool force);
    virtual uint32_t convertState(uint32_t state, bool toManager);
    virtual const char* getManagerName();
    virtual uint32_t receiveAction(const char* sender, uint32_t machineId, uint32_t action, uint32_t state,
                                   bool force);

    bool registerStateObject(uint32_t state, State* object, uint8_t selector);
    uint32_t deregisterToManager();
    uint32_t changeStateToManager(uint32_t state, bool force);
    uint32_t changeStateReservedToManager(uint32_t state, bool force);
    uint32_t sendActionToManager(uint32_t machineId, uint32_t action, uint32_t state, bool force);
    uint32_t sendActionToMachine(uint32_t portIndex, uint32_t machineId, uint32_t action, uint32_t state,
                                 bool force);
    uint32_t resumeToManager(uint32_t result);
    void sendDebugAction(uint32_t debugAction, const char* name, uint32_t a, uint32_t b, bool flag);
    void resume();
    void suspendOther(bool& needCheck);

    uint32_t getCurrentState() const { return m_currentState; }
    uint32_t getMachineId() const { return m_machineId; }
    bool isSuspended() const { return m_suspended; }

protected:
    uint8_t selectorOf(uint32_t state) const;
    // Joins the manager's current state at registration.
    void joinManagerState(uint32_t state, uint32_t action);

    uint32_t m_currentState;
    uint32_t m_machineId;
    uint32_t m_debugPortIndex;
    std::map<uint32_t, _StateInfo> m_stateInfos;
    bool m_suspended;
};

} // namespace StmcSrv_vst_kelta_keltb

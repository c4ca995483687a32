#pragma once

#include "orv_syssrv_export.h"
#include "servers/stmcsrv/StateMachineBase.h"

#include <atomic>
#include <list>
#include <map>

namespace StmcSrv_vst_kelta_keltb {

// Owns a current state and runs each change over its registered machines
// in four acknowledged steps: check and enter critical sections, exit,
// entry, finish the critical sections. A refusal in the first step cancels
// the change; a change asked for during another can be reserved to run
// after it. A port named "DebugMachine" gets an account of every action.
class ORV_SYSSRV_EXPORT StateMachineManager : public StateMachineBase {
public:
    struct _StateControl {
        uint32_t machineId = 0;
        bool wantCritical = false;
        bool wantCheck = false;
        bool wantEntry = false;
        bool wantExit = false;
        bool inCritical = false;
        std::map<uint32_t, uint8_t> states;
    };

    static constexpr int timeOutVoid = -1;
    static constexpr int timeOutStop = -2;
    static constexpr int timeOutDisable = -3;
    // Milliseconds a step may take; settled by the first manager from
    // "STMCSRV_TIMEOUT_TIME" (disabled without it).
    static std::atomic<int> timeOutTime;

    explicit StateMachineManager(EvtSrv_vst_kelta_keltb::EventPortManager* manager);

    unsigned int receiveMain(const char* sender, unsigned int type, EvtSrv_vst_kelta_keltb::MemoryHolder* in,
                             EvtSrv_vst_kelta_keltb::MemoryHolder* out) override;
    unsigned int receiveConnection(const char* client, EvtSrv_vst_kelta_keltb::MemoryHolder* in,
                                   EvtSrv_vst_kelta_keltb::MemoryHolder* out) override;
    void receiveDisconnection(const char* client, EvtSrv_vst_kelta_keltb::MemoryHolder* holder) override;
    void finishActiveTerm(int milliseconds) override;

    uint32_t registerToManager(const char* managerName, const char* address) override;
    uint32_t checkAndCritical(uint32_t state, bool force) override;
    uint32_t exit(uint32_t state) override;
    uint32_t entry(uint32_t state) override;
    uint32_t finishCritical() override;
    uint32_t changeState(uint32_t state, bool force) override;
    uint32_t changeStateReserved(uint32_t state, bool force) override;
    uint32_t receiveAction(const char* sender, uint32_t machineId, uint32_t action, uint32_t state,
                           bool force) override;
    virtual uint32_t finishChangeStateStep();

    void addInProgressIds(uint32_t id);
    bool removeInProgressIds(uint32_t id);
    void setTimeOut();
    void freeTimeOut();
    uint32_t doFinishChangeState();
    uint32_t doReservedChangeState();

    uint32_t getCurrentAction() const { return m_currentAction; }
    uint32_t getReservedState() const { return m_reservedState; }
    std::size_t getMachineSum() const { return m_machines.size(); }

private:
    template <typename Concerns, typename Prepare>
    uint32_t runStep(uint32_t action, uint32_t state, bool force, Concerns concerns, Prepare prepare);
    void lookUpDebugPort();

    bool m_changing;
    bool m_denied;
    uint32_t m_targetState;
    uint32_t m_currentAction;
    uint32_t m_reservedState;
    bool m_reservedForce;
    uint32_t m_nextMachineId;
    std::list<uint32_t> m_inProgressIds;
    std::map<uint32_t, _StateControl> m_machines;
    int m_timer;
};

} // namespace StmcSrv_vst_kelta_keltb

#pragma once

#include "orv_syssrv_export.h"
#include "servers/stmcsrv/StateMachineBase.h"

namespace StmcSrv_vst_kelta_keltb {

// A machine: serves its manager's steps through the state object of its
// current state, and holds the process's other ports while it is in the
// critical section of a state registered as critical.
class ORV_SYSSRV_EXPORT StateMachine : public StateMachineBase {
public:
    StateMachine(EvtSrv_vst_kelta_keltb::EventPortManager* manager, State* initial);

    uint32_t checkAndCritical(uint32_t state, bool force) override;
    uint32_t exit(uint32_t state) override;
    uint32_t entry(uint32_t state) override;
    uint32_t finishCritical() override;
    State* deregisterStateObject(uint32_t state) override;
    virtual State* getStateObject(uint32_t state, State* current);

    State* getCurrentObject() const { return m_currentObject; }

private:
    State* m_currentObject;
};

} // namespace StmcSrv_vst_kelta_keltb

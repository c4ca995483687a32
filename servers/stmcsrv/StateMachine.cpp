#include "servers/stmcsrv/StateMachine.h"

#include "servers/stmcsrv/State.h"
#include "servers/stmcsrv/StateConstants.h"

namespace StmcSrv_vst_kelta_keltb {

StateMachine::StateMachine(EvtSrv_vst_kelta_keltb::EventPortManager* manager, State* initial)
    : StateMachineBase(manager, StateTyp_Void), m_currentObject(initial)
{
}

uint32_t StateMachine::checkAndCritical(uint32_t state, bool force)
{
    bool needCheck = false;
    suspendOther(needCheck);
    if (needCheck && !force && m_currentObject)
        return m_currentObject->check(this, state);
    return StateRes_Success;
}

uint32_t StateMachine::exit(uint32_t state)
{
    return m_currentObject ? m_currentObject->exit(this, state) : StateRes_Success;
}

uint32_t StateMachine::entry(uint32_t state)
{
    m_currentObject = getStateObject(state, m_currentObject);
    const uint32_t previous = m_currentState;
    m_currentState = state;
    return m_currentObject ? m_currentObject->entry(this, previous) : StateRes_Success;
}

uint32_t StateMachine::finishCritical()
{
    resume();
    return StateRes_Success;
}

State* StateMachine::getStateObject(uint32_t state, State* current)
{
    if (current) {
        if (State* wanted = current->getStateObject(state))
            return wanted;
    }
    auto it = m_stateInfos.find(state);
    return it == m_stateInfos.end() ? nullptr : it->second.object;
}

State* StateMachine::deregisterStateObject(uint32_t state)
{
    State* removed = StateMachineBase::deregisterStateObject(state);
    if (removed && removed == m_currentObject)
        m_currentObject = nullptr;
    return removed;
}

} // namespace StmcSrv_vst_kelta_keltb

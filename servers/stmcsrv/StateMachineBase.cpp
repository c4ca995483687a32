#include "servers/stmcsrv/StateMachineBase.h"

#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/stmcsrv/State.h"
#include "servers/stmcsrv/StateConstants.h"

namespace StmcSrv_vst_kelta_keltb {

using namespace EvtSrv_vst_kelta_keltb;

State::~State() = default;

StateMachineBase::StateMachineBase(EventPortManager* manager, uint32_t initialState)
    : EventPort(manager), m_currentState(initialState), m_machineId(MachineId_Max),
      m_debugPortIndex(EvtPortIndex_Max), m_suspended(false)
{
    setSuspendable(false);
}

StateMachineBase::~StateMachineBase()
{
    for (auto& [state, info] : m_stateInfos)
        delete info.object;
    resume();
}

const char* StateMachineBase::getServerPortName()
{
    return getManagerName();
}

const char* StateMachineBase::getManagerName()
{
    return "";
}

uint32_t StateMachineBase::convertState(uint32_t state, bool)
{
    return state;
}

uint32_t StateMachineBase::changeState(uint32_t, bool)
{
    return StateRes_DoNothing;
}

uint32_t StateMachineBase::changeStateReserved(uint32_t, bool)
{
    return StateRes_DoNothing;
}

bool StateMachineBase::registerStateObject(uint32_t state, State* object, uint8_t selector)
{
    m_stateInfos.try_emplace(state, _StateInfo{object, selector});
    return true;
}

State* StateMachineBase::deregisterStateObject(uint32_t state)
{
    auto it = m_stateInfos.find(state);
    if (it == m_stateInfos.end())
        return nullptr;
    State* object = it->second.object;
    m_stateInfos.erase(it);
    return object;
}

uint8_t StateMachineBase::selectorOf(uint32_t state) const
{
    auto it = m_stateInfos.find(state);
    return it == m_stateInfos.end() ? StateActSel_Void : it->second.selector;
}

uint32_t StateMachineBase::registerToManager(const char* managerName, const char* address)
{
    const uint32_t connected = connect(managerName, address, nullptr, nullptr, 0);
    if (connected != EvtRes_Success)
        return connected;
    MemoryHolder request(MemoryHolder::PayloadSize_Default);
    request.write<uint32_t>(static_cast<uint32_t>(m_stateInfos.size()));
    for (const auto& [state, info] : m_stateInfos) {
        request.write<uint32_t>(state);
        request.write<uint8_t>(info.selector);
    }
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    const char* name = managerName ? managerName : getManagerName();
    const uint32_t result = sendServerPort(getServerPortIndex(name), StateAct_Init, &request, &reply, 0);
    uint32_t state = 0, action = 0;
    if (result == EvtRes_Success && reply.read(state) && reply.read(action))
        joinManagerState(state, action);
    return result;
}

void StateMachineBase::joinManagerState(uint32_t state, uint32_t action)
{
    if (action != StateAct_Void && action != StateAct_Entry && action != StateAct_FinishCritical)
        return;
    const uint8_t selector = selectorOf(state);
    uint32_t checked = StateRes_Success;
    if (selector & (StateActSel_Critical | StateActSel_Check))
        checked = checkAndCritical(convertState(state, false), false);
    if (checked != StateRes_DenyTransition)
        entry(convertState(state, false));
    if (selector & StateActSel_Critical)
        finishCritical();
}

uint32_t StateMachineBase::deregisterToManager()
{
    resume();
    return EventPort::disconnect(nullptr, nullptr);
}

uint32_t StateMachineBase::changeStateToManager(uint32_t state, bool force)
{
    return sendActionToManager(m_machineId, StateAct_ChangeState, state, force);
}

uint32_t StateMachineBase::changeStateReservedToManager(uint32_t state, bool force)
{
    return sendActionToManager(m_machineId, StateAct_ChangeStateReserved, state, force);
}

namespace {

void writeAction(MemoryHolder& holder, uint32_t machineId, uint32_t state, bool force)
{
    holder.write<uint32_t>(machineId);
    holder.write<uint32_t>(state);
    holder.write<uint8_t>(force ? 1 : 0);
}

} // namespace

uint32_t StateMachineBase::sendActionToManager(uint32_t machineId, uint32_t action, uint32_t state, bool force)
{
    MemoryHolder event(MemoryHolder::PayloadSize_Default);
    writeAction(event, machineId, state, force);
    return sendServerPort(action, &event, nullptr, 0);
}

uint32_t StateMachineBase::sendActionToMachine(uint32_t portIndex, uint32_t machineId, uint32_t action,
                                               uint32_t state, bool force)
{
    MemoryHolder event(MemoryHolder::PayloadSize_Default);
    writeAction(event, machineId, state, force);
    const uint32_t result = sendClientPort(portIndex, action, &event, nullptr, EvtBehave_Void);
    sendDebugAction(StateAct_Debug_SendAction, getClientPortName(portIndex), action, state, force);
    return result;
}

uint32_t StateMachineBase::resumeToManager(uint32_t result)
{
    const uint32_t id = m_machineId;
    m_machineId = MachineId_Max;
    return sendActionToManager(id, result == StateRes_DenyTransition ? StateAct_DenyTransition
                                                                      : StateAct_FinishProgress,
                               0, false);
}

void StateMachineBase::sendDebugAction(uint32_t debugAction, const char* name, uint32_t a, uint32_t b, bool flag)
{
    if (m_debugPortIndex == EvtPortIndex_Max)
        return;
    MemoryHolder event(MemoryHolder::PayloadSize_Default);
    event.write<uint32_t>(a);
    event.write<uint32_t>(b);
    event.write<uint8_t>(flag ? 1 : 0);
    event.writeString(name ? name : "", false);
    sendClientPort(m_debugPortIndex, debugAction, &event, nullptr, EvtBehave_Void);
}

void StateMachineBase::resume()
{
    if (!m_suspended)
        return;
    EventPort::resume();
    m_suspended = false;
}

void StateMachineBase::suspendOther(bool& needCheck)
{
    const uint8_t selector = selectorOf(m_currentState);
    needCheck = (selector & StateActSel_Check) != 0;
    if (selector & StateActSel_Critical) {
        m_suspended = true;
        EventPort::suspendOther();
    }
}

void StateMachineBase::notifyDisconnectionFromServer(const char* server, MemoryHolder* holder)
{
    EventPort::notifyDisconnectionFromServer(server, holder);
    m_machineId = MachineId_Max;
    resume();
}

unsigned int StateMachineBase::receiveMain(const char* sender, unsigned int type, MemoryHolder* in, MemoryHolder*)
{
    uint32_t machineId = 0, state = 0;
    uint8_t force = 0;
    in->read(machineId);
    in->read(state);
    in->read(force);
    // The action's own result travels as its acknowledgement; the event
    // itself was delivered.
    receiveAction(sender, machineId, type, state, force != 0);
    return EvtRes_Success;
}

uint32_t StateMachineBase::receiveAction(const char* sender, uint32_t machineId, uint32_t action, uint32_t state,
                                         bool force)
{
    m_machineId = machineId;
    uint32_t result = StateRes_DoNothing;
    switch (action) {
    case StateAct_CheckAndCritical:
        result = checkAndCritical(convertState(state, false), force);
        break;
    case StateAct_Entry:
        result = entry(convertState(state, false));
        break;
    case StateAct_Exit:
        result = exit(convertState(state, false));
        break;
    case StateAct_FinishCritical:
        result = finishCritical();
        break;
    case StateAct_ChangeState:
    case StateAct_ChangeStateReserved: {
        const bool reserved = action == StateAct_ChangeStateReserved;
        result = reserved ? changeStateReserved(convertState(state, true), force)
                          : changeState(convertState(state, true), force);
        if (result == StateRes_DenyTransition || result == StateRes_InTransition) {
            const uint32_t report = result == StateRes_DenyTransition ? StateAct_Debug_Result_DenyChangeState
                                    : reserved                      ? StateAct_Debug_Result_InChangeStateReserved
                                                                    : StateAct_Debug_Result_InChangeState;
            sendDebugAction(report, sender, action, state, false);
            return result;
        }
        break;
    }
    default:
        break;
    }
    if (result == StateRes_InProgress || result == StateRes_ResumedAlready)
        return result;
    m_machineId = MachineId_Max;
    sendActionToManager(machineId,
                        result == StateRes_DenyTransition ? StateAct_DenyTransition : StateAct_FinishProgress, 0,
                        false);
    return result;
}

} // namespace StmcSrv_vst_kelta_keltb

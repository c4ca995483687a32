#include "servers/stmcsrv/StateMachineManager.h"

#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/stmcsrv/StateConstants.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace StmcSrv_vst_kelta_keltb {

using namespace EvtSrv_vst_kelta_keltb;

std::atomic<int> StateMachineManager::timeOutTime{StateMachineManager::timeOutVoid};

StateMachineManager::StateMachineManager(EventPortManager* manager)
    : StateMachineBase(manager, 0), m_changing(false), m_denied(false), m_targetState(0),
      m_currentAction(StateAct_Void), m_reservedState(StateTyp_Void), m_reservedForce(false), m_nextMachineId(1),
      m_timer(timeOutStop)
{
    static std::once_flag settled;
    std::call_once(settled, [] {
        if (timeOutTime != timeOutVoid)
            return;
        const char* text = std::getenv("STMCSRV_TIMEOUT_TIME");
        timeOutTime = text ? std::atoi(text) : timeOutDisable;
    });
}

void StateMachineManager::addInProgressIds(uint32_t id)
{
    m_inProgressIds.push_back(id);
}

bool StateMachineManager::removeInProgressIds(uint32_t id)
{
    auto it = std::find(m_inProgressIds.begin(), m_inProgressIds.end(), id);
    if (it == m_inProgressIds.end())
        return false;
    m_inProgressIds.erase(it);
    return true;
}

void StateMachineManager::setTimeOut()
{
    if (timeOutTime != timeOutDisable)
        m_timer = 0;
}

void StateMachineManager::freeTimeOut()
{
    m_timer = timeOutStop;
}

uint32_t StateMachineManager::registerToManager(const char* managerName, const char* address)
{
    // Steps this manager starts while joining cannot complete the list early.
    addInProgressIds(0);
    const uint32_t result = StateMachineBase::registerToManager(managerName, address);
    removeInProgressIds(0);
    return result;
}

unsigned int StateMachineManager::receiveMain(const char* sender, unsigned int type, MemoryHolder* in,
                                              MemoryHolder* out)
{
    if (type != StateAct_Init)
        return StateMachineBase::receiveMain(sender, type, in, out);
    if (out) {
        out->clear();
        out->write<uint32_t>(m_currentState);
        out->write<uint32_t>(m_currentAction);
    }
    auto entry = m_machines.find(getClientPortIndex(sender));
    if (entry == m_machines.end())
        return EvtRes_OutOfIndex;
    _StateControl& control = entry->second;
    control.wantCritical = control.wantCheck = control.wantExit = false;
    control.wantEntry = true;
    const bool leaving = m_currentAction == StateAct_CheckAndCritical || m_currentAction == StateAct_Exit;
    const uint32_t counting = leaving ? m_targetState : m_currentState;
    uint32_t count = 0;
    in->read(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t state = 0;
        uint8_t selector = 0;
        if (!in->read(state) || !in->read(selector))
            break;
        control.states.try_emplace(state, selector);
        if (state == counting) {
            control.wantCritical = selector & StateActSel_Critical;
            control.wantCheck = selector & StateActSel_Check;
            control.wantExit = selector & StateActSel_Exit;
        }
    }
    return EvtRes_Success;
}

void StateMachineManager::lookUpDebugPort()
{
    m_debugPortIndex = getClientPortIndex(DebugMachineName);
}

unsigned int StateMachineManager::receiveConnection(const char* client, MemoryHolder* in, MemoryHolder* out)
{
    const unsigned int result = EventPort::receiveConnection(client, in, out);
    const uint32_t index = getClientPortIndex(client);
    if (index == EvtPortIndex_Max)
        return result;
    std::map<uint32_t, _StateControl> shifted;
    for (auto& [at, control] : m_machines)
        shifted.emplace(at >= index ? at + 1 : at, std::move(control));
    m_machines.swap(shifted);
    _StateControl added;
    added.machineId = m_nextMachineId++;
    m_machines.emplace(index, added);

    const bool debugger = std::strcmp(client, DebugMachineName) == 0;
    if (debugger && m_debugPortIndex == EvtPortIndex_Max) {
        m_debugPortIndex = index;
        for (unsigned int i = 0; i < getServerPortsSum(); ++i)
            sendDebugAction(StateAct_Debug_CurrentInfo_RegisteredToManager, getServerPortName(i), 0, 0, false);
        for (unsigned int i = 0; i < getClientPortsSum(); ++i)
            sendDebugAction(StateAct_Debug_CurrentInfo_RegisteredMachine, getClientPortName(i), 0, 0, false);
        sendDebugAction(StateAct_Debug_CurrentInfo_CurrentAction, "", m_currentAction, 0, false);
        for (uint32_t id : m_inProgressIds) {
            for (const auto& [at, control] : m_machines) {
                if (control.machineId == id)
                    sendDebugAction(StateAct_Debug_CurrentInfo_WaitToFinishMachine, getClientPortName(at), 0,
                                    StateTyp_Void, false);
            }
        }
    } else if (m_debugPortIndex != EvtPortIndex_Max) {
        lookUpDebugPort();
        sendDebugAction(StateAct_Debug_ChangeInfo_RegisterMachine, client, 0, 0, false);
    }
    return result;
}

void StateMachineManager::receiveDisconnection(const char* client, MemoryHolder* holder)
{
    EventPort::receiveDisconnection(client, holder);
    const uint32_t index = getClientPortIndex(client);
    auto entry = m_machines.find(index);
    if (entry == m_machines.end())
        return;
    const uint32_t id = entry->second.machineId;
    m_machines.erase(entry);
    std::map<uint32_t, _StateControl> shifted;
    for (auto& [at, control] : m_machines)
        shifted.emplace(at > index ? at - 1 : at, std::move(control));
    m_machines.swap(shifted);
    if (m_debugPortIndex != EvtPortIndex_Max) {
        if (index == m_debugPortIndex) {
            m_debugPortIndex = EvtPortIndex_Max;
        } else {
            lookUpDebugPort();
            sendDebugAction(StateAct_Debug_ChangeInfo_DeregisterMachine, client, 0, 0, false);
            if (m_debugPortIndex != EvtPortIndex_Max && m_debugPortIndex > index)
                --m_debugPortIndex; // the leaving client is still counted now
        }
    }
    if (m_currentAction != StateAct_Void && removeInProgressIds(id) && m_inProgressIds.empty()) {
        freeTimeOut();
        finishChangeStateStep();
    }
}

template <typename Concerns, typename Prepare>
uint32_t StateMachineManager::runStep(uint32_t action, uint32_t state, bool force, Concerns concerns,
                                      Prepare prepare)
{
    m_currentAction = action;
    addInProgressIds(0);
    std::vector<uint32_t> indices;
    for (auto& [index, control] : m_machines) {
        prepare(control);
        indices.push_back(index);
    }
    // Machines answer inside the send; the 0 keeps the list open meanwhile.
    for (uint32_t index : indices) {
        auto entry = m_machines.find(index);
        if (entry == m_machines.end() || !concerns(entry->second))
            continue;
        const uint32_t id = entry->second.machineId;
        addInProgressIds(id);
        if (sendActionToMachine(index, id, action, state, force) != EvtRes_Success)
            removeInProgressIds(id);
    }
    removeInProgressIds(0);
    if (m_inProgressIds.empty())
        return finishChangeStateStep();
    setTimeOut();
    return StateRes_InProgress;
}

uint32_t StateMachineManager::checkAndCritical(uint32_t state, bool force)
{
    m_targetState = state;
    return runStep(
        StateAct_CheckAndCritical, state, force,
        [](const _StateControl& c) { return c.wantCritical || c.wantCheck; },
        [](_StateControl& c) { c.inCritical = c.wantCritical; });
}

uint32_t StateMachineManager::exit(uint32_t state)
{
    std::map<uint32_t, bool> exiting;
    return runStep(
        StateAct_Exit, state, false,
        [&exiting](const _StateControl& c) { return exiting[c.machineId]; },
        [&exiting, state](_StateControl& c) {
            exiting[c.machineId] = c.wantExit;
            c.wantEntry = true;
            auto it = c.states.find(state);
            const uint8_t selector = it == c.states.end() ? StateActSel_Void : it->second;
            c.wantCritical = selector & StateActSel_Critical;
            c.wantCheck = selector & StateActSel_Check;
            c.wantExit = selector & StateActSel_Exit;
        });
}

uint32_t StateMachineManager::entry(uint32_t state)
{
    m_currentState = state;
    return runStep(
        StateAct_Entry, state, false, [](const _StateControl& c) { return c.wantEntry; }, [](_StateControl&) {});
}

uint32_t StateMachineManager::finishCritical()
{
    return runStep(
        StateAct_FinishCritical, 0, false, [](const _StateControl& c) { return c.inCritical; },
        [](_StateControl&) {});
}

uint32_t StateMachineManager::changeState(uint32_t state, bool force)
{
    if (m_currentAction != StateAct_Void)
        return StateRes_InTransition;
    m_changing = true;
    return checkAndCritical(state, force);
}

uint32_t StateMachineManager::changeStateReserved(uint32_t state, bool force)
{
    if (m_currentAction == StateAct_Void)
        return state != StateTyp_Void ? changeState(state, force) : StateRes_Success;
    m_reservedState = state;
    m_reservedForce = force;
    return StateRes_InTransition;
}

uint32_t StateMachineManager::doReservedChangeState()
{
    const uint32_t reserved = m_reservedState;
    m_reservedState = StateTyp_Void;
    return changeStateReserved(reserved, m_reservedForce);
}

uint32_t StateMachineManager::doFinishChangeState()
{
    m_changing = false;
    m_currentAction = StateAct_Void;
    return m_reservedState != StateTyp_Void ? doReservedChangeState() : StateRes_Success;
}

uint32_t StateMachineManager::finishChangeStateStep()
{
    if (!m_changing) {
        const bool denied = m_denied;
        m_denied = false;
        resumeToManager(denied ? StateRes_DenyTransition : StateRes_Success);
        if (m_currentAction == StateAct_FinishCritical)
            doFinishChangeState();
        return StateRes_ResumedAlready;
    }
    if (m_denied) {
        m_currentAction = StateAct_Entry; // a refusal skips exit and entry
        m_denied = false;
    }
    switch (m_currentAction) {
    case StateAct_CheckAndCritical:
        return exit(m_targetState);
    case StateAct_Exit:
        return entry(m_targetState);
    case StateAct_Entry:
        return finishCritical();
    case StateAct_FinishCritical:
        return doFinishChangeState();
    default:
        return StateRes_Success;
    }
}

uint32_t StateMachineManager::receiveAction(const char* sender, uint32_t machineId, uint32_t action,
                                            uint32_t state, bool force)
{
    sendDebugAction(StateAct_Debug_ReceiveAction, sender, action, state, force);
    switch (action) {
    case StateAct_DenyTransition:
        m_denied = true;
        [[fallthrough]];
    case StateAct_FinishProgress:
        if (m_inProgressIds.empty() || (removeInProgressIds(machineId) && m_inProgressIds.empty())) {
            freeTimeOut();
            return finishChangeStateStep();
        }
        return StateRes_Success;
    case StateAct_TimeOut:
        m_inProgressIds.clear();
        freeTimeOut();
        return finishChangeStateStep();
    default:
        return StateMachineBase::receiveAction(sender, machineId, action, state, force);
    }
}

void StateMachineManager::finishActiveTerm(int milliseconds)
{
    if (m_timer == timeOutStop)
        return;
    m_timer += milliseconds;
    if (m_timer > timeOutTime) {
        m_timer = timeOutStop;
        receiveAction("TimeOut", m_machineId, StateAct_TimeOut, 0, true);
    }
}

} // namespace StmcSrv_vst_kelta_keltb

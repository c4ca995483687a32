/*
 * Forwards mode change requests to the general, master and remote state machines and answers with
 * the result they return. A request does not itself write the modes recorded here: those change
 * when the changeState family of setters is called, so current() can still give the old mode after
 * a request has succeeded. The machines are held as plain pointers and are not deleted here, so
 * they must outlive this object.
 */
#include "model/cma/hub/GeneralStateManagementTool.h"

#include "servers/stmcsrv/StateMachine.h"

namespace CMA_vst_kelta_keltb {

GeneralStateManagementTool::GeneralStateManagementTool(uint32_t initial, StateMachine* general,
                                                       StateMachine* master, StateMachine* remote)
    : m_generalMachine(general), m_masterMachine(master), m_remoteMachine(remote), m_general(initial)
{
}

uint32_t GeneralStateManagementTool::request(StateMachine* machine, uint32_t state, bool force)
{
    if (machine == nullptr)
        return StmcSrv_vst_kelta_keltb::StateRes_UnknownError;
    return machine->changeStateReservedToManager(state, force);
}

uint32_t GeneralStateManagementTool::changeStateToManager(uint32_t state, bool force)
{
    return request(m_generalMachine, state, force);
}

uint32_t GeneralStateManagementTool::changeStateVoiceToManager(bool force)
{
    return request(m_generalMachine, StateTyp_GeneralVoice, force);
}

uint32_t GeneralStateManagementTool::changeStatePerformanceToManager(bool force)
{
    return request(m_generalMachine, StateTyp_GeneralPerformance, force);
}

uint32_t GeneralStateManagementTool::changeStateMultiToManager(bool force)
{
    return request(m_generalMachine, StateTyp_GeneralMulti, force);
}

uint32_t GeneralStateManagementTool::changeStateDemoToManager(bool force)
{
    return request(m_generalMachine, StateTyp_GeneralDemo, force);
}

uint32_t GeneralStateManagementTool::changeStateMasterOnToManager(bool force)
{
    return request(m_masterMachine, StateTyp_MasterOn, force);
}

uint32_t GeneralStateManagementTool::changeStateMasterOffToManager(uint32_t cache, bool force)
{
    if (m_masterMachine == nullptr)
        return StmcSrv_vst_kelta_keltb::StateRes_UnknownError;
    // Stored before the request, so that anything the master machine runs while changing state
    // already finds the new value. It stays stored even if the machine refuses the change.
    m_cache = cache;
    return request(m_masterMachine, StateTyp_MasterOff, force);
}

uint32_t GeneralStateManagementTool::changeStateRemoteOnToManager(bool force)
{
    return request(m_remoteMachine, StateTyp_RemoteOn, force);
}

uint32_t GeneralStateManagementTool::changeStateRemoteOffToManager(bool force)
{
    return request(m_remoteMachine, StateTyp_RemoteOff, force);
}

bool GeneralStateManagementTool::isStateGeneralMode() const
{
    // Tests the general state alone, so master and remote play no part; a fresh object already
    // answers true if initial was one of these four.
    return m_general == StateTyp_GeneralVoice || m_general == StateTyp_GeneralPerformance ||
           m_general == StateTyp_GeneralMulti || m_general == StateTyp_GeneralDemo;
}

} // namespace CMA_vst_kelta_keltb

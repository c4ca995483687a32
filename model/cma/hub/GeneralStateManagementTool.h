#pragma once

#include "orv_cma_export.h"

#include "model/cma/core/HubTools.h"
#include "model/cma/transmit/TransmitHub.h"

#include "servers/stmcsrv/StateConstants.h"

#include <cstdint>

namespace StmcSrv_vst_kelta_keltb {
class StateMachine;
}

namespace CMA_vst_kelta_keltb {

inline constexpr uint32_t StateTyp_MasterOff = StmcSrv_vst_kelta_keltb::StateTyp_MasterOff;
inline constexpr uint32_t StateTyp_MasterOn = StmcSrv_vst_kelta_keltb::StateTyp_MasterOn;
inline constexpr uint32_t StateTyp_RemoteOff = StmcSrv_vst_kelta_keltb::StateTyp_RemoteOff;
inline constexpr uint32_t StateTyp_RemoteOn = StmcSrv_vst_kelta_keltb::StateTyp_RemoteOn;

// The instrument's modes as the parameter model follows them: the general
// state (voice, performance, multi, demo), the master, remote, audio and
// running states, and a cached state kept for a later request. Requests to
// change a mode go to the matching state machine when there is one; every
// machine may be absent (the editor runs none), and a request to an absent
// machine answers StateRes_UnknownError and changes nothing.
class ORV_CMA_EXPORT GeneralStateManagementTool : public GeneralStateView {
public:
    using StateMachine = StmcSrv_vst_kelta_keltb::StateMachine;

    GeneralStateManagementTool(uint32_t initial, StateMachine* general, StateMachine* master,
                               StateMachine* remote);

    uint32_t changeStateToManager(uint32_t state, bool force);
    uint32_t changeStateVoiceToManager(bool force) override;
    uint32_t changeStatePerformanceToManager(bool force) override;
    uint32_t changeStateMultiToManager(bool force) override;
    uint32_t changeStateDemoToManager(bool force);
    uint32_t changeStateMasterOnToManager(bool force);
    // Keeps `cache` as the cached state, then asks for master off; nothing
    // is kept without a master machine.
    uint32_t changeStateMasterOffToManager(uint32_t cache, bool force);
    uint32_t changeStateRemoteOnToManager(bool force);
    uint32_t changeStateRemoteOffToManager(bool force);

    void setCacheState(uint32_t state) { m_cache = state; }
    uint32_t getCacheState() const { return m_cache; }

    void changeState(uint32_t state) { m_general = state; }
    void changeStateMaster(uint32_t state) { m_master = state; }
    void changeStateRemote(uint32_t state) { m_remote = state; }
    void changeStateAudio(uint32_t state) { m_audio = state; }
    void changeStateRunning(uint32_t state) { m_running = state; }

    uint32_t current() const { return m_general; }
    bool compare(uint32_t state) const { return m_general == state; }
    bool isStateVoice() override { return m_general == StateTyp_GeneralVoice; }
    bool isStatePerformance() override { return m_general == StateTyp_GeneralPerformance; }
    bool isStateMulti() override { return m_general == StateTyp_GeneralMulti; }
    bool isStateDemo() const { return m_general == StateTyp_GeneralDemo; }
    bool isStateMaster() const { return m_master == StateTyp_MasterOn; }
    bool isStateRemote() const { return m_remote == StateTyp_RemoteOn; }
    // Voice, performance, multi or demo: the states in which parts receive.
    bool isStateGeneralMode() const;

    StateMachine* generalMachine() const { return m_generalMachine; }
    StateMachine* remoteMachine() const { return m_remoteMachine; }

private:
    static uint32_t request(StateMachine* machine, uint32_t state, bool force);

    StateMachine* m_generalMachine;
    StateMachine* m_masterMachine;
    StateMachine* m_remoteMachine;
    uint32_t m_general;
    uint32_t m_master = StateTyp_GeneralMain;
    uint32_t m_remote = StateTyp_GeneralMain;
    uint32_t m_audio = StateTyp_GeneralMain;
    uint32_t m_running = StateTyp_GeneralMain;
    uint32_t m_cache = StateTyp_Void;
};

} // namespace CMA_vst_kelta_keltb

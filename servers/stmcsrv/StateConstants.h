#pragma once

#include "orv_syssrv_export.h"
#include "servers/evtsrv/EvtBehave.h"
#include "servers/evtsrv/EvtResult.h"

#include <cstdint>

namespace StmcSrv_vst_kelta_keltb {

// Result codes of the state machines; the generic ones are the event server's.
inline constexpr uint32_t StateRes_ErrCategory = EvtSrv_vst_kelta_keltb::EvtRes_ErrCategory + 2;
inline constexpr uint32_t StateRes_Void = EvtSrv_vst_kelta_keltb::EvtRes_Void;
inline constexpr uint32_t StateRes_Success = EvtSrv_vst_kelta_keltb::EvtRes_Success;
inline constexpr uint32_t StateRes_UnknownError = EvtSrv_vst_kelta_keltb::EvtRes_UnknownError;
inline constexpr uint32_t StateRes_DoNothing = EvtSrv_vst_kelta_keltb::EvtRes_DoNothing;
inline constexpr uint32_t StateRes_InProgress = EvtSrv_vst_kelta_keltb::EvtRes_InProgress;
inline constexpr uint32_t StateRes_DenyTransition = 0x80000000u | StateRes_ErrCategory << 16 | 0;
inline constexpr uint32_t StateRes_InTransition = 0x80000000u | StateRes_ErrCategory << 16 | 1;
inline constexpr uint32_t StateRes_ResumedAlready = 0x80000000u | StateRes_ErrCategory << 16 | 2;

inline constexpr uint32_t MachineId_Max = EvtSrv_vst_kelta_keltb::EvtPortIndex_Max;

// Actions, which travel as event types.
inline constexpr uint32_t StateAct_Void = 0;
inline constexpr uint32_t StateAct_Init = 1;
inline constexpr uint32_t StateAct_CheckAndCritical = 2;
inline constexpr uint32_t StateAct_Entry = 3;
inline constexpr uint32_t StateAct_Exit = 4;
inline constexpr uint32_t StateAct_FinishCritical = 5;
inline constexpr uint32_t StateAct_FinishProgress = 6;
inline constexpr uint32_t StateAct_DenyTransition = 7;
inline constexpr uint32_t StateAct_TimeOut = 8;
inline constexpr uint32_t StateAct_ChangeState = 9;
inline constexpr uint32_t StateAct_ChangeStateReserved = 10;
inline constexpr uint32_t StateAct_Debug_SendAction = 20;
inline constexpr uint32_t StateAct_Debug_ReceiveAction = 21;
inline constexpr uint32_t StateAct_Debug_Result_DenyChangeState = 22;
inline constexpr uint32_t StateAct_Debug_Result_InChangeState = 23;
inline constexpr uint32_t StateAct_Debug_Result_InChangeStateReserved = 24;
inline constexpr uint32_t StateAct_Debug_CurrentInfo_RegisteredMachine = 25;
inline constexpr uint32_t StateAct_Debug_CurrentInfo_RegisteredToManager = 26;
inline constexpr uint32_t StateAct_Debug_CurrentInfo_CurrentAction = 27;
inline constexpr uint32_t StateAct_Debug_CurrentInfo_WaitToFinishMachine = 28;
inline constexpr uint32_t StateAct_Debug_ChangeInfo_DeregisterMachine = 29;
inline constexpr uint32_t StateAct_Debug_ChangeInfo_RegisterMachine = 30;

// What a machine wants of a transition away from a state.
inline constexpr uint8_t StateActSel_Void = 0;
inline constexpr uint8_t StateActSel_Critical = 1;
inline constexpr uint8_t StateActSel_Check = 2;
inline constexpr uint8_t StateActSel_Exit = 4;
inline constexpr uint8_t StateActSel_All = 7;

inline constexpr uint32_t StateTyp_Void = 0;
inline constexpr uint32_t StateTyp_Empty = 1;
inline constexpr uint32_t StateTyp_Return = 2;
inline constexpr uint32_t StateTyp_GeneralInit = 10;
inline constexpr uint32_t StateTyp_GeneralMain = 11;
inline constexpr uint32_t StateTyp_GeneralVoice = 13;
inline constexpr uint32_t StateTyp_GeneralPerformance = 14;
inline constexpr uint32_t StateTyp_GeneralSong = 15;
inline constexpr uint32_t StateTyp_GeneralPattern = 16;
inline constexpr uint32_t StateTyp_GeneralMulti = 17;
inline constexpr uint32_t StateTyp_GeneralDemo = 18;
inline constexpr uint32_t StateTyp_GeneralMax = 100;
inline constexpr uint32_t StateTyp_MasterOff = 110;
inline constexpr uint32_t StateTyp_MasterOn = 111;
inline constexpr uint32_t StateTyp_MasterMax = 120;
inline constexpr uint32_t StateTyp_RemoteOff = 210;
inline constexpr uint32_t StateTyp_RemoteOn = 211;
inline constexpr uint32_t StateTyp_RemoteMax = 220;
inline constexpr uint32_t StateTyp_AudioStop = 310;
inline constexpr uint32_t StateTyp_AudioPlay = 311;
inline constexpr uint32_t StateTyp_AudioRecord = 312;
inline constexpr uint32_t StateTyp_AudioMax = 320;
inline constexpr uint32_t StateTyp_RunningStop = 410;
inline constexpr uint32_t StateTyp_RunningPlay = 411;
inline constexpr uint32_t StateTyp_RunningRecord = 412;
inline constexpr uint32_t StateTyp_RunningMax = 420;
inline constexpr uint32_t StateTyp_LocalMin = 1000;

inline constexpr const char* StateMachine_GeneralManager = "State_General";
inline constexpr const char* StateMachine_MasterManager = "State_Master";
inline constexpr const char* StateMachine_RemoteManager = "State_Remote";
inline constexpr const char* StateMachine_AudioManager = "State_Audio";
inline constexpr const char* StateMachine_RunningManager = "State_Running";
inline constexpr const char* DebugMachineName = "DebugMachine";

// The names of results, actions and states ("" for others).
ORV_SYSSRV_EXPORT const char* cvn_get_result_message(uint32_t code);
ORV_SYSSRV_EXPORT const char* cvn_get_action_message(uint32_t action);
ORV_SYSSRV_EXPORT const char* cvn_get_state_message(uint32_t state);

} // namespace StmcSrv_vst_kelta_keltb

#pragma once

namespace EvtSrv_vst_kelta_keltb {

// Behaviour flags of an event.
inline constexpr unsigned int EvtBehave_Void = 0;
inline constexpr unsigned int EvtBehave_DiscardSync = 1;
inline constexpr unsigned int EvtBehave_BypassSync = 2;
inline constexpr unsigned int EvtBehave_DiscardSuspend = 4;
inline constexpr unsigned int EvtBehave_BypassSuspend = 8;
inline constexpr unsigned int EvtBehave_CanDelay = 16;

// The index that means no such port.
inline constexpr unsigned int EvtPortIndex_Max = 0xFFFFFFFF;

// Reports an event port sends to attached debuggers.
inline constexpr unsigned int EvtTyp_Debug_RegisteredPort = 0;
inline constexpr unsigned int EvtTyp_Debug_UnregisteredPort = 1;
inline constexpr unsigned int EvtTyp_Debug_ConnectedPort = 2;
inline constexpr unsigned int EvtTyp_Debug_DisconnectedPort = 3;
inline constexpr unsigned int EvtTyp_Debug_DisconnectedClientPort = 4;
inline constexpr unsigned int EvtTyp_Debug_PortReturn = 10;
inline constexpr unsigned int EvtTyp_Debug_SendRegisteredPort = 30;
inline constexpr unsigned int EvtTyp_Debug_SendRegisteredPortResult = 31;
inline constexpr unsigned int EvtTyp_Debug_SendRegisteredPortReturn = 34;
inline constexpr unsigned int EvtTyp_Debug_SendRegisteredPortReturnResult = 35;
inline constexpr unsigned int EvtTyp_Debug_SendConnectedPort = 40;
inline constexpr unsigned int EvtTyp_Debug_SendConnectedPortResult = 41;
inline constexpr unsigned int EvtTyp_Debug_Receive = 50;
inline constexpr unsigned int EvtTyp_Debug_ReceiveResult = 51;
inline constexpr unsigned int EvtTyp_Debug_Hold = 60;
inline constexpr unsigned int EvtTyp_Debug_Activate = 61;

} // namespace EvtSrv_vst_kelta_keltb

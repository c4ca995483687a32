#pragma once

#include "model/cma/core/HubJobPort.h"
#include "model/cma/transmit/TransmitHub.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The job event ids of the hub's port, by group. The reflect ids that the
// model's updaters start live beside the updaters (HubJobPort.h), the
// recall-and-compare ids beside the transmission (TransmitHub.h).

// Information queries.
inline constexpr uint32_t EvtTyp_GetInfoFromSystemModel = 1;
inline constexpr uint32_t EvtTyp_GetInfoFromMasterModel = 2;
inline constexpr uint32_t EvtTyp_GetInfoFromRemoteModel = 3;
inline constexpr uint32_t EvtTyp_GetInfoFromMultiModel = 4;
inline constexpr uint32_t EvtTyp_GetInfoFromVoiceModel = 5;
inline constexpr uint32_t EvtTyp_GetInfoFromWaveModel = 6;

// Stores (16, 18 and 20 to 22, which received messages start, in HubJobPort.h).
inline constexpr uint32_t EvtTyp_StoreOfMaster = 17;
inline constexpr uint32_t EvtTyp_JobPerformanceStore = 19;

// Reflects (33 to 39 in HubJobPort.h).
inline constexpr uint32_t EvtTyp_ReflectOfSystem = 32;
inline constexpr uint32_t EvtTyp_ReflectOfMultiAtPreStore = 40;

// Block reflects.
inline constexpr uint32_t EvtTyp_ReflectOfPerfCommonBlock = 48;
inline constexpr uint32_t EvtTyp_ReflectOfPerfPartBlock = 49;
inline constexpr uint32_t EvtTyp_ReflectOfMultiCommonBlock = 50;
inline constexpr uint32_t EvtTyp_ReflectOfMultiPartBlock = 51;
inline constexpr uint32_t EvtTyp_ReflectOfDemoCommonBlock = 52;
inline constexpr uint32_t EvtTyp_ReflectOfDemoPartBlock = 53;

// Try-comparison (the recall-and-compare ids 54 to 56 in TransmitHub.h).
inline constexpr uint32_t EvtTyp_TryComparisonOfMulti = 57;
inline constexpr uint32_t EvtTyp_TryComparisonOfVoice = 58;
inline constexpr uint32_t EvtTyp_TryComparisonOfPerf = 59;
inline constexpr uint32_t EvtTyp_TryComparisonOfVoiceCtgrySrch = 60;
inline constexpr uint32_t EvtTyp_TryComparisonOfPerfCtgrySrch = 61;
inline constexpr uint32_t EvtTyp_TryComparisonOfPerfVceCtgrySrch = 62;
inline constexpr uint32_t EvtTyp_TryComparisonOfMultiVceCtgrySrch = 63;

// Part and master queries.
inline constexpr uint32_t EvtTyp_GetProgramNumberForAppointPart = 64;
inline constexpr uint32_t EvtTyp_ChangeLockStateOfMasterModel = 65;

inline constexpr uint32_t EvtTyp_UserWaveformReload = 80;

// Switch resets.
inline constexpr uint32_t EvtTyp_ExecInsEffAllOff = 96;
inline constexpr uint32_t EvtTyp_ExecArpSwAllOff = 97;

// Stop events to the playback client (EvtTyp_StopAll in HubJobPort.h).
inline constexpr uint32_t EvtTyp_StopArpeggio = 113;

// Voice, multi ("mix"), performance and master jobs.
inline constexpr uint32_t EvtTyp_JobVoiceInit_Normal = 128;
inline constexpr uint32_t EvtTyp_JobVoiceInit_Drum = 129;
inline constexpr uint32_t EvtTyp_JobVoiceRecall = 130;
inline constexpr uint32_t EvtTyp_JobMixInit = 144;
inline constexpr uint32_t EvtTyp_JobMixRecall = 145;
inline constexpr uint32_t EvtTyp_JobMixVoiceRecall = 146;
inline constexpr uint32_t EvtTyp_JobMixCopy_Part = 147;
inline constexpr uint32_t EvtTyp_JobMixCopy_Voice = 148;
inline constexpr uint32_t EvtTyp_JobMixCopy_Perf = 149;
inline constexpr uint32_t EvtTyp_JobPerfInit = 160;
inline constexpr uint32_t EvtTyp_JobPerfRecall = 161;
inline constexpr uint32_t EvtTyp_JobPerfCopy_Part = 162;
inline constexpr uint32_t EvtTyp_JobPerfCopy_Voice = 163;
inline constexpr uint32_t EvtTyp_JobMasterInit = 176;

// Bulk requests.
inline constexpr uint32_t EvtTyp_JobSystemBulk = 208;
inline constexpr uint32_t EvtTyp_JobMixBulk = 209;
inline constexpr uint32_t EvtTyp_JobNormalVoiceBulk = 210;
inline constexpr uint32_t EvtTyp_JobDrumVoiceBulk = 211;
inline constexpr uint32_t EvtTyp_JobPerfBulk = 212;
inline constexpr uint32_t EvtTyp_JobMasterBulk = 213;
inline constexpr uint32_t EvtTyp_JobRemoteBulk = 214;
inline constexpr uint32_t EvtTyp_JobAllBulk = 215;

} // namespace CMA_vst_kelta_keltb

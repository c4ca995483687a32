#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

// Value-name lists of the effect parameters, indexed by value.
namespace CMA_vst_kelta_keltb {

ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable1;  // "0.00Hz" .. "39.7Hz"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable2;  // "0.0ms" .. "50.0ms"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable3;  // "20Hz" .. "20.0kHz"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable4;  // "0.3s" .. "30.0s"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable5;  // "0.1ms" .. "200.0ms"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable6;  // "0.1" .. "20.0"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable7;  // "0.1ms" .. "400.0ms"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable8;  // "1ms" .. "200ms"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable9;  // "10ms" .. "3000ms"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable10; // "1.0" .. "20.0"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable11; // "0.5m" .. "30.2m"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable13; // "44.1kHz" .. "344.5Hz"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable14; // "32nd/3" .. "4thX16"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable15; // "-@dB", "-60dB" .. "+18dB"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable17; // "0.3ms" .. "227ms"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable18; // "2.6ms" .. "2171ms"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable19; // "0.5Hz" .. "5.00kHz"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable20; // "0.09ms" .. "36.21ms"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable21; // "-180" .. "180"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable22; // "0.040Hz" .. "10.00Hz"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable23; // "0.100Hz" .. "10.00Hz"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable24; // "0.100Hz" .. "20.00Hz"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable25; // "0.3s" .. "18.0s"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable26; // "0.3s" .. "10.0s"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable28; // "-@dB", "-138.0dB" .. "0.00dB"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable29; // "0.022ms" .. "50.40ms"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable30; // "10.88ms" .. "544.22ms"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable31; // "16.0Hz" .. "40.0kHz"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTable32; // "0.50" .. "16.00"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableERBalance;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableDWBalance;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableRHBalance;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableTimeMs;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableLfoPhaseDifference;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableMicLRAngle;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTablePresence;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableCompress;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableResonanceOffset;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableOverdrive;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableOutput;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableLoFiOutputGain;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableResonance;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableFBHiDampOfstR;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableHvm501EqGain;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableVocoHPFCutoffFrequency;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableReflectionType;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableInputSelect;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableControlDelayType;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableStereoInputMode;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableLfoWave;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableLfoPhaseReset;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableDirection;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableStage;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTablePanDirection;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableSpeedControl;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableDistortionDevice;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableSpeakerType;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableAmpType;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableWahLfoWave;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableWahType;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableFilterType;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableTecLfoWave;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableTecFilterType;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableModWaveType;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableAmWave;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableAmInverseR;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTablePanType;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableVowel;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTablePedalResponse;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableHvmCompRatio;
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableGain;   // "-64dB" .. "+64dB"
ORV_CMA_EXPORT extern const ValueNames effectDataAssignTableDetune; // "-64cent" .. "+64cent"
ORV_CMA_EXPORT extern const ValueNames IsntEffectiveStrings;        // 128 times "----"
// Times in tenths of a millisecond, "0.0ms" .. "1638.3ms", for the rows shown
// as computed times: constant texts that no later call overwrites.
ORV_CMA_EXPORT extern const ValueNames EffectTimeStrings;

} // namespace CMA_vst_kelta_keltb

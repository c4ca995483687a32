/*
 * Declares the phaser tables that the stereo and mono editors share. Both use one set of parameter
 * indices, one speed table and the same conversions, and differ in their switch texts, parameter
 * rows and default program.
 */
#pragma once

#include "addons/effects/tables/EffectTableRecords.h"

// The phaser editors' parameters, default programs and display texts (the
// mono phaser has no SPREAD and longer item lists).

namespace HvmPhaser_vst_kelta_keltb {

using EffectTables_vst_kelta_keltb::VST_ParamDefine;
using EffectTables_vst_kelta_keltb::VST_ProgramDefine;

enum : long { kSpeed, kManual, kDepth, kFeedback, kStage, kMode, kColor, kSpread, kNumStereoParams };
// SPREAD is the last stereo parameter, so its index, 7, is also the mono count. A parameter meant
// for both must go before it.
inline constexpr long kNumMonoParams = kSpread;

extern const char* const kSpeedTexts[253];
extern const char* const StereoStageSw[5];
extern const char* const MonoStageSw[7];
extern const char* const StereoModeSw[3];
extern const char* const MonoModeSw[4];

void Speed2Str(float v, char* text);
void Value2Str(float v, char* text);

extern const WLib_vst_kelta_keltb::KVP_ConvProcTable SpeedConv;
extern const WLib_vst_kelta_keltb::KVP_ConvProcTable ValueConv;

extern const VST_ParamDefine StereoVST_Param[kNumStereoParams];
extern const VST_ParamDefine MonoVST_Param[kNumMonoParams];
extern const VST_ProgramDefine<kNumStereoParams> StereoProgramDefault;
extern const VST_ProgramDefine<kNumMonoParams> MonoProgramDefault;

} // namespace HvmPhaser_vst_kelta_keltb

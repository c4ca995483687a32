/*
 * Declares the flanger's tables and ties their order to an enumeration, so that a parameter's
 * position has a name.
 */
#pragma once

#include "addons/effects/tables/EffectTableRecords.h"

// The flanger editor's parameters, default program and display texts.

namespace HvmFlanger_vst_kelta_keltb {

using EffectTables_vst_kelta_keltb::VST_ParamDefine;
using EffectTables_vst_kelta_keltb::VST_ProgramDefine;

// kNumParams must stay last: it counts the names before it, 7, and sizes both arrays below.
enum : long { kSpeed, kManual, kDepth, kFeedback, kType, kSpread, kMix, kNumParams };

extern const char* const kSpeedTexts[236];
extern const char* const TypeSw[4];

void Speed2Str(float v, char* text);
void Value2Str(float v, char* text);

extern const WLib_vst_kelta_keltb::KVP_ConvProcTable SpeedConv;
extern const WLib_vst_kelta_keltb::KVP_ConvProcTable ValueConv;

extern const VST_ParamDefine VST_Param[kNumParams];
extern const VST_ProgramDefine<kNumParams> ProgramDefault;

} // namespace HvmFlanger_vst_kelta_keltb

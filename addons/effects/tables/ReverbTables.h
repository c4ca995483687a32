/*
 * Declares what the hall and room reverb editors share: parameter indices, display texts, text
 * procedures and conversion tables. The two effects differ here only in their default program.
 */
#pragma once

#include "addons/effects/tables/EffectTableRecords.h"

// The reverb editors' parameters, default programs and display texts (hall
// and room share the parameter table).

namespace HvmReverb_vst_kelta_keltb {

using EffectTables_vst_kelta_keltb::VST_ParamDefine;
using EffectTables_vst_kelta_keltb::VST_ProgramDefine;

// The order is a contract: the rows of VST_Param and the values in both programs are matched to
// these indices by position alone, so a reordering here must be repeated there.
enum : long {
    kReverbTime,
    kDiffusion,
    kInitialDelay,
    kHPF,
    kLPF,
    kRoomSize,
    kHighRatio,
    kLowRatio,
    kDecay,
    kGraphSelect,
    // Stays last so that it equals the number of parameters, 10, and sizes the arrays below.
    kNumParams
};

extern const char* const kReverbTimeTexts[70];
extern const char* const kInitialDelayTexts[128];
extern const char* const kFilterTexts[61];
extern const char* const SelSw[4];

void ReverbTime2Str(float v, char* text);
void Value2Str(float v, char* text);
void InitialDelay2Str(float v, char* text);
void Filter2Str(float v, char* text);
void Ratio2Str(float v, char* text);

extern const WLib_vst_kelta_keltb::KVP_ConvProcTable ReverbTimeConv;
extern const WLib_vst_kelta_keltb::KVP_ConvProcTable ValueConv;
extern const WLib_vst_kelta_keltb::KVP_ConvProcTable InitialDelayConv;
extern const WLib_vst_kelta_keltb::KVP_ConvProcTable FilterConv;
extern const WLib_vst_kelta_keltb::KVP_ConvProcTable RatioConv;

extern const VST_ParamDefine VST_Param[kNumParams];
extern const VST_ProgramDefine<kNumParams> HallProgramDefault;
extern const VST_ProgramDefine<kNumParams> RoomProgramDefault;

} // namespace HvmReverb_vst_kelta_keltb

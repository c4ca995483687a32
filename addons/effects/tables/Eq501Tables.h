/*
 * Declares the equalizer's tables with fixed lengths, so that a definition of another length does
 * not compile.
 */
#pragma once

#include "addons/effects/tables/EffectTableRecords.h"

// The EQ 501 editor's parameters, default program and display texts.

namespace HvmEq501_vst_kelta_keltb {

using EffectTables_vst_kelta_keltb::VST_ParamDefine;
using EffectTables_vst_kelta_keltb::VST_ProgramDefine;

// Sizes both the parameter records and the default program, which share one order.
inline constexpr long kNumParams = 14;

extern const char* const kFrequencyTexts[137];
// 61 texts and a closing null pointer.
extern const char* const Eq501QTable[62];

void Freq2Str(float v, char* text);
void Gain2Str(float v, char* text);

extern const WLib_vst_kelta_keltb::KVP_ConvProcTable Eq501FreqConv;
extern const WLib_vst_kelta_keltb::KVP_ConvProcTable Eq501GainConv;

extern const VST_ParamDefine VST_Param[kNumParams];
extern const VST_ProgramDefine<kNumParams> ProgramDefault;

} // namespace HvmEq501_vst_kelta_keltb

#pragma once

#include "addons/effects/wlib/storage/ParameterDefines.h"

// The library's conversion procedures and the named tables built from them.
// Texts are written in the C locale's number form whatever the process
// locale. Ranges whose mapping has no answer (max equal to min; in the
// logarithmic families a min or value of 0 or below) give the range's bottom.

namespace WLib_vst_kelta_keltb {

void Float2Str10_3(float v, char* text);
void Float2Str10_2(float v, char* text);
void Float2Str6_2(float v, char* text);
void Float2Str5_2(float v, char* text);
void Float2Str5_1(float v, char* text);
void Float2StrShort(float v, char* text);
void Float2StrShort3_0(float v, char* text);
void Float2StrShort2_(float v, char* text);
void Float2Str5_2_x10(float v, char* text);
void Float2Str5_2_Bix10(float v, char* text);
void Float2Str10_3_x10(float v, char* text);
void Float2Str10_3_Bix10(float v, char* text);
void Float2Str10_3_Vol(float v, char* text);

float LinearConvVSTtoWLIB(float n, float min, float max);
float LinearConvWLIBtoVST(float w, float min, float max);
float ShortConvVSTtoWLIB(float n, float min, float max);
float ShortConvWLIBtoVST(float w, float min, float max);
float LogConvVSTtoWLIB(float n, float min, float max);
float LogConvWLIBtoVST(float w, float min, float max);
float ToSpeedConvVSTtoWLIB(float n, float min, float max);
float ToSpeedConvWLIBtoVST(float w, float min, float max);
float ToBiSpeedConvVSTtoWLIB(float n, float min, float max);
float ToBiSpeedConvWLIBtoVST(float w, float min, float max);
float ToSStoneSpeedConvVSTtoWLIB(float n, float min, float max);
float ToSStoneSpeedConvWLIBtoVST(float w, float min, float max);

extern const KVP_ConvProcTable NormalConv;
extern const KVP_ConvProcTable NormalConv10_2;
extern const KVP_ConvProcTable NormalConv6_2;
extern const KVP_ConvProcTable NormalConv5_2;
extern const KVP_ConvProcTable NormalConv5_1;
extern const KVP_ConvProcTable IntConv;
extern const KVP_ConvProcTable IntConv3_0;
extern const KVP_ConvProcTable IntConv2_;
extern const KVP_ConvProcTable LogConv;
extern const KVP_ConvProcTable LogConv5_2;
extern const KVP_ConvProcTable LogConv6_2;
extern const KVP_ConvProcTable LogConv10_2;
extern const KVP_ConvProcTable NormalConv_x10;
extern const KVP_ConvProcTable NormalConv_Bix10;
extern const KVP_ConvProcTable ToSpeedConv;
extern const KVP_ConvProcTable VolumeConv;
extern const KVP_ConvProcTable ToBiSpeedConv;
extern const KVP_ConvProcTable ToSStoneSpeedConv;

} // namespace WLib_vst_kelta_keltb

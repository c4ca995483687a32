#pragma once

// The read-only records in which an effect writes its parameters and
// programs, and the three conversion procedures each parameter names.

namespace WLib_vst_kelta_keltb {

// Writes the display text of a WLIB value into a buffer of 256 characters.
using TextConvProc = void (*)(float value, char* text);
// Normalized value (0.0 to 1.0) to WLIB value of the range min … max.
using NormalizedToWLibConvProc = float (*)(float normalized, float min, float max);
// WLIB value of the range min … max to normalized value.
using WLibToNormalizedConvProc = float (*)(float wlib, float min, float max);

struct KVP_ConvProcTable {
    TextConvProc text;
    NormalizedToWLibConvProc normalizedToWLib;
    WLibToNormalizedConvProc wlibToNormalized;
};

// Parameter kinds; every other value is continuous.
enum : long { kKVP_KindItemized = 1, kKVP_KindOnOff = 2, kKVP_KindContinuous = 0 };

struct KVP_ParameterDefine {
    long kind;
    float min;
    float max;
    float resolution; // normalized step of one unit; 0 means 0.01
    const char* name;
    const char* label;
    const KVP_ConvProcTable* conv; // never null
    const char* const* items;      // null-terminated item texts, or null
    long flags;
};

struct KVP_BankDefine {
    const char* name;
    const float* values; // one WLIB value per parameter, in parameter order
};

// Longest name, label, item or program text that the storage keeps.
inline constexpr long kKVP_MaxText = 255;
// Size of the buffer that a text procedure writes into.
inline constexpr long kKVP_TextBufferSize = 256;

} // namespace WLib_vst_kelta_keltb

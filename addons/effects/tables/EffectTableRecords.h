#pragma once

#include "addons/effects/wlib/storage/ParameterDefines.h"

#include <cstddef>
#include <cstdint>

// The static records in which each effect editor writes its parameters and
// its default program, and the text procedures that look a value up in a
// table of display texts.

namespace EffectTables_vst_kelta_keltb {

using WLib_vst_kelta_keltb::KVP_BankDefine;
using WLib_vst_kelta_keltb::KVP_ConvProcTable;
using WLib_vst_kelta_keltb::KVP_ParameterDefine;

struct VST_ParamDefine {
    int32_t kind; // 0 continuous, 1 itemized
    float min;
    float max;
    float resolution;
    char name[32];
    char label[16];
    const KVP_ConvProcTable* conv;
    const char* const* items;
    long flags;
};

// One program: its name and one WLIB value per parameter.
template <std::size_t N> struct VST_ProgramDefine {
    const char* name;
    float values[N];
};

// The library's record of a parameter, pointing into the static one.
KVP_ParameterDefine ParameterDefineOf(const VST_ParamDefine& define);

template <std::size_t N> KVP_BankDefine BankDefineOf(const VST_ProgramDefine<N>& program)
{
    return {program.name, program.values};
}

// Text i of a table followed by the unit, with i = trunc(v) kept as a
// signed 16-bit value and limited to 0 … last.
void TableText(const char* const* texts, long last, const char* unit, float v, char* text);

} // namespace EffectTables_vst_kelta_keltb

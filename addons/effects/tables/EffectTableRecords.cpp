/*
 * Passes the editors' static parameter records to the library and formats values by table lookup.
 */
#include "addons/effects/tables/EffectTableRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace EffectTables_vst_kelta_keltb {

KVP_ParameterDefine ParameterDefineOf(const VST_ParamDefine& define)
{
    // Name and label are passed as pointers into define, which must therefore outlive the result.
    return {define.kind, define.min, define.max, define.resolution, define.name, define.label,
            define.conv, define.items, define.flags};
}

void TableText(const char* const* texts, long last, const char* unit, float v, char* text)
{
    // Limiting before the casts keeps large values defined; NaN ends up at index 0.
    double const whole = std::fmin(std::fmax(std::trunc(static_cast<double>(v)), -32768.0), 32767.0);
    long const index = std::clamp(static_cast<long>(static_cast<int16_t>(whole)), 0L, last);
    std::snprintf(text, WLib_vst_kelta_keltb::kKVP_TextBufferSize, "%s%s", texts[index], unit);
}

} // namespace EffectTables_vst_kelta_keltb

/*
 * Fills in the host's description of one unit from its index alone.
 */
#include "vst/plugin/Units.h"

#include "vst/abi/Utf16.h"

#include <string>

namespace VstPlugin_vst_kelta_keltb::Units {

void info(std::int32_t index, v3_unit_info& out)
{
    out = {};
    out.id = index + 1;
    out.parent_unit_id = kRoot;
    out.program_list_id = kNoProgramList;
    // Index 5 gives id 6 and "Part5", the unit partUnit(4) names, as parts count from 0 there.
    std::string const name = index == 0   ? std::string("Common")
                             : index == 1 ? "Part1 / Voice"
                                          : "Part" + std::to_string(index);
    VstAbi_vst_kelta_keltb::Utf16::fromUtf8(name, out.name);
}

} // namespace VstPlugin_vst_kelta_keltb::Units

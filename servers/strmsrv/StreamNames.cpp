/*
 * Turns numbers into names: those below the table's size read the table, others are written as
 * digits, so group 10 gives "Keyboard", group 40 gives "40" and stream type 5 gives
 * "Model_Stream5".
 */
#include "servers/strmsrv/StreamNames.h"

namespace StrmSrv_vst_kelta_keltb {

std::string streamTypeName(unsigned int streamType)
{
    return streamType < StreamTypeNameSum ? StreamTypeNameTable[streamType] : std::to_string(streamType);
}

std::string streamModelName(unsigned int streamType)
{
    return streamType < StreamModelNameSum ? StreamModelNameTable[streamType]
                                           : "Model_Stream" + std::to_string(streamType);
}

std::string groupName(unsigned short groupId)
{
    return groupId < GroupNameSum ? GroupNameTable[groupId] : std::to_string(groupId);
}

} // namespace StrmSrv_vst_kelta_keltb

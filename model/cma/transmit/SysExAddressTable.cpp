/*
 * Gathers the address tables of all parameter blocks into one named list and finds the parameter
 * behind an address within a single table. The list lets a caller walk every table without knowing
 * the blocks. The search works on whichever entries it is given and does not choose a table, so
 * the caller must first know which block and state an address belongs to. Nothing here changes
 * after start-up: both functions only read constant tables.
 */
#include "model/cma/transmit/SysExAddressTable.h"

#include "model/cma/transmit/AdditionalSysExTables.h"
#include "model/cma/transmit/ArpeggioSysExTables.h"
#include "model/cma/transmit/MasterSysExTables.h"
#include "model/cma/transmit/MultiSysExTables.h"
#include "model/cma/transmit/RemoteSysExTables.h"
#include "model/cma/transmit/SystemSysExTables.h"
#include "model/cma/transmit/VoiceSysExTables.h"

#include <array>

namespace CMA_vst_kelta_keltb {

namespace {

// The # operator turns the argument into text, so the name always equals the table's identifier
// and cannot drift from it when a table is renamed. The second member is a span over the table,
// not a copy, which also lets tables of different lengths share one element type.
#define KELTA_SYSEX_TABLE(table) NamedSysExTable{#table, table}

// The element count is deduced, so a new table needs just one more row here and the header that
// declares it. A table left out still works for sending, but code that walks allSysExTables() does
// not see it. The row order carries no meaning for findSysExParameter(), which never looks at this
// list.
const std::array allTables = {
    KELTA_SYSEX_TABLE(sysExSystemParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExSystemParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExSystemSeqSetupParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExSystemRemoteParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExSystemQuickSetupParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExQuickSetupNameAddrTable),
    KELTA_SYSEX_TABLE(sysExVoiceAudioPartParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExADInsAParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExADInsBParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExVoiceMasterEqParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExVoiceMasterEffectParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExVoiceMasterEffectParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExMasterNameAddrTable),
    KELTA_SYSEX_TABLE(sysExMasterCommonParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExMasterZoneParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExMultiNameAddrTable),
    KELTA_SYSEX_TABLE(sysExPerfNameAddrTable),
    KELTA_SYSEX_TABLE(sysExPerfCommonParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExMultiCommonParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExPerfPartVoiceAddrTable),
    KELTA_SYSEX_TABLE(sysExMultiPartVoiceAddrTable),
    KELTA_SYSEX_TABLE(sysExPerfPartParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExMultiPartParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExPerfPartEqParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExMultiPartEqParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoicePartEqParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoicePartEqParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExPerfAudioPartParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExMultiAudioPartParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExPerfReverbParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExMultiReverbParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoiceReverbParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoiceReverbParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExPerfReverbParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExMultiReverbParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoiceReverbParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoiceReverbParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExPerfChorusParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExMultiChorusParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoiceChorusParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoiceChorusParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExPerfChorusParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExMultiChorusParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoiceChorusParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoiceChorusParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExPerfInsAParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExPerfInsBParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExMultiInsAParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExMultiInsBParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExPerfMasterEqParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExMultiMasterEqParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExPerfMasterEffectParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExMultiMasterEffectParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExPerfMasterEffectParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExMultiMasterEffectParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoiceNameAddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoiceNameAddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoiceCommonParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoiceCommonParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoiceElementParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoiceElementParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoiceElementParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoiceElementParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoiceAuditionParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoiceAuditionParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoiceAuditionParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoiceAuditionParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExPerfArpCommonParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExMultiArpCommonParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoiceArpCommonParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoiceArpCommonParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExPerfArpCommonParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExMultiArpCommonParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoiceArpCommonParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoiceArpCommonParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExPerfArpPartParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExMultiArpPartParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoiceArpPartParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoiceArpPartParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExPerfArpPartParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExMultiArpPartParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoiceArpPartParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoiceArpPartParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExAddCommonParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExAddPartParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExAddVoiceParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExAddMultiParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExAddBypassParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExAddTempoParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExAddRemoteParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoiceInsParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoiceInsParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoiceInsLParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoiceInsLParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoiceInsAParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoiceInsAParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExNormalVoiceInsBParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExDrumVoiceInsBParam16AddrTable),
    KELTA_SYSEX_TABLE(sysExRemoteTemplateNameAddrTable),
    KELTA_SYSEX_TABLE(sysExRemoteVstiNameAddrTable),
    KELTA_SYSEX_TABLE(sysExRemoteCommonParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExControllerParamNameAddrTable),
    KELTA_SYSEX_TABLE(sysExControllerParamIdAddrTable),
    KELTA_SYSEX_TABLE(sysExRemoteControllerParam8AddrTable),
};

#undef KELTA_SYSEX_TABLE

} // namespace

// The span refers to an array with static storage, so callers may keep it. The array is filled
// during static initialisation; code that runs in another source file's static initialiser should
// not count on its contents.
std::span<const NamedSysExTable> allSysExTables()
{
    return allTables;
}

// The result is the position in the table, which is also the parameter index because a table has
// one entry per index. In sysExRemoteVstiNameAddrTable, 01 00 0F is the third character and gives
// 2. The mid byte must match the table's own: for a numbered block, such as a controller at mid 12
// whose table says 10, the caller has to take the number off before asking.
int findSysExParameter(std::span<const SysExAddress> entries, uint8_t high, uint8_t mid, uint8_t low)
{
    // Only the three address bytes are filled in; the remaining members keep their defaults, which
    // sameAddress() does not compare.
    const SysExAddress wanted{high, mid, low};
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const SysExAddress& entry = entries[index];
        // An entry without a row keeps the address 00 00 00, so without the sent test a lookup of
        // that address could answer a parameter that has none. Skipping packed entries makes a
        // shared byte answer the group's first member wherever it stands in the table. The data
        // size is not considered: in the controller number table 01 10 00 matches, but 01 10 03,
        // inside its nine bytes, does not.
        if (entry.sent && !entry.packed && entry.sameAddress(wanted))
            return static_cast<int>(index);
    }
    // Zero is a valid parameter index, so a miss needs a negative value; callers must test for it
    // before using the result as an index. An empty table ends here too.
    return -1;
}

} // namespace CMA_vst_kelta_keltb

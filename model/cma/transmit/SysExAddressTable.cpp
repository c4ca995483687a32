#include "model/cma/transmit/SysExAddressTable.h"

#include "model/cma/transmit/MasterSysExTables.h"
#include "model/cma/transmit/RemoteSysExTables.h"
#include "model/cma/transmit/SystemSysExTables.h"

#include <array>

namespace CMA_vst_kelta_keltb {

namespace {

#define KELTA_SYSEX_TABLE(table) NamedSysExTable{#table, table}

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
    KELTA_SYSEX_TABLE(sysExRemoteTemplateNameAddrTable),
    KELTA_SYSEX_TABLE(sysExRemoteVstiNameAddrTable),
    KELTA_SYSEX_TABLE(sysExRemoteCommonParam8AddrTable),
    KELTA_SYSEX_TABLE(sysExControllerParamNameAddrTable),
    KELTA_SYSEX_TABLE(sysExControllerParamIdAddrTable),
    KELTA_SYSEX_TABLE(sysExRemoteControllerParam8AddrTable),
};

#undef KELTA_SYSEX_TABLE

} // namespace

std::span<const NamedSysExTable> allSysExTables()
{
    return allTables;
}

int findSysExParameter(std::span<const SysExAddress> entries, uint8_t high, uint8_t mid, uint8_t low)
{
    const SysExAddress wanted{high, mid, low};
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const SysExAddress& entry = entries[index];
        if (entry.sent && !entry.packed && entry.sameAddress(wanted))
            return static_cast<int>(index);
    }
    return -1;
}

} // namespace CMA_vst_kelta_keltb

#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/AudioInputPartParam8.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/transmit/SysExAddressTable.h"
#include "model/cma/transmit/TgiTable.h"

namespace CMA_vst_kelta_keltb {

// The system area (high byte 00): settings (mid 00), A/D-input insertion A
// and B (03, 04), sequencer (05), remote settings (06), master EQ (20) and
// master effect (21) as the voice state uses them, audio-input part p
// (40 + p) and quick setup q (50 + q).
ORV_CMA_EXPORT extern const SysExAddressTable<SystemParam8::Sum> sysExSystemParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<SystemParam16::Sum> sysExSystemParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<SystemSeqParam8::Sum> sysExSystemSeqSetupParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<SystemRemoteParam8::Sum> sysExSystemRemoteParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<SystemQuickSetupParam8::Sum> sysExSystemQuickSetupParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<8> sysExQuickSetupNameAddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<AudioInputPartParam8::Sum> sysExVoiceAudioPartParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExADInsAParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExADInsBParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<18> sysExVoiceMasterEqParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<1> sysExVoiceMasterEffectParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExVoiceMasterEffectParam16AddrTable;

ORV_CMA_EXPORT extern const TgiTable<SystemParam8::Sum> tgiSystemParam8Table;
ORV_CMA_EXPORT extern const TgiTable<SystemParam16::Sum> tgiSystemParam16Table;
ORV_CMA_EXPORT extern const TgiTable<SystemSeqParam8::Sum> tgiSystemSequencerParam8Table;

} // namespace CMA_vst_kelta_keltb

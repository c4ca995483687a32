#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/transmit/SysExAddressTable.h"
#include "model/cma/transmit/TgiTable.h"

namespace CMA_vst_kelta_keltb {

// A part voice: normal voice common (40 00, further common 40 06, audition
// 40 07), element e (41 e, from Filter Type on 42 e); drum voice common
// (46 00, 46 08, 46 07) and key k (47 k). Element tables hold mid 00; the
// element's number replaces it.
ORV_CMA_EXPORT extern const SysExAddressTable<20> sysExNormalVoiceNameAddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<20> sysExDrumVoiceNameAddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<VoiceCommonParam8::Sum> sysExNormalVoiceCommonParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<VoiceCommonParam8::Sum> sysExDrumVoiceCommonParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<VoiceElementParam8::Sum> sysExNormalVoiceElementParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<VoiceElementParam8::Sum> sysExDrumVoiceElementParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<VoiceElementParam16::Sum> sysExNormalVoiceElementParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<VoiceElementParam16::Sum> sysExDrumVoiceElementParam16AddrTable;
// The insertion connection type and the long (L), A and B insertion effects
// (mid 05, 03, 04).
inline constexpr uint16_t longInsertionParameterSum = 37;
ORV_CMA_EXPORT extern const SysExAddressTable<VoiceEffectInsertionParam8::Sum> sysExNormalVoiceInsParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<VoiceEffectInsertionParam8::Sum> sysExDrumVoiceInsParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<longInsertionParameterSum> sysExNormalVoiceInsLParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<longInsertionParameterSum> sysExDrumVoiceInsLParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExNormalVoiceInsAParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExDrumVoiceInsAParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExNormalVoiceInsBParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<21> sysExDrumVoiceInsBParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<VoiceAuditionParam8::Sum> sysExNormalVoiceAuditionParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<VoiceAuditionParam8::Sum> sysExDrumVoiceAuditionParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<VoiceAuditionParam16::Sum> sysExNormalVoiceAuditionParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<VoiceAuditionParam16::Sum> sysExDrumVoiceAuditionParam16AddrTable;

// The tone-generator tables of a voice's common and element parameters
// (command word F0000700): every parameter has a code.
ORV_CMA_EXPORT extern const TgiTable<VoiceCommonParam8::Sum> tgiVoiceCommonParam8Table;
ORV_CMA_EXPORT extern const TgiTable<VoiceElementParam8::Sum> tgiVoiceElementParam8Table;
ORV_CMA_EXPORT extern const TgiTable<VoiceElementParam16::Sum> tgiVoiceElementParam16Table;

} // namespace CMA_vst_kelta_keltb

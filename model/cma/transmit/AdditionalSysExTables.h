#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/transmit/SysExAddressTable.h"

namespace CMA_vst_kelta_keltb {

// The editor-side addresses of the additional model (high bytes 64, 65, 70
// and the remote's 01 20, 01 21). Nothing of it is sent in the performance
// state's table.
ORV_CMA_EXPORT extern const SysExAddressTable<ADD::CommonParam8::Sum> sysExAddCommonParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ADD::PartParam8::Sum> sysExAddPartParam8AddrTable;
// Element mute switches are never sent.
ORV_CMA_EXPORT extern const SysExAddressTable<ADD::ElementParam8::Sum> sysExAddElementParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ADD::VoiceParam8::Sum> sysExAddVoiceParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ADD::VoiceParam8::Sum> sysExAddPrfrmVoiceParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ADD::MultiParam8::Sum> sysExAddPrfrmParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ADD::MultiParam8::Sum> sysExAddMultiParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ADD::BypassParam8::Sum> sysExAddBypassParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ADD::TempoParam8::Sum> sysExAddTempoParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ADD::RemoteParam8::Sum> sysExAddRemoteParam8AddrTable;

} // namespace CMA_vst_kelta_keltb

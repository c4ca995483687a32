#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/RemoteSpecTables.h"
#include "model/cma/transmit/SysExAddressTable.h"

namespace CMA_vst_kelta_keltb {

// The remote-control area (high byte 01): template and VSTi names and the
// common settings (mid 00); controller c at mid 10 + c, the table's mid
// being 10.
ORV_CMA_EXPORT extern const SysExAddressTable<13> sysExRemoteTemplateNameAddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<12> sysExRemoteVstiNameAddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<RemoteCommonParam8::Sum> sysExRemoteCommonParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<15> sysExControllerParamNameAddrTable;
// The controller's nine-character number string, all in one message.
ORV_CMA_EXPORT extern const SysExAddressTable<1> sysExControllerParamIdAddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<RemoteControllerParam8::Sum> sysExRemoteControllerParam8AddrTable;

} // namespace CMA_vst_kelta_keltb

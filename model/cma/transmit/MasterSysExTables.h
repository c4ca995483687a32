#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/MasterSpecTables.h"
#include "model/cma/transmit/SysExAddressTable.h"

namespace CMA_vst_kelta_keltb {

// The master: its name and common settings (33 00), and its zones (32 z,
// z the zone's number). Packed rows share one byte with the row above them.
ORV_CMA_EXPORT extern const SysExAddressTable<20> sysExMasterNameAddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<MasterCommonParam8::Sum> sysExMasterCommonParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<MasterZoneParam8::Sum> sysExMasterZoneParam8AddrTable;

} // namespace CMA_vst_kelta_keltb

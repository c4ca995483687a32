/*
 * Declares the arpeggio's address tables, which the arpeggio updater's specs take by reference as
 * template arguments. There are four groups, common and part settings in 8-bit and 16-bit values,
 * and each group has one table for each state. Being extern, each table exists once and is shared
 * by all files that include this header.
 */
#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/transmit/SysExAddressTable.h"

namespace CMA_vst_kelta_keltb {

// The arpeggio: common at 30 30 (performance), 36 30 (multi; its tempo at
// 70 00 0B), 40 30 and 46 30 (normal and drum voice); part p at 34 p and
// 38 p (the tables hold mid 00), the voice's one arpeggio at 40 30 / 46 30.
ORV_CMA_EXPORT extern const SysExAddressTable<ArpeggioCommonParam8::Sum> sysExPerfArpCommonParam8AddrTable;
// The four tables of a group have the same type, so the compiler accepts them in any order as
// template arguments. A swap would send one state's changes to another state's addresses.
ORV_CMA_EXPORT extern const SysExAddressTable<ArpeggioCommonParam8::Sum> sysExMultiArpCommonParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ArpeggioCommonParam8::Sum> sysExNormalVoiceArpCommonParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ArpeggioCommonParam8::Sum> sysExDrumVoiceArpCommonParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ArpeggioCommonParam16::Sum> sysExPerfArpCommonParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ArpeggioCommonParam16::Sum> sysExMultiArpCommonParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ArpeggioCommonParam16::Sum> sysExNormalVoiceArpCommonParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ArpeggioCommonParam16::Sum> sysExDrumVoiceArpCommonParam16AddrTable;
// The number in a name is the width of the model's value, not the message length: some 8-bit
// parameters are sent as two bytes.
ORV_CMA_EXPORT extern const SysExAddressTable<ArpeggioPartParam8::Sum> sysExPerfArpPartParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ArpeggioPartParam8::Sum> sysExMultiArpPartParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ArpeggioPartParam8::Sum> sysExNormalVoiceArpPartParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ArpeggioPartParam8::Sum> sysExDrumVoiceArpPartParam8AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ArpeggioPartParam16::Sum> sysExPerfArpPartParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ArpeggioPartParam16::Sum> sysExMultiArpPartParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ArpeggioPartParam16::Sum> sysExNormalVoiceArpPartParam16AddrTable;
ORV_CMA_EXPORT extern const SysExAddressTable<ArpeggioPartParam16::Sum> sysExDrumVoiceArpPartParam16AddrTable;

} // namespace CMA_vst_kelta_keltb

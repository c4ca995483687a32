#pragma once

#include "orv_cma_export.h"

#include "model/cma/transmit/BlockUpdaters.h"
#include "model/cma/transmit/MasterSysExTables.h"
#include "model/cma/transmit/NumberedSpecInterfaces.h"
#include "model/cma/transmit/TransmitUpdaters.h"

namespace CMA_vst_kelta_keltb {

class AdditionalParameterModel;
class MasterParameterModel;

// The two knob functions share one byte: select 2 in the high nibble.
class ORV_CMA_EXPORT MasterCommonParam8SysExSpecInterfaceTable
    : public MIDIMeassageSpecInterface<unsigned char, MasterCommonParam8::Sum, sysExMasterCommonParam8AddrTable> {
public:
    uint32_t convertValue(ModelPart* part, uint32_t state, uint16_t index, unsigned char value) override;
};

// A zone's switches go out packed, one byte per group, at the zone's mid byte.
class ORV_CMA_EXPORT MasterZoneParam8SysExSpecInterfaceTable
    : public NodeNumberedMid<
          MIDIMeassageSpecInterface<unsigned char, MasterZoneParam8::Sum, sysExMasterZoneParam8AddrTable>> {
public:
    uint32_t convertValue(ModelPart* part, uint32_t state, uint16_t index, unsigned char value) override;
};

// Sends every change of the master model in every general state; every
// change raises the additional master block's edit flag.
class ORV_CMA_EXPORT MasterParameterUpdater {
public:
    MasterParameterUpdater(TransmitHub& hub, SysExMessageBuffer& message, MasterParameterModel& master,
                           AdditionalParameterModel& additional);

private:
    MIDIMeassageSpecInterface<unsigned char, 20, sysExMasterNameAddrTable> m_nameSpec;
    MasterCommonParam8SysExSpecInterfaceTable m_commonSpec;
    MasterZoneParam8SysExSpecInterfaceTable m_zoneSpec;
    BlockUpdaters m_updaters;
};

} // namespace CMA_vst_kelta_keltb

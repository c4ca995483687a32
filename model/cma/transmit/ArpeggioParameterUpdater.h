#pragma once

#include "orv_cma_export.h"

#include "model/cma/transmit/ArpeggioSysExTables.h"
#include "model/cma/transmit/BlockUpdaters.h"
#include "model/cma/transmit/ModeSpecInterfaces.h"
#include "model/cma/transmit/TransmitUpdaters.h"

namespace CMA_vst_kelta_keltb {

class AdditionalParameterModel;
class ArpeggioParameterModel;

// Sends the arpeggio model's changes: in the performance and multi states
// at the part's own address, in the voice state to the one arpeggio of the
// voice (by the type of the first part's voice). The edit flag is the
// additional common block's, in the voice state the first part's.
class ORV_CMA_EXPORT ArpeggioParameterUpdater {
public:
    ArpeggioParameterUpdater(TransmitHub& hub, SysExMessageBuffer& message, ArpeggioParameterModel& arpeggio,
                             VoiceParameterModel* firstPartVoice, AdditionalParameterModel& additional);

private:
    template <typename T, uint16_t N, const SysExAddressTable<N>& Perf, const SysExAddressTable<N>& Multi,
              const SysExAddressTable<N>& Normal, const SysExAddressTable<N>& Drum>
    using AllMode = CommonParamsSysExSpecIFaceTableForAllMode<T, N, Perf, Multi, Normal, Drum>;

    AllMode<unsigned char, ArpeggioCommonParam8::Sum, sysExPerfArpCommonParam8AddrTable,
            sysExMultiArpCommonParam8AddrTable, sysExNormalVoiceArpCommonParam8AddrTable,
            sysExDrumVoiceArpCommonParam8AddrTable>
        m_common8Spec;
    AllMode<unsigned short, ArpeggioCommonParam16::Sum, sysExPerfArpCommonParam16AddrTable,
            sysExMultiArpCommonParam16AddrTable, sysExNormalVoiceArpCommonParam16AddrTable,
            sysExDrumVoiceArpCommonParam16AddrTable>
        m_common16Spec;
    PartNumberedMid<AllMode<unsigned char, ArpeggioPartParam8::Sum, sysExPerfArpPartParam8AddrTable,
                            sysExMultiArpPartParam8AddrTable, sysExNormalVoiceArpPartParam8AddrTable,
                            sysExDrumVoiceArpPartParam8AddrTable>>
        m_part8Spec;
    PartNumberedMid<AllMode<unsigned short, ArpeggioPartParam16::Sum, sysExPerfArpPartParam16AddrTable,
                            sysExMultiArpPartParam16AddrTable, sysExNormalVoiceArpPartParam16AddrTable,
                            sysExDrumVoiceArpPartParam16AddrTable>>
        m_part16Spec;
    BlockUpdaters m_updaters;
};

} // namespace CMA_vst_kelta_keltb

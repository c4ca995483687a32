#pragma once

#include "orv_cma_export.h"

#include "model/cma/transmit/BlockUpdaters.h"
#include "model/cma/transmit/NumberedSpecInterfaces.h"
#include "model/cma/transmit/RemoteSysExTables.h"
#include "model/cma/transmit/TransmitUpdaters.h"

namespace CMA_vst_kelta_keltb {

class AdditionalParameterModel;
class RemoteParameterModel;

// Sends every change of the remote model to the remote-control area, in
// every general state, to destination 1; every change raises the additional
// remote block's edit flag.
class ORV_CMA_EXPORT RemoteParameterUpdater {
public:
    static constexpr uint16_t Destination = 1;

    RemoteParameterUpdater(TransmitHub& hub, SysExMessageBuffer& message, RemoteParameterModel& remote,
                           AdditionalParameterModel& additional);

private:
    template <uint16_t N, const SysExAddressTable<N>& Table>
    using Single = MIDIMeassageSpecInterface<unsigned char, N, Table>;

    Single<13, sysExRemoteTemplateNameAddrTable> m_templateNameSpec;
    Single<12, sysExRemoteVstiNameAddrTable> m_vstiNameSpec;
    NodeNumberedMid<Single<15, sysExControllerParamNameAddrTable>> m_controllerNameSpec;
    NodeNumberedMid<Single<1, sysExControllerParamIdAddrTable>> m_controllerIdSpec;
    Single<RemoteCommonParam8::Sum, sysExRemoteCommonParam8AddrTable> m_commonSpec;
    NodeNumberedMid<Single<RemoteControllerParam8::Sum, sysExRemoteControllerParam8AddrTable>> m_controllerSpec;
    BlockUpdaters m_updaters;
};

} // namespace CMA_vst_kelta_keltb

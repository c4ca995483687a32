#pragma once

namespace EvtSrv_vst_kelta_keltb {

// The transport a carrier or carrier manager belongs to.
enum _CarrierKind : unsigned int {
    CarrierKind_None = 0,
    CarrierKind_Direct = 1,
    CarrierKind_Thread = 2,
    CarrierKind_Fifo = 3,
    CarrierKind_Socket = 4,
    CarrierKind_Cgcp = 5,
};

} // namespace EvtSrv_vst_kelta_keltb

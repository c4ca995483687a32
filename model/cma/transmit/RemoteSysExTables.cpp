/*
 * Defines where each remote-control parameter sits in the address map, as tables built at compile
 * time.
 */
#include "model/cma/transmit/RemoteSysExTables.h"

namespace CMA_vst_kelta_keltb {

// Thirteen characters fill low 00 to 0C, so the next name starts at 0D and ends at 18, just before
// the common settings at 19.
const SysExAddressTable<13> sysExRemoteTemplateNameAddrTable = sysExNameTable<13>(0x01, 0x00, 0x00);
const SysExAddressTable<12> sysExRemoteVstiNameAddrTable = sysExNameTable<12>(0x01, 0x00, 0x0D);

const SysExAddressTable<RemoteCommonParam8::Sum> sysExRemoteCommonParam8AddrTable =
    sysExTable<RemoteCommonParam8::Sum>({
        {RemoteCommonParam8::KnobSliderOutSelect, 0x01, 0x00, 0x19},
        {RemoteCommonParam8::SliderRemotePolarity, 0x01, 0x00, 0x1A},
    });

const SysExAddressTable<15> sysExControllerParamNameAddrTable = sysExNameTable<15>(0x01, 0x10, 0x09);

// Its nine data bytes cover low 00 to 08; the parameter name follows from 09.
const SysExAddressTable<1> sysExControllerParamIdAddrTable = sysExTable<1>({{0, 0x01, 0x10, 0x00, 9}});

const SysExAddressTable<RemoteControllerParam8::Sum> sysExRemoteControllerParam8AddrTable =
    sysExTable<RemoteControllerParam8::Sum>({
        {RemoteControllerParam8::ControlChangeNumber, 0x01, 0x10, 0x18},
        {RemoteControllerParam8::ParameterDisplayType, 0x01, 0x10, 0x19},
    });

} // namespace CMA_vst_kelta_keltb

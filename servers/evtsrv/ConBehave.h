#pragma once

namespace EvtSrv_vst_kelta_keltb {

// Connection-behaviour flags of a port manager; a set bit switches a transport
// (or part of one) off.
inline constexpr unsigned int ConBehave_Void = 0;
inline constexpr unsigned int ConBehave_DisableSameAddressArea = 0x1;
inline constexpr unsigned int ConBehave_DisableOtherThread = 0x2;
inline constexpr unsigned int ConBehave_DisableOtherProcess = 0x4;
inline constexpr unsigned int ConBehave_DisableOverNetwork = 0x8;
inline constexpr unsigned int ConBehave_DisableCgcp = 0x10;
inline constexpr unsigned int ConBehave_DisableTcp = 0x100;
inline constexpr unsigned int ConBehave_DisableUdp = 0x200;
inline constexpr unsigned int ConBehave_DisableIPv6 = 0x400;
inline constexpr unsigned int ConBehave_DisableIPv4 = 0x800;
inline constexpr unsigned int ConBehave_UseCgcp = 0xF;
inline constexpr unsigned int ConBehave_UseOverNetwork = 0x17;
inline constexpr unsigned int ConBehave_UseNothing = 0x1F;
inline constexpr unsigned int ConBehave_Default = 0x610;
// Only the direct carrier, within this process's address area: how the editor
// runs its own trees.
inline constexpr unsigned int ConBehave_UseDirectOnly = ConBehave_DisableOtherThread |
                                                        ConBehave_DisableOtherProcess |
                                                        ConBehave_DisableOverNetwork | ConBehave_DisableCgcp;

} // namespace EvtSrv_vst_kelta_keltb

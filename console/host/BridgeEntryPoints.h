#pragma once

#include "console/host/VstIEditorConnect.h"
#include "console/host/VstIObserver.h"

// The functions the bridge library exports under these plain names; the
// plug-in looks them up after loading the library.
namespace BridgeEntryPoints_vst_kelta_keltb {

// Why the library cannot make bridges in this process, a line for the
// host's log; null when it can. Optional: a library without it always can.
using GetRefusal = const char* (*)();
inline constexpr const char* kGetRefusal = "getVSTEditorRefusal";

// Makes a new bridge object in *out.
using GetEditorConnectObject = void (*)(VstIEditorConnect_vst_kelta_keltb** out);
inline constexpr const char* kGetEditorConnectObject = "getVSTEditorConnectObject";

// The controller's callbacks, called with the userData it gave.
using ValueChanged = void (*)(void* userData, unsigned int paramId, int value);
using EditBoundary = void (*)(void* userData, unsigned int paramId);

// Makes an observer of one host parameter (memory-API address element,
// index, channel) in *out.
using GetObserverObject = void (*)(VstIObserver_vst_kelta_keltb** out, void* userData, unsigned int paramId,
                                   int element, int index, int channel, ValueChanged valueChanged,
                                   VstIObserver_vst_kelta_keltb::ParamModeType mode, EditBoundary beginEdit,
                                   EditBoundary endEdit);
inline constexpr const char* kGetObserverObject = "getVSTObserverObject";

} // namespace BridgeEntryPoints_vst_kelta_keltb

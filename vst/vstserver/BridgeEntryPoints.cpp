// The bridge library's entry points, found by their plain names.
#include "console/host/BridgeEntryPoints.h"

#include "vst/vstserver/CVSTEditorConnect.h"
#include "vst/vstserver/CVSTObserver.h"
#include "vst/vstserver/ProcessGuiThread.h"

#include "genericeditor/factory/ShellFactory.h"

#include "vstserver_export.h"

using namespace VstServer_vst_kelta_keltb;

extern "C" {

// Why no bridge can be made in this process; null when one can.
VSTSERVER_EXPORT const char* getVSTEditorRefusal()
{
    return guiThreadRefusal();
}

// A new bridge in *out; null when the process has no GUI thread to run it on.
VSTSERVER_EXPORT void getVSTEditorConnectObject(VstIEditorConnect_vst_kelta_keltb** out)
{
    if (out != nullptr)
        *out = CVSTEditorConnect::create(GenericEditor_vst_kelta_keltb::productDocumentParts());
}

// A new observer of one host parameter in *out.
VSTSERVER_EXPORT void getVSTObserverObject(VstIObserver_vst_kelta_keltb** out, void* userData, unsigned int paramId,
                                           int element, int index, int channel,
                                           BridgeEntryPoints_vst_kelta_keltb::ValueChanged valueChanged,
                                           VstIObserver_vst_kelta_keltb::ParamModeType mode,
                                           BridgeEntryPoints_vst_kelta_keltb::EditBoundary beginEdit,
                                           BridgeEntryPoints_vst_kelta_keltb::EditBoundary endEdit)
{
    if (out != nullptr)
        *out = new CVSTObserver(userData, paramId, element, index, channel, valueChanged, mode, beginEdit, endEdit);
}

} // extern "C"

// The entry points keep the types the plug-in looks them up with.
static_assert(std::is_same_v<decltype(&getVSTEditorConnectObject),
                             BridgeEntryPoints_vst_kelta_keltb::GetEditorConnectObject>);
static_assert(
    std::is_same_v<decltype(&getVSTObserverObject), BridgeEntryPoints_vst_kelta_keltb::GetObserverObject>);
static_assert(std::is_same_v<decltype(&getVSTEditorRefusal), BridgeEntryPoints_vst_kelta_keltb::GetRefusal>);

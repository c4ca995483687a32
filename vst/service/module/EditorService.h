#pragma once

#include "vst/abi/Object.h"
#include "vst/abi/Ref.h"
#include "vst/service/SharedBridge.h"
#include "vst/abi/ServiceInterfaces.h"

namespace VstService_vst_kelta_keltb {

using VstAbi_vst_kelta_keltb::Face;
using VstAbi_vst_kelta_keltb::Object;
using VstAbi_vst_kelta_keltb::Ref;
// The service's interfaces, shared with the plug-in's controller.
using VstAbi_vst_kelta_keltb::ExtensionServiceTable;
using VstAbi_vst_kelta_keltb::ExternalPluginTable;
using VstAbi_vst_kelta_keltb::kExternalPluginIid;
using VstAbi_vst_kelta_keltb::kHostClassesIid;
using VstAbi_vst_kelta_keltb::kPlatform2Iid;
using VstAbi_vst_kelta_keltb::kServiceClassId;
using VstAbi_vst_kelta_keltb::kServiceGetterClassId;
using VstAbi_vst_kelta_keltb::kServiceGetterIid;
using VstAbi_vst_kelta_keltb::kServiceIid;
using VstAbi_vst_kelta_keltb::Platform2Table;
using VstAbi_vst_kelta_keltb::PluginBaseTable;
using VstAbi_vst_kelta_keltb::ServiceGetterTable;
using VstAbi_vst_kelta_keltb::Tuid;

// The host-integration service (class "Orvane KELTA/KELTB Editor VST
// Assistant"): keeps the bridge for the plug-in instances of the host's
// session. Answers only FUnknown and IPluginBase; its service interface is
// reached through the getter. The one live service of the module is found
// with current().
class EditorService final : public Object {
public:
    static EditorService* create(BridgeLoader load) { return new EditorService(std::move(load)); }
    // The live service, or null; no reference added. Guarded: any thread.
    static EditorService* current();

    ExtensionServiceTable** service() { return pointer<ExtensionServiceTable>(m_service); }

    v3_result initialize(v3_funknown** context);
    v3_result terminate();
    std::int32_t registerPlugin(void* plugin);
    std::int32_t unregisterPlugin(void* plugin);
    bool isUsingInstance() const;

private:
    explicit EditorService(BridgeLoader load);
    ~EditorService() override;
    Face* faceFor(const v3_tuid iid) override;
    // Whether the host's platform, when it has one, lets the bridge go.
    bool hostLetsBridgeGo() const;

    SharedBridge m_bridge;
    Ref<v3_funknown> m_hostClasses;
    Face m_base;
    Face m_service;
};

// The service getter (class "Orvane Patch Harbor"): a short-lived object
// that leads the plug-in to the live service.
class ServiceGetter final : public Object {
public:
    static ServiceGetter* create() { return new ServiceGetter; }

private:
    ServiceGetter();
    Face* faceFor(const v3_tuid iid) override;

    Face m_base;
    Face m_getter;
};

} // namespace VstService_vst_kelta_keltb

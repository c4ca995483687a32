/*
 * Plays a host that offers its integration service, so that a plug-in's registration can be tested
 * within one process. The way leads from the class registry to the component factory, from there
 * to the getter and on to the service, whose registerPlugin calls back into the plug-in with a
 * bridge and a library handle. One object carries the faces, so they share the taken flag, the
 * bridge and the list of calls.
 */
#pragma once

#include "vst/abi/Object.h"
#include "vst/abi/Results.h"
#include "vst/abi/ServiceInterfaces.h"
#include "vst/plugin/tests/fakebridge/FakeBridge.h"

#include <dlfcn.h>

#include <string>
#include <vector>

// A host of the integration family as far as the host-integration service
// goes, in one object: its class registry with the component factory, the
// service getter that factory makes, and the live service, which lends a
// fake bridge of its own and the process's symbols as the library. It
// records what it is asked, in order.
namespace ServiceFakes {

using VstAbi_vst_kelta_keltb::Face;
using VstAbi_vst_kelta_keltb::Object;
namespace Abi = VstAbi_vst_kelta_keltb;

class ServiceHost final : public Object {
public:
    static ServiceHost* create() { return new ServiceHost; }
    v3_funknown** unknown() { return pointer<v3_funknown>(m_classes); }

    // A service that takes no plug-in (one is registered already).
    bool taken = false;
    std::vector<std::string> calls;
    // Null until a registration has been accepted, and still null after it if
    // getVSTEditorConnectObject made no bridge. The ServiceHost keeps ownership.
    FakeBridge* bridge() const { return m_bridge; }

private:
    ServiceHost()
        : m_classes(makeFace(&kClassesTable)), m_factory(makeFace(&kFactoryTable)), m_base(makeFace(&kBaseTable)),
          m_getter(makeFace(&kGetterTable)), m_service(makeFace(&kServiceTable))
    {
    }
    ~ServiceHost() override
    {
        // The bridge outlives unregisterPlugin and goes with this object, so a plug-in must have
        // let go of it by then.
        if (m_bridge != nullptr)
            m_bridge->release();
    }
    Face* faceFor(const v3_tuid iid) override
    {
        return find({{Abi::kHostClassesIid.bytes(), &m_classes},
                     {Abi::kComponentFactoryIid.bytes(), &m_factory},
                     {v3_plugin_base_iid, &m_base},
                     {Abi::kServiceGetterIid.bytes(), &m_getter},
                     {Abi::kServiceIid.bytes(), &m_service}},
                    iid);
    }
    static ServiceHost& self(void* s) { return Object::of<ServiceHost>(s); }

    // Notes the call even when it is refused with 1. The first success makes the bridge; a
    // registration after unregisterPlugin is handed the same one again.
    std::int32_t registerPlugin(void* plugin)
    {
        calls.push_back("registerPlugin");
        if (taken)
            return 1;
        if (m_bridge == nullptr) {
            VstIEditorConnect_vst_kelta_keltb* made = nullptr;
            getVSTEditorConnectObject(&made);
            m_bridge = static_cast<FakeBridge*>(made);
        }
        // Set before the plug-in is called, so a second registration from within setPluginInfo is
        // refused. dlopen with a null path opens the running program itself.
        taken = true;
        auto** const external = static_cast<Abi::ExternalPluginTable**>(plugin);
        (*external)->setPluginInfo(external, m_bridge, dlopen(nullptr, RTLD_NOW));
        return 0;
    }

    FakeBridge* m_bridge = nullptr;
    Face m_classes;
    Face m_factory;
    Face m_base;
    Face m_getter;
    Face m_service;

    static inline const v3_funknown kClassesTable = Object::kUnknown;
    // Defined below the class, where it is complete and their lambdas can use its members.
    static const Abi::ComponentFactoryTable kFactoryTable;
    static const Abi::PluginBaseTable kBaseTable;
    static const Abi::ServiceGetterTable kGetterTable;
    static const Abi::ExtensionServiceTable kServiceTable;

};

// The last entry answers 1 while a plug-in can still be registered and 0 once one is.
inline const Abi::ExtensionServiceTable ServiceHost::kServiceTable{
    Object::kUnknown,
    [](void* s, void* plugin) { return self(s).registerPlugin(plugin); },
    [](void* s, void*) {
        // Accepts whichever plug-in is passed and leaves the bridge in place.
        self(s).calls.push_back("unregisterPlugin");
        self(s).taken = false;
        return std::int32_t(0);
    },
    [](void* s) -> v3_bool { return self(s).taken ? 0 : 1; },
};

inline const Abi::ServiceGetterTable ServiceHost::kGetterTable{
    Object::kUnknown,
    [](void* s) -> void* { return self(s).pointer<Abi::ExtensionServiceTable>(self(s).m_service); },
};

inline const Abi::PluginBaseTable ServiceHost::kBaseTable{
    Object::kUnknown,
    {[](void* s, v3_funknown**) {
         self(s).calls.push_back("getter initialize");
         return Abi::Result::kOk;
     },
     [](void* s) {
         self(s).calls.push_back("getter terminate");
         return Abi::Result::kOk;
     }},
};

inline const Abi::ComponentFactoryTable ServiceHost::kFactoryTable{
    Object::kUnknown,
    [](void* s, const char* kind, const char* id) -> v3_funknown** {
        self(s).calls.push_back(std::string("createComponent ") + kind + " " + id);
        // The getter is handed out by its plugin base face, so a caller can initialize it before
        // asking for the getter's interface. Another id gets null, yet is noted in calls as well.
        return id == Abi::kServiceGetterClassId.text() ? self(s).pointer<v3_funknown>(self(s).m_base) : nullptr;
    },
    [](void* s, v3_funknown**) { self(s).calls.push_back("releaseComponent"); },
};

} // namespace ServiceFakes

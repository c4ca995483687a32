#pragma once

#include "vst/abi/CApi.h"
#include "vst/abi/Tuid.h"

#include <cstdint>

class VstIEditorConnect_vst_kelta_keltb;

// The host-integration service's classes and interfaces, as the service
// bundle offers them and the plug-in's controller uses them, and the host's
// class registry that leads to them. Every table starts with the three
// query and count entries.
namespace VstAbi_vst_kelta_keltb {

inline constexpr Tuid kServiceClassId = Tuid::fromWords(0xADB07196, 0xF0D64DAA, 0xA11DE277, 0x1F15FC74);
inline constexpr Tuid kServiceGetterClassId = Tuid::fromWords(0x40EC5B27, 0x5A344EE8, 0x9CF6DA97, 0x232D3A8C);

inline constexpr Tuid kServiceGetterIid = Tuid::fromWords(0x2758ADE5, 0x29814F68, 0xB7CC7A65, 0xD8DAC9DF);
inline constexpr Tuid kServiceIid = Tuid::fromWords(0x1EDCD042, 0xBBFB433C, 0xA7AE5FA2, 0x43E51AF3);
inline constexpr Tuid kExternalPluginIid = Tuid::fromWords(0x6F2BFACA, 0xD6FA42DE, 0xACA3F73F, 0x6B317EB2);
// The host's class registry, asked of the host context, and what is asked
// of the registry: its platform interface and its component factory.
inline constexpr Tuid kHostClassesIid = Tuid::fromWords(0xEEC89683, 0x80DB4336, 0x9177273E, 0x138A763B);
inline constexpr Tuid kPlatform2Iid = Tuid::fromWords(0x1BC82887, 0x0EE84A33, 0x8981D81E, 0x7B58EC93);
inline constexpr Tuid kComponentFactoryIid = Tuid::fromWords(0x5D3C1A0E, 0x7B2F4C61, 0x9E84D0A3, 0x46C1F27B);

struct PluginBaseTable : v3_funknown {
    v3_plugin_base base;
};

// IExternalPlugin, implemented by the plug-in's controller: the service hands
// it the bridge and the bridge library's handle, both the service's.
struct ExternalPluginTable : v3_funknown {
    std::int32_t(V3_API* setPluginInfo)(void* self, VstIEditorConnect_vst_kelta_keltb* bridge,
                                        void* libraryHandle);
};

// IExtensionVSTService; plug-ins are ExternalPluginTable** pointers.
// isUsingInstance answers true while no plug-in is registered.
struct ExtensionServiceTable : v3_funknown {
    std::int32_t(V3_API* registerPlugin)(void* self, void* plugin);
    std::int32_t(V3_API* unregisterPlugin)(void* self, void* plugin);
    v3_bool(V3_API* isUsingInstance)(void* self);
};

// IExtensionVSTServiceGetter: the live service's ExtensionServiceTable**,
// or null, with no reference added.
struct ServiceGetterTable : v3_funknown {
    void*(V3_API* getExtensionVSTService)(void* self);
};

// IPlatform2's one question: may the editor's library go now? False while
// the host still needs it.
struct Platform2Table : v3_funknown {
    v3_bool(V3_API* mayUnloadEditorLibrary)(void* self);
};

// IComponentFactory: makes an object of a class the host knows, by an
// identifier kind ("UID") and the class id as 32 hexadecimal digits (null
// when there is none, with no reference to release), and takes it back.
struct ComponentFactoryTable : v3_funknown {
    v3_funknown**(V3_API* createComponent)(void* self, const char* kind, const char* id);
    void(V3_API* releaseComponent)(void* self, v3_funknown** component);
};

} // namespace VstAbi_vst_kelta_keltb

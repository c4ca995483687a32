#pragma once

#include "vst/abi/Ref.h"
#include "vst/abi/ServiceInterfaces.h"

namespace VstPlugin_vst_kelta_keltb {

using VstAbi_vst_kelta_keltb::Ref;

// A controller's registration with the host-integration service, which a
// host of the integration family offers through its class registry: the
// service getter is made by the host's component factory, asked for the
// live service and given back; the service hands the registered plug-in
// its bridge and library (ExternalPluginTable::setPluginInfo) for as long
// as the registration lasts. One plug-in at a time; a host without the
// registry, the factory or the service leaves nothing registered.
//
// Threads: the host's thread that initialises and terminates the controller.
class ServiceRegistration {
public:
    ServiceRegistration() = default;
    ServiceRegistration(const ServiceRegistration&) = delete;
    ServiceRegistration& operator=(const ServiceRegistration&) = delete;
    ~ServiceRegistration() { end(); }

    // Registers the plug-in (its IExternalPlugin face); true when the
    // service took it. The service keeps one reference while registered.
    bool begin(v3_funknown** context, VstAbi_vst_kelta_keltb::ExternalPluginTable** plugin);
    // Unregisters the plug-in, if registered, and lets the service go.
    void end();
    bool registered() const { return m_plugin != nullptr; }

private:
    Ref<VstAbi_vst_kelta_keltb::ExtensionServiceTable> m_service;
    VstAbi_vst_kelta_keltb::ExternalPluginTable** m_plugin = nullptr;
};

} // namespace VstPlugin_vst_kelta_keltb

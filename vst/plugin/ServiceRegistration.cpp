/*
 * Reaches the integration service through a short-lived getter component and keeps only the
 * service and the registered plug-in. m_plugin is set once the service has accepted it, and that
 * pointer is what begin returns, registered reports and end acts on.
 */
#include "vst/plugin/ServiceRegistration.h"

#include "vst/abi/Results.h"

namespace VstPlugin_vst_kelta_keltb {

namespace Abi = VstAbi_vst_kelta_keltb;

bool ServiceRegistration::begin(v3_funknown** context, Abi::ExternalPluginTable** plugin)
{
    // A second begin replaces the first registration, and a failed one leaves none.
    end();
    if (context == nullptr || plugin == nullptr)
        return false;
    auto const host = Ref<v3_funknown>::share(context);
    auto const classes = host.query<v3_funknown>(Abi::kHostClassesIid.bytes());
    auto const factory = classes.query<Abi::ComponentFactoryTable>(Abi::kComponentFactoryIid.bytes());
    if (!factory)
        return false;
    std::string const id = Abi::kServiceGetterClassId.text();
    v3_funknown** const made = factory->createComponent(factory.get(), "UID", id.c_str());
    if (made == nullptr)
        return false;
    // The getter leads to the live service and goes back to the factory on every path.
    {
        auto const object = Ref<v3_funknown>::share(made);
        auto const base = object.query<Abi::PluginBaseTable>(v3_plugin_base_iid);
        auto const getter = object.query<Abi::ServiceGetterTable>(Abi::kServiceGetterIid.bytes());
        // The getter is asked only after its initialize succeeded, and only then is terminate owed
        // to it.
        if (base && getter && base->base.initialize(base.get(), context) == Abi::Result::kOk) {
            m_service = Ref<Abi::ExtensionServiceTable>::share(getter->getExtensionVSTService(getter.get()));
            if (m_service && m_service->registerPlugin(m_service.get(), plugin) == 0)
                m_plugin = plugin;
            else
                m_service.reset();
            base->base.terminate(base.get());
        }
    }
    // The inner block has ended by now, so the references to the component are gone before the
    // factory takes it back.
    factory->releaseComponent(factory.get(), made);
    return m_plugin != nullptr;
}

void ServiceRegistration::end()
{
    if (m_service && m_plugin != nullptr)
        m_service->unregisterPlugin(m_service.get(), m_plugin);
    m_plugin = nullptr;
    m_service.reset();
}

} // namespace VstPlugin_vst_kelta_keltb

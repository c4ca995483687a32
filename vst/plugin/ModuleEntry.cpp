// The entry points of the plug-in's shared object, the only symbols it
// exports.
#include "vst/plugin/BridgeLoader.h"
#include "vst/plugin/Factory.h"

#include <mutex>
#include <utility>

namespace {

using VstPlugin_vst_kelta_keltb::Factory;
using VstPlugin_vst_kelta_keltb::LibraryBridgeLoader;

// The module's one factory: made by the first GetPluginFactory, which keeps
// a reference of its own until ModuleExit; every caller gets one more.
struct ModuleFactory {
    std::mutex lock;
    Factory* factory = nullptr;
};

ModuleFactory& moduleFactory()
{
    static ModuleFactory module;
    return module;
}

LibraryBridgeLoader& bridgeLoader()
{
    static LibraryBridgeLoader loader;
    return loader;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) bool ModuleEntry(void*)
{
    return true;
}

__attribute__((visibility("default"))) bool ModuleExit()
{
    ModuleFactory& module = moduleFactory();
    std::lock_guard guard(module.lock);
    if (module.factory != nullptr)
        std::exchange(module.factory, nullptr)->release();
    return true;
}

__attribute__((visibility("default"))) v3_plugin_factory** GetPluginFactory()
{
    ModuleFactory& module = moduleFactory();
    std::lock_guard guard(module.lock);
    if (module.factory == nullptr)
        module.factory = Factory::create(bridgeLoader());
    module.factory->addRef();
    return module.factory->factory();
}

} // extern "C"

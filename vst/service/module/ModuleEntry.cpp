// The service bundle's exported entry points.
#include "vst/service/BridgeLocation.h"
#include "vst/service/module/ServiceFactory.h"

#include <cstdio>
#include <mutex>

namespace {

using namespace VstService_vst_kelta_keltb;

void logLine(const std::string& line)
{
    std::fprintf(stderr, "KELTA_KELTB service: %s\n", line.c_str());
}

// The bridge library in the plug-in bundle beside this bundle.
BridgeLoader bridgeBesideThisBundle()
{
    const auto module = ownModulePath();
    const auto bridge = module ? bridgeLibraryBeside(*module) : std::nullopt;
    if (!bridge)
        return [] {
            logLine("this module lies in no bundle: the bridge library cannot be found");
            return std::unique_ptr<LoadedBridge>();
        };
    return bridgeLoaderAt(*bridge, logLine);
}

// The module's factory: its own reference from the first GetPluginFactory
// until ModuleExit, so the hosts' releases never end it in between.
std::mutex factoryMutex;
ServiceFactory* factory = nullptr;

} // namespace

extern "C" __attribute__((visibility("default"))) bool ModuleEntry(void*)
{
    return true;
}

extern "C" __attribute__((visibility("default"))) bool ModuleExit()
{
    std::lock_guard lock(factoryMutex);
    if (factory != nullptr)
        factory->release();
    factory = nullptr;
    return true;
}

extern "C" __attribute__((visibility("default"))) v3_plugin_factory** GetPluginFactory()
{
    std::lock_guard lock(factoryMutex);
    if (factory == nullptr)
        factory = ServiceFactory::create(bridgeBesideThisBundle());
    factory->addRef();
    return factory->factory();
}

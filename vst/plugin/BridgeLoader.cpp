#include "vst/plugin/BridgeLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>

namespace VstPlugin_vst_kelta_keltb {

namespace Entry = BridgeEntryPoints_vst_kelta_keltb;

std::string LibraryBridgeLoader::libraryPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&LibraryBridgeLoader::libraryPath), &info) == 0 ||
        info.dli_fname == nullptr)
        return {};
    std::filesystem::path const self = std::filesystem::absolute(info.dli_fname);
    return (self.parent_path() / kLibraryName).string();
}

BridgeBinding LibraryBridgeLoader::load()
{
    std::string const path = libraryPath();
    if (path.empty())
        return {};
    void* const library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (library == nullptr)
        return {};
    auto const makeBridge = reinterpret_cast<Entry::GetEditorConnectObject>(dlsym(library, Entry::kGetEditorConnectObject));
    auto const makeObserver = reinterpret_cast<Entry::GetObserverObject>(dlsym(library, Entry::kGetObserverObject));
    BridgeBinding binding;
    if (makeBridge != nullptr && makeObserver != nullptr) {
        makeBridge(&binding.bridge);
        if (binding.bridge != nullptr)
            binding.makeObserver = makeObserver;
    }
    // The library stays mapped (RTLD_NODELETE); this only drops our count.
    dlclose(library);
    return binding;
}

} // namespace VstPlugin_vst_kelta_keltb

#include "vst/plugin/BridgeLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>

namespace VstPlugin_vst_kelta_keltb {

namespace Entry = BridgeEntryPoints_vst_kelta_keltb;

namespace {

// The library's entry points; without them, why not (the loader's own words).
struct EntryPoints {
    Entry::GetEditorConnectObject makeBridge = nullptr;
    Entry::GetObserverObject makeObserver = nullptr;
    std::string failure;
};

EntryPoints openLibrary()
{
    EntryPoints entries;
    std::string const path = LibraryBridgeLoader::libraryPath();
    if (path.empty()) {
        entries.failure = "the plug-in cannot tell where its own shared object lies";
        return entries;
    }
    void* const library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (library == nullptr) {
        const char* const error = dlerror();
        entries.failure = error != nullptr ? error : path + ": cannot be loaded";
        return entries;
    }
    entries.makeBridge = reinterpret_cast<Entry::GetEditorConnectObject>(dlsym(library, Entry::kGetEditorConnectObject));
    entries.makeObserver = reinterpret_cast<Entry::GetObserverObject>(dlsym(library, Entry::kGetObserverObject));
    if (entries.makeBridge == nullptr || entries.makeObserver == nullptr)
        entries.failure = path + ": lacks the bridge's entry points";
    // The library stays mapped (RTLD_NODELETE); this only drops our count.
    dlclose(library);
    return entries;
}

} // namespace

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
    EntryPoints const entries = openLibrary();
    BridgeBinding binding;
    binding.failure = entries.failure;
    if (!entries.failure.empty())
        return binding;
    entries.makeBridge(&binding.bridge);
    if (binding.bridge != nullptr)
        binding.makeObserver = entries.makeObserver;
    else
        binding.failure = "the editor system did not start (no thread for its windows in time)";
    return binding;
}

std::optional<std::string> LibraryBridgeLoader::unavailable()
{
    EntryPoints const entries = openLibrary();
    if (entries.failure.empty())
        return std::nullopt;
    return entries.failure;
}

} // namespace VstPlugin_vst_kelta_keltb

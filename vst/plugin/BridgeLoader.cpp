#include "vst/plugin/BridgeLoader.h"

#include "framework/loadcheck/ElfLoadCheck.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace VstPlugin_vst_kelta_keltb {

namespace Entry = BridgeEntryPoints_vst_kelta_keltb;

namespace {

// The library's entry points; without them, why not (the loader's own words).
struct EntryPoints {
    Entry::GetEditorConnectObject makeBridge = nullptr;
    Entry::GetObserverObject makeObserver = nullptr;
    std::string failure;
};

// Why the bridge or a library beside it, which the bridge links, cannot be
// mapped whole; checked before the loader maps any of them, since a file
// cut short inside a segment it maps is a bus error, not a refusal. A
// missing bridge is left to the loader, which names it.
std::optional<std::string> bundleLibrariesFault(const std::filesystem::path& bridge)
{
    std::error_code error;
    if (!std::filesystem::exists(bridge, error))
        return std::nullopt;
    if (auto fault = LoadCheck_vst_kelta_keltb::elfFileLoadFault(bridge.string()))
        return fault;
    std::vector<std::filesystem::path> beside;
    for (const auto& entry : std::filesystem::directory_iterator(bridge.parent_path(), error))
        if (entry.path().extension() == ".so" && entry.path() != bridge && entry.is_regular_file(error))
            beside.push_back(entry.path());
    std::sort(beside.begin(), beside.end());
    for (const auto& library : beside)
        if (auto fault = LoadCheck_vst_kelta_keltb::elfFileLoadFault(library.string()))
            return fault;
    return std::nullopt;
}

EntryPoints openLibrary()
{
    EntryPoints entries;
    std::string const path = LibraryBridgeLoader::libraryPath();
    if (path.empty()) {
        entries.failure = "the plug-in cannot tell where its own shared object lies";
        return entries;
    }
    if (auto fault = bundleLibrariesFault(path)) {
        entries.failure = *fault;
        return entries;
    }
    void* const library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (library == nullptr) {
        const char* const error = dlerror();
        entries.failure = error != nullptr ? error : path + ": cannot be loaded";
        return entries;
    }
    entries.makeBridge =
        reinterpret_cast<Entry::GetEditorConnectObject>(dlsym(library, Entry::kGetEditorConnectObject));
    entries.makeObserver =
        reinterpret_cast<Entry::GetObserverObject>(dlsym(library, Entry::kGetObserverObject));
    auto const refusal = reinterpret_cast<Entry::GetRefusal>(dlsym(library, Entry::kGetRefusal));
    if (entries.makeBridge == nullptr || entries.makeObserver == nullptr)
        entries.failure = path + ": lacks the bridge's entry points";
    else if (const char* const why = refusal != nullptr ? refusal() : nullptr)
        entries.failure = why;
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

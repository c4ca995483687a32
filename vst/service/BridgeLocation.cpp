/*
 * Finds the bridge library from the location of the running module, by path arithmetic on the
 * bundle layout.
 */
#include "vst/service/BridgeLocation.h"

#include <dlfcn.h>
#include <filesystem>

namespace VstService_vst_kelta_keltb {

std::optional<std::string> bridgeLibraryBeside(std::string_view modulePath)
{
    // Works on the text alone, so ".." parts are folded before the folder names are compared.
    const std::filesystem::path module = std::filesystem::path(modulePath).lexically_normal();
    if (!module.is_absolute())
        return std::nullopt;
    const std::filesystem::path binaryFolder = module.parent_path();
    const std::filesystem::path bundle = binaryFolder.parent_path().parent_path();
    if (binaryFolder.filename() != "x86_64-linux" || binaryFolder.parent_path().filename() != "Contents" ||
        bundle.extension() != ".vst3")
        return std::nullopt;
    // For /p/S.vst3/Contents/x86_64-linux/S.so the bundle's parent is /p, and the result starts
    // with /p/KELTA_KELTB.vst3. Whether the file exists is left to the loading step.
    return (bundle.parent_path() / kPluginBundle / kBundleBinaryFolder / kBridgeLibrary).string();
}

std::optional<std::string> ownModulePath()
{
    Dl_info info{};
    if (::dladdr(reinterpret_cast<const void*>(&ownModulePath), &info) == 0 || info.dli_fname == nullptr)
        return std::nullopt;
    std::error_code error;
    // Resolves symbolic links, so the neighbouring bundle is sought beside the module's real
    // place.
    const auto path = std::filesystem::canonical(info.dli_fname, error);
    if (error)
        return std::nullopt;
    return path.string();
}

} // namespace VstService_vst_kelta_keltb

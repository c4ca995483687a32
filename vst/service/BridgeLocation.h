#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VstService_vst_kelta_keltb {

// Where the bridge library sits: inside the plug-in bundle, which an install
// puts beside the service bundle ("~/.vst3/KELTA_KELTB.vst3" next to
// "~/.vst3/KELTA_KELTB_Service.vst3").
inline constexpr const char* kPluginBundle = "KELTA_KELTB.vst3";
inline constexpr const char* kBundleBinaryFolder = "Contents/x86_64-linux";
inline constexpr const char* kBridgeLibrary = "libvst_kelta_keltb_vstserver.so";

// The bridge library of the plug-in bundle beside the bundle whose shared
// object is at modulePath (".../<name>.vst3/Contents/x86_64-linux/<name>.so");
// none when modulePath is not absolute or does not lie in a bundle so.
std::optional<std::string> bridgeLibraryBeside(std::string_view modulePath);

// The absolute path of the shared object that holds this code; none when the
// loader cannot tell.
std::optional<std::string> ownModulePath();

} // namespace VstService_vst_kelta_keltb

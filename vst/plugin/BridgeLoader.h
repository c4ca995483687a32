#pragma once

#include "console/host/BridgeEntryPoints.h"

#include <optional>
#include <string>

namespace VstPlugin_vst_kelta_keltb {

using Bridge = VstIEditorConnect_vst_kelta_keltb;

// A new bridge object and the observer factory of the library that made it;
// without a bridge, why there is none.
struct BridgeBinding {
    Bridge* bridge = nullptr;
    BridgeEntryPoints_vst_kelta_keltb::GetObserverObject makeObserver = nullptr;
    std::string failure;
};

// Where the controller gets its bridge from. Called on the host's thread
// that initialises the controller or the processor.
class BridgeLoader {
public:
    // A bridge of its own for the caller, which releases it; an empty binding
    // with the reason when there is none to be had.
    virtual BridgeBinding load() = 0;
    // Why no bridge can be had at all (the library does not load), or
    // nothing when it can; makes no bridge.
    virtual std::optional<std::string> unavailable() = 0;

protected:
    ~BridgeLoader() = default;
};

// The bridge library installed beside the plug-in's own shared object,
// loaded by that absolute path only with every symbol bound and never
// unloaded (work it posts and the Qt it runs live on in the process); both
// entry points must be there. It and the libraries beside it, which it
// links, must hold every byte the loader maps: one cut short is refused
// with its reason before anything is mapped.
class LibraryBridgeLoader final : public BridgeLoader {
public:
    static constexpr const char* kLibraryName = "libvst_kelta_keltb_vstserver.so";

    BridgeBinding load() override;
    std::optional<std::string> unavailable() override;
    // The library's absolute path: the folder of this shared object.
    static std::string libraryPath();
};

} // namespace VstPlugin_vst_kelta_keltb

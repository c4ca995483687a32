/*
 * Loads the bridge library in steps that each end in a reason on failure: path check, ELF check,
 * dlopen, then lookup of the entry point. The resulting object keeps the handle and the entry
 * point together, and makeBridge calls that entry point for each new bridge.
 */
#include "vst/service/BridgeLibrary.h"

#include "console/host/BridgeEntryPoints.h"
#include "framework/loadcheck/ElfLoadCheck.h"

#include <dlfcn.h>
#include <unistd.h>

namespace VstService_vst_kelta_keltb {

std::unique_ptr<BridgeLibrary> BridgeLibrary::open(const std::string& path, std::string& error)
{
    if (path.empty() || path.front() != '/') {
        error = "the bridge library's path is not absolute: " + path;
        return nullptr;
    }
    // A file cut short inside what the loader maps is a bus error, not a refusal.
    if (auto fault = LoadCheck_vst_kelta_keltb::elfFileLoadFault(path);
        fault && ::access(path.c_str(), F_OK) == 0) {
        error = *fault;
        return nullptr;
    }
    // A path that does not exist gets past the check above, so that the loader words the error.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) {
        const char* reason = ::dlerror();
        error = reason != nullptr ? reason : "cannot load " + path;
        return nullptr;
    }
    auto make = reinterpret_cast<MakeBridge>(
        ::dlsym(handle, BridgeEntryPoints_vst_kelta_keltb::kGetEditorConnectObject));
    if (make == nullptr) {
        error = path + " has no " + BridgeEntryPoints_vst_kelta_keltb::kGetEditorConnectObject;
        ::dlclose(handle);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique here.
    return std::unique_ptr<BridgeLibrary>(new BridgeLibrary(handle, make));
}

BridgeLibrary::~BridgeLibrary()
{
    ::dlclose(m_handle);
}

BridgeObject BridgeLibrary::makeBridge() const
{
    // Starts as null so that an entry point that stores nothing yields an empty BridgeObject,
    // whose deleter is then not run.
    VstIEditorConnect_vst_kelta_keltb* bridge = nullptr;
    m_make(&bridge);
    return BridgeObject(bridge);
}

} // namespace VstService_vst_kelta_keltb

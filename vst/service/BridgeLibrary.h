#pragma once

#include "console/host/VstIEditorConnect.h"

#include <memory>
#include <string>

namespace VstService_vst_kelta_keltb {

// Releases a bridge object the way the bridge library wants it freed.
struct BridgeRelease {
    void operator()(VstIEditorConnect_vst_kelta_keltb* bridge) const { bridge->release(); }
};
using BridgeObject = std::unique_ptr<VstIEditorConnect_vst_kelta_keltb, BridgeRelease>;

// The bridge library, loaded by absolute path with every symbol bound at
// once and its symbols kept to itself. It stays in the process after the
// last handle is closed (RTLD_NODELETE): work it posted and the Qt loop it
// started run from its code for as long as the process lives.
class BridgeLibrary {
public:
    // The library at an absolute path, or none with the reason in error: a
    // relative path, a library that does not load, or one without the
    // bridge's entry point.
    static std::unique_ptr<BridgeLibrary> open(const std::string& path, std::string& error);
    ~BridgeLibrary();
    BridgeLibrary(const BridgeLibrary&) = delete;
    BridgeLibrary& operator=(const BridgeLibrary&) = delete;

    // The platform loader's handle, as the plug-in's controller keeps it.
    void* handle() const { return m_handle; }
    // A new bridge object; null when the library made none.
    BridgeObject makeBridge() const;

private:
    using MakeBridge = void (*)(VstIEditorConnect_vst_kelta_keltb**);
    BridgeLibrary(void* handle, MakeBridge make) : m_handle(handle), m_make(make) {}

    void* const m_handle;
    const MakeBridge m_make;
};

} // namespace VstService_vst_kelta_keltb

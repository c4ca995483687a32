#pragma once

#include "vst/abi/Object.h"

namespace VstStandalone_vst_kelta_keltb {

// The host context's second face in the standalone host: its name
// "Standalone" and version text, by which the plug-in knows it runs there
// (its preferences, ports, menus and texts of the standalone host follow).
// Made with one reference; the host context keeps its own.
class HostIdentity final : public VstAbi_vst_kelta_keltb::Object {
public:
    static HostIdentity* create() { return new HostIdentity; }
    v3_funknown** unknown() { return pointer<v3_funknown>(m_face); }

private:
    HostIdentity();
    VstAbi_vst_kelta_keltb::Face* faceFor(const v3_tuid iid) override;

    VstAbi_vst_kelta_keltb::Face m_face;
};

} // namespace VstStandalone_vst_kelta_keltb

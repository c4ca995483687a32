#pragma once

#include "vst/abi/Object.h"

#include <string>

namespace VstHost_vst_kelta_keltb {

using VstAbi_vst_kelta_keltb::Face;
using VstAbi_vst_kelta_keltb::Object;

// The host context handed to a plug-in's initialize (v3_host_application):
// the host's name, and messages with their attribute lists on request.
// Further interfaces, such as a host's own extensions, answer through the
// optional extension object, asked for every id this object does not know.
class HostApplication final : public Object {
public:
    static HostApplication* create(std::string name) { return new HostApplication(std::move(name)); }
    v3_funknown** context() { return pointer<v3_funknown>(m_face); }

    // Other interfaces of the context; the extension is held with a reference.
    void setExtension(v3_funknown** extension);

    // Our own interfaces first, then the extension's.
    v3_result query(const v3_tuid iid, void** out);
    v3_result name(std::int16_t* out) const;
    v3_result createInstance(const v3_tuid classId, const v3_tuid iid, void** out);

private:
    explicit HostApplication(std::string name);
    ~HostApplication() override;
    Face* faceFor(const v3_tuid iid) override;

    std::string m_name;
    v3_funknown** m_extension = nullptr;
    Face m_face;
};

} // namespace VstHost_vst_kelta_keltb

#include "vst/host/HostApplication.h"

#include "vst/abi/Results.h"
#include "vst/abi/Utf16.h"
#include "vst/host/AttributeList.h"
#include "vst/host/Message.h"

namespace VstHost_vst_kelta_keltb {

namespace Result = VstAbi_vst_kelta_keltb::Result;

namespace {

HostApplication& self(void* s)
{
    return Object::of<HostApplication>(s);
}

const v3_host_application_cpp kTable{
    {[](void* s, const v3_tuid iid, void** out) { return self(s).query(iid, out); },
     [](void* s) { return self(s).addRef(); }, [](void* s) { return self(s).release(); }},
    {
        [](void* s, v3_str_128 name) { return self(s).name(name); },
        [](void* s, v3_tuid cid, v3_tuid iid, void** out) { return self(s).createInstance(cid, iid, out); },
    }};

} // namespace

HostApplication::HostApplication(std::string name) : m_name(std::move(name)), m_face(makeFace(&kTable)) {}

HostApplication::~HostApplication()
{
    setExtension(nullptr);
}

void HostApplication::setExtension(v3_funknown** extension)
{
    if (extension != nullptr)
        (*extension)->ref(extension);
    if (m_extension != nullptr)
        (*m_extension)->unref(m_extension);
    m_extension = extension;
}

Face* HostApplication::faceFor(const v3_tuid iid)
{
    return find({{v3_host_application_iid, &m_face}, {v3_funknown_iid, &m_face}}, iid);
}

v3_result HostApplication::query(const v3_tuid iid, void** out)
{
    v3_result const own = queryInterface(iid, out);
    if (own != Result::kNoInterface || m_extension == nullptr)
        return own;
    return (*m_extension)->query_interface(m_extension, iid, out);
}

v3_result HostApplication::name(std::int16_t* out) const
{
    if (out == nullptr)
        return Result::kInvalidArgument;
    VstAbi_vst_kelta_keltb::Utf16::fromUtf8(m_name, out, 128);
    return Result::kOk;
}

v3_result HostApplication::createInstance(const v3_tuid classId, const v3_tuid iid, void** out)
{
    if (out == nullptr)
        return Result::kInvalidArgument;
    *out = nullptr;
    // Hosts answer by the class id; some plug-ins pass the interface id as both.
    auto const asks = [&](const v3_tuid wanted) {
        return (classId != nullptr && v3_tuid_match(classId, wanted)) && (iid != nullptr && v3_tuid_match(iid, wanted));
    };
    if (asks(v3_message_iid)) {
        *out = Message::create()->message();
        return Result::kOk;
    }
    if (asks(v3_attribute_list_iid)) {
        *out = AttributeList::create()->list();
        return Result::kOk;
    }
    return Result::kNoInterface;
}

} // namespace VstHost_vst_kelta_keltb

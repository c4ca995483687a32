#include "vst/host/Message.h"

namespace VstHost_vst_kelta_keltb {

namespace {

Message& self(void* s)
{
    return Object::of<Message>(s);
}

const v3_message_cpp kTable{
    Object::kUnknown,
    {
        [](void* s) { return self(s).messageId(); },
        [](void* s, const char* id) { self(s).setMessageId(id); },
        [](void* s) { return self(s).attributes(); },
    }};

} // namespace

Message::Message()
    : m_attributes(VstAbi_vst_kelta_keltb::Ref<v3_attribute_list_cpp>::adopt(AttributeList::create()->list())),
      m_face(makeFace(&kTable))
{
}

Face* Message::faceFor(const v3_tuid iid)
{
    return find({{v3_message_iid, &m_face}, {v3_funknown_iid, &m_face}}, iid);
}

v3_attribute_list** Message::attributes()
{
    // The SDK's hosts hand out the list without a reference of the caller's;
    // plug-ins do not release it.
    return static_cast<v3_attribute_list**>(m_attributes.get());
}

} // namespace VstHost_vst_kelta_keltb
